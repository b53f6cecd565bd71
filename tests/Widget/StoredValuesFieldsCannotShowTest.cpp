#include "OvikPSetWidget.h"
#include "OvikToolAccessoriesWidget.h"
#include "OvikToolMaintenanceWidget.h"
#include "OvikToolWidget.h"
#include "PageFixture.h"
#include "StoredValueNote.h"

#include "../src/EnglishTexts.h"
#include "../widgets/CalendarPick.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

namespace
{
const char* const TYPE = "OVK-A 30-W"; // a Wi-Fi model of 30 N.m

using Change = std::function<void(OvikTool&)>;

// The four pages of the frame on one document, each answered as the frame does.
class StoredValuesFieldsCannotShow : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        qRegisterMetaType<Enum_TransferType>("Enum_TransferType");
        addPlainToolType(TYPE);
        pages.emplace_back(new OvikToolWidget(&tool));
        pages.back()->setObjectName("wdgOvikTool");
        pages.emplace_back(new OvikPSetWidget(&tool));
        pages.back()->setObjectName("wdgOvikPset");
        pages.emplace_back(new OvikToolMaintenanceWidget(&tool));
        pages.back()->setObjectName("wdgOvikToolMaintenance");
        pages.emplace_back(new OvikToolAccessoriesWidget(&tool));
        pages.back()->setObjectName("wdgOvikToolAccessory");
        for (auto& page : pages)
        {
            attach(page.get());
            page->show();
        }
    }
    void TearDown() override
    {
        pages.clear();
        PageFixture::TearDown();
    }

    static OvikTool baseTool()
    {
        OvikTool t;
        t.Tool_type = TYPE;
        t.Tool_firmware_version = "3.1.0.0";
        t.Tool_serial_number = "SN1";
        t.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
        t.Activate_unscrewing_angle_value = true;
        t.Loosening_at_end_enable = true;
        t.Loosening_end_tightening_value = 180;
        t.Tool_maintenance_alert = true;
        t.Tool_maintenance_next_date_checked = true;
        t.Tool_maintenance_next_date = QDate(2030, 5, 1);
        t.Tool_accessory_gear_ratio = 2.0;
        t.Tool_accessory_reindex_speed = 60;
        t.Tool_accessory_reindex_power = 2;
        return t;
    }
    void showEverywhere(const QString& id)
    {
        for (auto& page : pages)
        {
            page->onLoadConfigurationFromToolUID(id);
        }
    }
    OvikConfigPage* page(const char* name) const
    {
        for (const auto& page : pages)
        {
            if (page->objectName() == name)
            {
                return page.get();
            }
        }
        ADD_FAILURE() << name;
        return nullptr;
    }
    template <class T> T* field(const char* pageName, const char* name) const
    {
        T* w = page(pageName)->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // What a field shows, as the user reads it: the text of a spin box or date edit, the
    // position of the slider inside a container.
    static QString shownText(QWidget* w)
    {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        {
            return spin->text();
        }
        auto* slider = w->findChild<QSlider*>();
        return slider != nullptr ? QString::number(slider->value()) : QString();
    }
    void focusAndType(QWidget* w, const QString& text)
    {
        QApplication::setActiveWindow(w->window());
        w->setFocus();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        {
            spin->selectAll();
        }
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Return);
    }

    std::vector<std::unique_ptr<OvikConfigPage>> pages;
};

// For each field, a stored value it cannot show: the field shows its nearest value and
// the note next to it the stored one; a display and a save without an edit keep the
// stored document; the user's edit of another field of the page stores that edit alone
// and the note stays; a value the user enters in the field is stored and the note goes.
// The stored document is what a Write sends.
TEST_F(StoredValuesFieldsCannotShow, EachFieldSaysTheStoredValueAndKeepsItUntilTheUserEntersOne)
{
    struct Row
    {
        const char* page;
        const char* field;
        Change plant;
        QString shown;
        QString noted;
        const char* other; // a button of the same page
        Change otherChange;
        std::function<void(QWidget*)> enter;
        Change entered;
    };
    const auto typeIn = [this](const QString& text)
    { return [this, text](QWidget* w) { focusAndType(w, text); }; };
    const auto stepSlider = [](QWidget* w)
    {
        auto* slider = w->findChild<QSlider*>();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
    };
    const Change buzzerOff = [](OvikTool& t) { t.Buzzer_enable = false; };
    const Change rehitOn = [](OvikTool& t) { t.Rehit_prevent_enable = true; };
    const Change inverterOn = [](OvikTool& t) { t.Tool_accessory_inverter = true; };
    const Change subCounterOff = [](OvikTool& t) { t.Tool_maintenance_sub_counter_checked = false; };
    const Row rows[] = {
        {"wdgOvikTool", "spBxRunReverseAngle", [](OvikTool& t) { t.Unscrewing_angle_value = 0; }, "45", "0",
         "rbtnBuzzerOff", buzzerOff, typeIn("90"), [](OvikTool& t) { t.Unscrewing_angle_value = 90; }},
        {"wdgOvikTool", "spBxRunReverseAngle", [](OvikTool& t) { t.Unscrewing_angle_value = 70000; }, "65000",
         "70000", "rbtnBuzzerOff", buzzerOff, typeIn("900"),
         [](OvikTool& t) { t.Unscrewing_angle_value = 900; }},
        // Whole minutes, as the field shows them, and the seconds beyond.
        {"wdgOvikTool", "wdgSliderPowerSavingMode", [](OvikTool& t) { t.Tool_delay_before_standby = 90; },
         "1", "1 DCT_MOT_MINIMUM_abbr 30 DCT_MOT_SEC", "rbtnBuzzerOff", buzzerOff, stepSlider,
         [](OvikTool& t) { t.Tool_delay_before_standby = 120; }},
        {"wdgOvikTool", "wdgSliderPowerSavingMode", [](OvikTool& t) { t.Tool_delay_before_standby = 54060; },
         "900", "901 DCT_MOT_MINIMUM_abbr", "rbtnBuzzerOff", buzzerOff, nullptr, Change()},
        {"wdgOvikPset", "spBxTurnAtEnd", [](OvikTool& t) { t.Loosening_end_tightening_value = 0; }, "45", "0",
         "rbtnRehitPreventionOn", rehitOn, typeIn("90"),
         [](OvikTool& t) { t.Loosening_end_tightening_value = 90; }},
        {"wdgOvikToolMaintenance", "dEdtToolNextMaintenanceDate",
         [](OvikTool& t) { t.Tool_maintenance_next_date = QDate(); },
         QDate::currentDate().toString(
             field<QDateEdit>("wdgOvikToolMaintenance", "dEdtToolNextMaintenanceDate")->displayFormat()),
         "--", "cbxMaintenanceSubCounter", subCounterOff,
         [](QWidget* w) { pickShownDateInCalendar(qobject_cast<QDateEdit*>(w)); },
         [](OvikTool& t) { t.Tool_maintenance_next_date = QDate::currentDate(); }},
        // Without its check box the field is off and shows the date the tool keeps, with no
        // note; the tool keeps it until the user checks the box, which proposes a year from
        // today.
        {"wdgOvikToolMaintenance", "dEdtToolNextMaintenanceDate",
         [](OvikTool& t)
         {
             t.Tool_maintenance_next_date_checked = false;
             t.Tool_maintenance_next_date = QDate(2025, 1, 1);
         },
         QDate(2025, 1, 1)
             .toString(
                 field<QDateEdit>("wdgOvikToolMaintenance", "dEdtToolNextMaintenanceDate")->displayFormat()),
         QString(), "cbxMaintenanceSubCounter", subCounterOff,
         [this](QWidget*)
         { click(field<QAbstractButton>("wdgOvikToolMaintenance", "cbxNextMaintenanceDate")); },
         [](OvikTool& t)
         {
             t.Tool_maintenance_next_date_checked = true;
             t.Tool_maintenance_next_date = QDate::currentDate().addYears(1);
         }},
        {"wdgOvikToolAccessory", "spBxGearRatio",
         [](OvikTool& t)
         {
             t.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
             t.Tool_accessory_gear_ratio = 0.3;
         },
         "2.00", "0.3", "chBxInverter", inverterOn, typeIn("3"),
         [](OvikTool& t) { t.Tool_accessory_gear_ratio = 3.0; }},
        // Open crowfoot, 100 to 1200 rpm at the output: a range of 60 to 60, in which
        // nothing can be typed; the note stays.
        {"wdgOvikToolAccessory", "spBxReindexSpeed",
         [](OvikTool& t)
         {
             t.Tool_accessory_type = OvikTool::ACCESSORY_OPEN_CROWFOOT;
             t.Tool_accessory_reindex_speed = 40;
         },
         "60", "40", "chBxInverter", inverterOn, nullptr, Change()},
        {"wdgOvikToolAccessory", "wdgReindexPower",
         [](OvikTool& t)
         {
             t.Tool_accessory_type = OvikTool::ACCESSORY_OPEN_CROWFOOT;
             t.Tool_accessory_reindex_power = 0;
         },
         "1", "0", "chBxInverter", inverterOn, stepSlider,
         [](OvikTool& t) { t.Tool_accessory_reindex_power = 2; }},
    };
    int i = 0;
    for (const Row& row : rows)
    {
        const QString id = QString("R%1").arg(++i);
        SCOPED_TRACE(QString("%1 %2 (%3)").arg(row.field, row.noted, id).toStdString());
        OvikTool expected = baseTool();
        row.plant(expected);
        store(id, expected);
        const std::string sStored = unstampedDocumentOf(expected);
        showEverywhere(id);
        pushed.clear();

        // What the field and its note show; a display stores nothing.
        auto* w = field<QWidget>(row.page, row.field);
        auto* note = page(row.page)->findChild<StoredValueNote*>(QString(row.field) + "StoredNote");
        ASSERT_NE(note, nullptr);
        const auto noteGives = [&] { return note->isVisibleTo(page(row.page)) ? note->text() : "(hidden)"; };
        const QString sNote = row.noted.isEmpty() ? "(hidden)" : "DCT_MOT_STORED_VALUE_KEPT " + row.noted;
        EXPECT_EQ(shownText(w), row.shown);
        EXPECT_EQ(noteGives(), sNote);
        EXPECT_TRUE(pushed.isEmpty());
        // A language change translates the note and changes nothing of the document.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page(row.page), &change);
        EXPECT_EQ(noteGives(), sNote);
        EXPECT_EQ(unstampedDocumentOf(tool), sStored);

        // A save without an edit keeps the stored value.
        page(row.page)->saveConfiguration();
        EXPECT_EQ(unstampedDocumentOf(tool), sStored);
        OvikTool saved = stored(id);
        EXPECT_EQ(unstampedDocumentOf(saved), sStored);

        // The user's edit of another field of the page.
        if (row.otherChange)
        {
            click(field<QAbstractButton>(row.page, row.other));
            row.otherChange(expected);
            OvikTool after = stored(id);
            EXPECT_EQ(unstampedDocumentOf(after), unstampedDocumentOf(expected));
            EXPECT_EQ(noteGives(), sNote);
            EXPECT_EQ(shownText(w), row.shown);
        }
        if (!row.enter)
        {
            continue;
        }
        // The user enters a value: stored, shown, and the note goes.
        row.enter(w);
        row.entered(expected);
        OvikTool after = stored(id);
        EXPECT_EQ(unstampedDocumentOf(after), unstampedDocumentOf(expected));
        EXPECT_EQ(noteGives(), "(hidden)");
        stack.clear();
    }
}
} // namespace

namespace
{
// A note goes and comes with its field: an open crowfoot hides the run-reverse angle.
TEST_F(StoredValuesFieldsCannotShow, ANoteHidesWithItsField)
{
    OvikTool t = baseTool();
    t.Unscrewing_angle_value = 0;
    store("T1", t);
    showEverywhere("T1");
    auto* toolPage = qobject_cast<OvikToolWidget*>(page("wdgOvikTool"));
    auto* note = toolPage->findChild<StoredValueNote*>("spBxRunReverseAngleStoredNote");
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisibleTo(toolPage));
    toolPage->onUpdateControlAccessory(true);
    EXPECT_FALSE(note->isVisibleTo(toolPage));
    toolPage->onUpdateControlAccessory(false);
    EXPECT_TRUE(note->isVisibleTo(toolPage));
}
} // namespace

namespace
{
// A field off because of another choice is still read: its note shows as beside a field
// that is on. A note that shows or goes moves no field, and a unit stays beside its field.
TEST_F(StoredValuesFieldsCannotShow, NotesShowBesideFieldsOnOrOffAndNoFieldMoves)
{
    for (auto& page : pages)
    {
        page->resize(1180, 560);
    }
    const auto place = [](QWidget* w) { return QRect(w->mapTo(w->window(), QPoint()), w->size()); };
    const auto note = [this](const char* pageName, const char* fieldName)
    { return page(pageName)->findChild<StoredValueNote*>(QString(fieldName) + "StoredNote"); };
    const char* const accessory = "wdgOvikToolAccessory";
    const char* const fields[] = {"spBxGearRatio", "spBxReindexSpeed", "wdgReindexPower"};

    // As the first Read of the sample leaves it: no accessory, its values 0, which the
    // greyed fields show with no note.
    OvikTool none = baseTool();
    none.Tool_accessory_type = OvikTool::ACCESSORY_NONE;
    none.Tool_accessory_gear_ratio = 0;
    none.Tool_accessory_reindex_speed = 0;
    none.Tool_accessory_reindex_power = 0;
    store("NONE", none);
    showEverywhere("NONE");
    QMap<QString, QRect> placeWithoutNote;
    for (const char* name : fields)
    {
        QWidget* w = field<QWidget>(accessory, name);
        EXPECT_FALSE(w->isEnabled()) << name;
        ASSERT_NE(note(accessory, name), nullptr) << name;
        EXPECT_FALSE(note(accessory, name)->differs()) << name;
        EXPECT_FALSE(note(accessory, name)->isVisibleTo(page(accessory))) << name;
        placeWithoutNote.insert(name, place(w));
    }
    EXPECT_EQ(field<QDoubleSpinBox>(accessory, "spBxGearRatio")->value(), 0.0);
    EXPECT_EQ(field<QSpinBox>(accessory, "spBxReindexSpeed")->value(), 0);
    EXPECT_EQ(field<QSlider>(accessory, "hSldReindexPower")->value(), 0);

    // A crowfoot whose stored ratio the field cannot show: the ratio's note shows, beside
    // a field in the same place.
    OvikTool crowfoot = baseTool();
    crowfoot.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
    crowfoot.Tool_accessory_gear_ratio = 0.3f;
    crowfoot.Tool_accessory_reindex_speed = 0;
    store("CROWFOOT", crowfoot);
    showEverywhere("CROWFOOT");
    QWidget* pRatio = field<QWidget>(accessory, "spBxGearRatio");
    ASSERT_TRUE(pRatio->isEnabled());
    StoredValueNote* pRatioNote = note(accessory, "spBxGearRatio");
    ASSERT_TRUE(pRatioNote->isVisibleTo(page(accessory)));
    EXPECT_EQ(place(pRatio), placeWithoutNote.value("spBxGearRatio"));
    EXPECT_GE(place(pRatioNote).left(), place(pRatio).right());
    EXPECT_TRUE(page(accessory)->rect().contains(place(pRatioNote))) << pRatioNote->width();
    // The reindex speed is off for a closed crowfoot; its stored 0 is noted all the same.
    EXPECT_EQ(note(accessory, "spBxReindexSpeed")->isVisibleTo(page(accessory))
                  ? note(accessory, "spBxReindexSpeed")->text()
                  : QString("(hidden)"),
              "DCT_MOT_STORED_VALUE_KEPT 0");

    // The loosening angle: its unit right after it, the note after the unit, and the field
    // where it is without the note.
    const char* const toolPage = "wdgOvikTool";
    OvikTool angle = baseTool();
    angle.Unscrewing_angle_value = 90;
    store("ANGLE", angle);
    showEverywhere("ANGLE");
    QWidget* pAngle = field<QWidget>(toolPage, "spBxRunReverseAngle");
    const QRect angleWithoutNote = place(pAngle);
    angle.Unscrewing_angle_value = 0;
    store("ANGLE0", angle);
    showEverywhere("ANGLE0");
    StoredValueNote* pAngleNote = note(toolPage, "spBxRunReverseAngle");
    ASSERT_TRUE(pAngleNote->isVisibleTo(page(toolPage)));
    EXPECT_EQ(place(pAngle), angleWithoutNote);
    QWidget* pUnit = field<QWidget>(toolPage, "lblRunReverseAngleUnit");
    EXPECT_GE(place(pUnit).left(), place(pAngle).right());
    EXPECT_LE(place(pUnit).right(), place(pAngleNote).left());
    // The field off (the angle's switch off): its note stays.
    click(field<QAbstractButton>(toolPage, "rbtnActivateUnscrewAngleOff"));
    EXPECT_FALSE(pAngle->isEnabled());
    EXPECT_TRUE(pAngleNote->isVisibleTo(page(toolPage)));
    EXPECT_EQ(pAngleNote->text(), "DCT_MOT_STORED_VALUE_KEPT 0");
    EXPECT_EQ(place(pAngle), angleWithoutNote);
}
} // namespace

namespace
{
// A greyed field is read too: a stored value it cannot show is noted beside it, the field
// off by its switch, and a display or a save stores nothing.
TEST_F(StoredValuesFieldsCannotShow, AFieldThatIsOffNotesTheStoredValueItCannotShow)
{
    // The Tool page's angle with its switch off, the PSet page's loosening angle with
    // loosening at the end off.
    struct Row
    {
        bool bToolPage;
        quint32 uiStored;
        const char* shown;
        const char* noted;
    };
    const Row rows[] = {{true, 0, "45", "0"},
                        {true, 65535, "65000", "65535"},
                        {false, 0, "45", "0"},
                        {false, 65001, "65001", nullptr},
                        {false, 70000, "65535", "70000"},
                        {false, 44, "45", "44"}};
    int i = 0;
    for (const Row& row : rows)
    {
        const QString id = QString("OFF%1").arg(++i);
        SCOPED_TRACE(QString("%1 %2")
                         .arg(row.bToolPage ? "angle" : "loosening angle")
                         .arg(row.uiStored)
                         .toStdString());
        const char* const pcPage = row.bToolPage ? "wdgOvikTool" : "wdgOvikPset";
        const char* const pcField = row.bToolPage ? "spBxRunReverseAngle" : "spBxTurnAtEnd";
        OvikTool t = baseTool();
        if (row.bToolPage)
        {
            t.Activate_unscrewing_angle_value = false;
            t.Unscrewing_angle_value = row.uiStored;
        }
        else
        {
            t.Loosening_at_end_enable = false;
            t.Loosening_end_tightening_value = row.uiStored;
        }
        store(id, t);
        const std::string sStored = unstampedDocumentOf(t);
        showEverywhere(id);
        auto* w = field<QWidget>(pcPage, pcField);
        auto* note = page(pcPage)->findChild<StoredValueNote*>(QString(pcField) + "StoredNote");
        ASSERT_NE(note, nullptr);
        EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(shownText(w), row.shown);
        EXPECT_EQ(note->isVisibleTo(page(pcPage)) ? note->text() : QString("(hidden)"),
                  row.noted != nullptr ? QString("DCT_MOT_STORED_VALUE_KEPT ") + row.noted
                                       : QString("(hidden)"));
        page(pcPage)->saveConfiguration();
        EXPECT_EQ(unstampedDocumentOf(tool), sStored);
    }
}
} // namespace

namespace
{
// With a crowfoot the Write turns 360 degrees to unscrew, whatever the tool held: the Tool
// page shows that angle, greyed, and the note beside it the stored one and why. The mode
// and reverse stay the tool's, offered as without an accessory. A display or a save stores
// nothing; without the accessory the page shows the stored angle again.
TEST_F(StoredValuesFieldsCannotShow, ACrowfootShowsTheAngleTheWriteSendsBesideTheStoredOne)
{
    EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    struct Row
    {
        quint32 uiAngle;
        bool bAngleOn;
        OvikTool::Enum_WorkingMode mode;
        bool bAlternate;
    };
    const Row rows[] = {{156, false, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE, false},
                        {45, true, OvikTool::WORKING_MODE_TIGHTENING_ONLY, false},
                        {7650, true, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE, true},
                        {360, true, OvikTool::WORKING_MODE_RUNREVERSE_ONLY, true},
                        {0, false, OvikTool::WORKING_MODE_UNKNOWN, false},
                        {65535, true, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE, false}};
    auto* toolPage = page("wdgOvikTool");
    auto* angle = field<QAbstractSpinBox>("wdgOvikTool", "spBxRunReverseAngle");
    auto* mode = field<QComboBox>("wdgOvikTool", "mycboWorkingMode");
    auto* reverse = field<QComboBox>("wdgOvikTool", "mycboReverseMode");
    auto* note = toolPage->findChild<StoredValueNote*>("spBxRunReverseAngleStoredNote");
    ASSERT_NE(note, nullptr);
    const auto noteGives = [&] { return note->isVisibleTo(toolPage) ? note->text() : QString("(hidden)"); };
    int i = 0;
    for (const Row& row : rows)
    {
        const QString id = QString("CF%1").arg(++i);
        SCOPED_TRACE(QString("angle %1, %2").arg(row.uiAngle).arg(row.bAngleOn ? "on" : "off").toStdString());
        OvikTool t = baseTool();
        t.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
        t.Unscrewing_angle_value = row.uiAngle;
        t.Activate_unscrewing_angle_value = row.bAngleOn;
        t.Working_mode = row.mode;
        t.Reverse_mode = row.bAlternate;
        store(id, t);
        const std::string sStored = unstampedDocumentOf(t);
        showEverywhere(id);

        EXPECT_EQ(angle->text(), "360");
        EXPECT_FALSE(angle->isEnabled());
        EXPECT_EQ(noteGives(),
                  row.uiAngle == 360
                      ? QString("(hidden)")
                      : QString::fromUtf8("Stored value: %1\u00B0. With the Closed crowfoot on the "
                                          "Tool accessory page the Write sends 360\u00B0.")
                            .arg(row.uiAngle));
        // The tool's own mode and reverse, offered.
        EXPECT_TRUE(mode->isVisibleTo(toolPage));
        EXPECT_TRUE(mode->isEnabled());
        EXPECT_EQ(mode->currentData().toInt(), int(row.mode));
        EXPECT_EQ(reverse->currentData().toInt(), row.bAlternate ? 0 : 1);
        toolPage->saveConfiguration();
        EXPECT_EQ(unstampedDocumentOf(tool), sStored);
        OvikTool saved = stored(id);
        EXPECT_EQ(unstampedDocumentOf(saved), sStored);

        // Without the accessory the stored angle is the tool's again.
        click(field<QAbstractButton>("wdgOvikToolAccessory", "rBtnNone"));
        ASSERT_EQ(stored(id).Tool_accessory_type, OvikTool::ACCESSORY_NONE);
        EXPECT_EQ(stored(id).Unscrewing_angle_value, row.uiAngle);
        toolPage->displayConfiguration();
        const quint32 uiShown = qBound(45u, row.uiAngle, 65000u);
        EXPECT_EQ(angle->text(), QString::number(uiShown));
        EXPECT_EQ(noteGives(), uiShown == row.uiAngle
                                   ? QString("(hidden)")
                                   : QString("Stored value, kept until you enter another:") + " " +
                                         QString::number(row.uiAngle));
        stack.clear();
    }
}
} // namespace

namespace
{
// With an accessory the Write brings the run-reverse and second speeds into the range its
// ratio leaves (10 to 1200 rpm here, at 2.00): a page shows that speed where it shows the
// field, its note the stored one and why. A display or a save stores nothing. (The
// accessory page's list of what the Write changes comes from the program's Write: the
// window's tests check it.)
TEST_F(StoredValuesFieldsCannotShow, AnAccessoryShowsTheSpeedsTheWriteSends)
{
    EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    struct Row
    {
        const char* what;
        OvikTool::Enum_ToolAccessory accessory;
        quint32 uiSpeeds;
        quint32 uiRunReverse;
        double second;
        bool bLooseningAtEnd;
        QString runReverseShown; // empty: hidden
        QString runReverseNote;
        QString secondShown; // empty: hidden
        QString secondNote;
    };
    const QString sSends = "With the %1 on the Tool accessory page the Write sends %2 rpm.";
    const QString sClosed = "Closed crowfoot";
    const QString sOpen = "Open crowfoot";
    const Row rows[] = {
        {"closed crowfoot, run-reverse 5000", OvikTool::ACCESSORY_CLOSED_CROWFOOT, 2, 5000, 300, false,
         "1200", "Stored value: 5000 rpm. " + sSends.arg(sClosed, "1200"), "300", "(hidden)"},
        {"closed crowfoot, second speed 0", OvikTool::ACCESSORY_CLOSED_CROWFOOT, 2, 500, 0, true, "500",
         "(hidden)", "10", "Stored value: Downshift speed 0 rpm. " + sSends.arg(sClosed, "10")},
        {"open crowfoot, one speed, hidden 0 and 65535", OvikTool::ACCESSORY_OPEN_CROWFOOT, 1, 0, 65535, true,
         QString(), "(hidden)", QString(), "(hidden)"},
        {"no accessory", OvikTool::ACCESSORY_NONE, 2, 500, 0, true, "500", "(hidden)", "0", "(hidden)"},
    };
    auto* toolPage = page("wdgOvikTool");
    auto* psetPage = page("wdgOvikPset");
    auto* runReverse = field<QLineEdit>("wdgOvikTool", "mylEdtRunReverseSpeed");
    auto* second = field<QLineEdit>("wdgOvikPset", "mylEdt_TighteningSpeed_2");
    auto* runReverseNote = toolPage->findChild<StoredValueNote*>("mylEdtRunReverseSpeedStoredNote");
    auto* secondNote = psetPage->findChild<StoredValueNote*>("mylEdt_TighteningSpeed_2StoredNote");
    ASSERT_NE(runReverseNote, nullptr);
    ASSERT_NE(secondNote, nullptr);
    const auto shown = [](QWidget* pPage, QLineEdit* pField)
    { return pField->isVisibleTo(pPage) ? pField->text() : QString(); };
    const auto noteGives = [](QWidget* pPage, QLabel* pNote)
    { return pNote->isVisibleTo(pPage) ? pNote->text() : QString("(hidden)"); };
    int i = 0;
    for (const Row& row : rows)
    {
        const QString id = QString("AS%1").arg(++i);
        SCOPED_TRACE(row.what);
        OvikTool t = baseTool();
        t.Tool_accessory_type = row.accessory;
        t.Number_speed_enable = row.uiSpeeds;
        t.Second_turn_count = 5;
        t.First_speed_value = 600;
        t.Second_speed_value = row.second;
        t.Run_reverse_speed_value = row.uiRunReverse;
        t.Loosening_at_end_enable = row.bLooseningAtEnd;
        t.Unscrewing_angle_value = 360;
        store(id, t);
        const std::string sStored = unstampedDocumentOf(t);
        showEverywhere(id);

        EXPECT_EQ(shown(toolPage, runReverse), row.runReverseShown);
        EXPECT_EQ(noteGives(toolPage, runReverseNote), row.runReverseNote);
        EXPECT_EQ(shown(psetPage, second), row.secondShown);
        EXPECT_EQ(noteGives(psetPage, secondNote), row.secondNote);
        // No Write-off: the Write sends what the pages show.
        EXPECT_TRUE(tool.bToolValid) << tool.stateReason().toStdString();
        for (auto& p : pages)
            p->saveConfiguration();
        EXPECT_EQ(unstampedDocumentOf(tool), sStored);
        OvikTool saved = stored(id);
        EXPECT_EQ(unstampedDocumentOf(saved), sStored);
        stack.clear();
    }

    // Two speeds: the PSet page shows the second speed the Write sends, its note the stored one.
    showEverywhere("AS3");
    auto* count = field<QComboBox>("wdgOvikPset", "cBxMotorControlSpeedControl");
    count->setCurrentIndex(count->findData(1));
    ASSERT_EQ(tool.Number_speed_enable, 2u);
    EXPECT_EQ(second->text(), "1200");
    EXPECT_EQ(noteGives(psetPage, secondNote),
              "Stored value: Downshift speed 65535 rpm. " + sSends.arg(sOpen, "1200"));
}
} // namespace
