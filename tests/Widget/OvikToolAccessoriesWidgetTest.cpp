#include "OvikToolAccessoriesWidget.h"
#include "CmdUndoOvikConfig.h"
#include "LocalAccessLevel.h"
#include "OvikToolMaintenanceWidget.h"
#include "PageFixture.h"
#include "mySpinBox.h"

#include "../widgets/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <functional>

namespace
{
const char* const TYPE = "OVK-A 30-W";

class OvikToolAccessoriesWidgetTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        addType(2400, 10, 20, 200);
        page = new OvikToolAccessoriesWidget(&tool);
        m_pPage = page;
        page->setObjectName("wdgOvikToolAccessory");
        attach(page);
        page->show();
    }
    void TearDown() override
    {
        delete page;
        PageFixture::TearDown();
    }

    // Speeds in rpm; the gearbox ratio in hundredths, as the files hold it.
    void addType(unsigned maxSpeed, unsigned minSpeed, unsigned startup, unsigned gearboxHundredths)
    {
        addToolType(TYPE, {{"trame2/Maximum tool speed", hex(maxSpeed)},
                           {"trame3/Startup speed", hex(startup)},
                           {"trame4/Minimum tool speed", hex(minSpeed)},
                           {"trame4/Gearbox ratio", hex(gearboxHundredths)},
                           {"trame4/Tool type", "2A"}});
    }

    OvikTool makeTool(OvikTool::Enum_ToolAccessory type, const char* firmware = "2.0.2.0")
    {
        OvikTool t;
        t.Tool_type = TYPE;
        t.Tool_firmware_version = firmware;
        t.Tool_accessory_type = type;
        t.Tool_accessory_gear_ratio = 2.0;
        return t;
    }
    void showTool(OvikTool t, const QString& id = "T1")
    {
        store(id, t);
        page->onLoadConfigurationFromToolUID(id);
    }

    template <class T> T* child(const char* name) const
    {
        T* w = page->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QWidget* group() const { return child<QWidget>("gbxToolAccessory"); }

    OvikToolAccessoriesWidget* page = nullptr;
};

TEST_F(OvikToolAccessoriesWidgetTest, GroupNeedsFirmwareOfFourFieldsFrom2020)
{
    const std::pair<const char*, bool> cases[] = {
        {"2.0.2.0", true}, {"3.1.0.0", true}, {"2.0.1.9", false}, {"2.0.2", false}, {"", false}};
    int i = 0;
    for (const auto& c : cases)
    {
        showTool(makeTool(OvikTool::ACCESSORY_CLOSED_CROWFOOT, c.first), "F" + QString::number(i++));
        EXPECT_EQ(group()->isEnabled(), c.second) << c.first;
    }
}

TEST_F(OvikToolAccessoriesWidgetTest, GearRatioRangeComesFromTheGearbox)
{
    addType(2400, 10, 20, 2000);
    showTool(makeTool(OvikTool::ACCESSORY_CLOSED_CROWFOOT));
    auto* ratio = child<QDoubleSpinBox>("spBxGearRatio");
    EXPECT_DOUBLE_EQ(ratio->minimum(), 0.5);
    EXPECT_DOUBLE_EQ(ratio->maximum(), 25.0);

    // A gearbox ratio of 0 divides nothing: the range stays.
    addType(2400, 10, 20, 0);
    page->displayConfiguration();
    EXPECT_DOUBLE_EQ(ratio->minimum(), 0.5);
    EXPECT_DOUBLE_EQ(ratio->maximum(), 25.0);
}

TEST_F(OvikToolAccessoriesWidgetTest, ReindexSpeedRangeByAccessory)
{
    struct Case
    {
        OvikTool::Enum_ToolAccessory type;
        unsigned minSpeed;
        int low;
        int high;
    };
    // 2400 rpm motor, ratio 2: 1200 rpm at the output.
    const Case cases[] = {
        {OvikTool::ACCESSORY_OPEN_CROWFOOT, 100, 50, 60},
        {OvikTool::ACCESSORY_CLOSED_CROWFOOT, 100, 50, 255},
        {OvikTool::ACCESSORY_CLOSED_CROWFOOT, 10, 15, 255},
        {OvikTool::ACCESSORY_NONE, 100, 100, 2400},
    };
    int i = 0;
    for (const Case& c : cases)
    {
        addType(2400, c.minSpeed, 20, 200);
        // A stored speed within the tool's own range, which a greyed field would widen to.
        OvikTool t = makeTool(c.type);
        t.Tool_accessory_reindex_speed = 150;
        showTool(t, "R" + QString::number(i++));
        auto* speed = child<QSpinBox>("spBxReindexSpeed");
        EXPECT_EQ(speed->minimum(), c.low) << c.type << " " << c.minSpeed;
        EXPECT_EQ(speed->maximum(), c.high) << c.type << " " << c.minSpeed;
    }
}

TEST_F(OvikToolAccessoriesWidgetTest, ChoosingAnAccessoryConvertsStoresAndUndoes)
{
    OvikTool t = makeTool(OvikTool::ACCESSORY_NONE);
    t.Tool_accessory_gear_ratio = 0.0;
    t.Tool_accessory_reindex_speed = 0;
    t.Tool_accessory_reindex_power = 0;
    t.First_speed_value = 600;
    showTool(t);

    click(child<QRadioButton>("rBtnCrowfoot"));

    ASSERT_EQ(pushed, QStringList{"Tool T1 : Configuration changed"}) << "one click, one command";
    OvikTool row = stored();
    EXPECT_EQ(row.Tool_accessory_type, OvikTool::ACCESSORY_CLOSED_CROWFOOT);
    EXPECT_DOUBLE_EQ(row.Tool_accessory_gear_ratio, 1.0);
    EXPECT_DOUBLE_EQ(row.First_speed_value, 600.0);
    EXPECT_EQ(row.Tool_accessory_reindex_speed, 40u);
    EXPECT_EQ(row.Tool_accessory_reindex_power, 2u);
    EXPECT_TRUE(child<QWidget>("spBxGearRatio")->isEnabled());
    EXPECT_FALSE(child<QWidget>("spBxReindexSpeed")->isEnabled()) << "reindex is for the open crowfoot";

    undo();
    EXPECT_EQ(stored().Tool_accessory_type, OvikTool::ACCESSORY_NONE);
    EXPECT_TRUE(child<QRadioButton>("rBtnNone")->isChecked());
    EXPECT_FALSE(child<QWidget>("spBxGearRatio")->isEnabled());
}

TEST_F(OvikToolAccessoriesWidgetTest, BackToNoAccessoryMultipliesTheSpeeds)
{
    OvikTool t = makeTool(OvikTool::ACCESSORY_OPEN_CROWFOOT);
    t.First_speed_value = 300;
    showTool(t);
    EXPECT_TRUE(child<QWidget>("spBxReindexSpeed")->isEnabled());
    click(child<QRadioButton>("rBtnNone"));
    EXPECT_DOUBLE_EQ(stored().First_speed_value, 600.0);
    EXPECT_EQ(pushed.size(), 1);
}

TEST_F(OvikToolAccessoriesWidgetTest, WarningsFollowInverterAndTriggerGuard)
{
    OvikTool t = makeTool(OvikTool::ACCESSORY_OPEN_CROWFOOT);
    showTool(t);
    auto* inverter = child<QCheckBox>("chBxInverter");
    auto* guard = child<QCheckBox>("chBxEnabledTriggerGuard");
    auto* inverterWarning = child<QLabel>("lblInverterWarning");
    auto* guardWarning = child<QLabel>("lblTriggerGuardWarning");
    ASSERT_TRUE(guard->isChecked());
    EXPECT_FALSE(inverterWarning->isVisibleTo(page));
    EXPECT_FALSE(guardWarning->isVisibleTo(page));

    click(inverter);
    EXPECT_TRUE(inverterWarning->isVisibleTo(page));
    EXPECT_TRUE(stored().Tool_accessory_inverter);
    click(guard);
    EXPECT_TRUE(guardWarning->isVisibleTo(page));
    EXPECT_TRUE(stored().Tool_accessory_disabled_trigger_guard);
    EXPECT_EQ(pushed.size(), 2) << "one command per change";
    click(inverter);
    EXPECT_FALSE(inverterWarning->isVisibleTo(page));

    // No accessory: no warning whatever the boxes hold.
    t.Tool_accessory_type = OvikTool::ACCESSORY_NONE;
    t.Tool_accessory_inverter = true;
    t.Tool_accessory_disabled_trigger_guard = true;
    showTool(t, "T2");
    EXPECT_FALSE(inverterWarning->isVisibleTo(page));
    EXPECT_FALSE(guardWarning->isVisibleTo(page));
}

TEST_F(OvikToolAccessoriesWidgetTest, ShowingAToolChangesNothing)
{
    OvikTool a = makeTool(OvikTool::ACCESSORY_OPEN_CROWFOOT);
    a.Tool_accessory_reindex_speed = 55;
    a.Tool_accessory_reindex_power = 7;
    showTool(a, "A");
    const QString storedA = documentsOf(file()).value("A");
    showTool(makeTool(OvikTool::ACCESSORY_NONE), "B");
    showTool(makeTool(OvikTool::ACCESSORY_CLOSED_CROWFOOT), "C");
    page->onLoadConfigurationFromToolUID("A");

    EXPECT_EQ(child<QSpinBox>("spBxReindexSpeed")->value(), 55);
    EXPECT_EQ(child<QSlider>("hSldReindexPower")->value(), 7);
    EXPECT_EQ(tool.Tool_accessory_type, OvikTool::ACCESSORY_OPEN_CROWFOOT);
    EXPECT_EQ(documentsOf(file()).value("A"), storedA);
    EXPECT_TRUE(pushed.isEmpty());
    EXPECT_EQ(stack.count(), 0);
}

// The greyed fields of a tool with no accessory show its stored values, whatever ranges an
// accessory would give them, and no note of another value stands beside them; a fitted
// accessory's field that cannot show the value still says it. Showing changes nothing.
TEST_F(OvikToolAccessoriesWidgetTest, GreyedFieldsWithoutAnAccessoryShowTheStoredValues)
{
    // Gearbox ratio 1: the accessory's ratio runs from 2.00 to 500.00; the motor's speeds
    // from 80 rpm.
    addType(2400, 80, 20, 100);
    struct Case
    {
        double ratio;
        unsigned reindexSpeed;
        unsigned reindexPower;
    };
    const Case cases[] = {{0.0, 0, 0}, {1.5, 79, 11}, {655.35, 65535, 255}, {2.0, 80, 1}};
    auto* ratio = child<QDoubleSpinBox>("spBxGearRatio");
    auto* speed = child<QSpinBox>("spBxReindexSpeed");
    auto* power = child<QSlider>("hSldReindexPower");
    int i = 0;
    for (const Case& c : cases)
    {
        for (OvikTool::Enum_ToolAccessory type :
             {OvikTool::ACCESSORY_NONE, OvikTool::ACCESSORY_CLOSED_CROWFOOT})
        {
            const QString id = "G" + QString::number(i++);
            SCOPED_TRACE(QString("%1: ratio %2, reindex speed %3, power %4, accessory %5")
                             .arg(id)
                             .arg(c.ratio)
                             .arg(c.reindexSpeed)
                             .arg(c.reindexPower)
                             .arg(int(type))
                             .toStdString());
            OvikTool t = makeTool(type);
            t.Tool_accessory_gear_ratio = c.ratio;
            t.Tool_accessory_reindex_speed = c.reindexSpeed;
            t.Tool_accessory_reindex_power = c.reindexPower;
            showTool(t, id);
            const QString before = documentsOf(file()).value(id);
            const std::pair<const char*, bool> shownAsStored[] = {
                {"spBxGearRatio", ratio->value() == c.ratio},
                {"spBxReindexSpeed", speed->value() == int(c.reindexSpeed)},
                {"wdgReindexPower", power->value() == int(c.reindexPower)}};
            for (const auto& field : shownAsStored)
            {
                const auto* note = page->findChild<QLabel*>(QString(field.first) + "StoredNote");
                ASSERT_NE(note, nullptr) << field.first;
                if (type == OvikTool::ACCESSORY_NONE)
                    EXPECT_TRUE(field.second) << field.first << " shows another value than stored";
                // One value: the field's, or the stored one beside it.
                EXPECT_EQ(note->isVisibleTo(page), !field.second)
                    << field.first << ": " << note->text().toStdString();
            }
            if (type == OvikTool::ACCESSORY_NONE)
                EXPECT_FALSE(ratio->isEnabled() || speed->isEnabled() || power->isEnabled());
            EXPECT_EQ(documentsOf(file()).value(id), before);
        }
    }
    EXPECT_TRUE(pushed.isEmpty());
}

TEST_F(OvikToolAccessoriesWidgetTest, GearRatioChangeIsStored)
{
    showTool(makeTool(OvikTool::ACCESSORY_CLOSED_CROWFOOT));
    auto* ratio = child<QDoubleSpinBox>("spBxGearRatio");
    // A value set by the program is no entry; the digits typed on the way are none either.
    ratio->setValue(3.0);
    EXPECT_EQ(pushed.size(), 0);
    ratio->setValue(2.0);
    QApplication::setActiveWindow(page);
    ratio->setFocus();
    ratio->selectAll();
    QTest::keyClicks(ratio, "3.5");
    EXPECT_EQ(pushed.size(), 0);
    QTest::keyClick(ratio, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(stored().Tool_accessory_gear_ratio, 3.5);
    EXPECT_EQ(pushed.size(), 1);
    undo();
    EXPECT_DOUBLE_EQ(stored().Tool_accessory_gear_ratio, 2.0);
    EXPECT_DOUBLE_EQ(ratio->value(), 2.0);
}
} // namespace

namespace
{
TEST_F(OvikToolAccessoriesWidgetTest, LockedRightDisablesTheGroupAndItsWarnings)
{
    OvikTool t = makeTool(OvikTool::ACCESSORY_OPEN_CROWFOOT);
    t.Tool_accessory_inverter = true;
    showTool(t);
    ASSERT_TRUE(group()->isEnabled());
    ASSERT_TRUE(child<QLabel>("lblInverterWarning")->isVisibleTo(page));

    OvikToolMaintenanceWidget::setToolAccessoryRight(99);
    emit LocalAccessLevel::Instance()->sg_accessLevelRightsChange();
    EXPECT_FALSE(group()->isEnabled());
    EXPECT_FALSE(child<QLabel>("lblInverterWarning")->isVisibleTo(page));
    page->saveConfiguration();
    child<QDoubleSpinBox>("spBxGearRatio")->setValue(3.0);
    EXPECT_TRUE(pushed.isEmpty()) << "nothing is saved under a locked right";

    OvikToolMaintenanceWidget::setToolAccessoryRight(8);
    emit LocalAccessLevel::Instance()->sg_accessLevelRightsChange();
    EXPECT_TRUE(group()->isEnabled());
}
} // namespace

namespace
{
TEST_F(OvikToolAccessoriesWidgetTest, LanguageChangeRebuildsTheInverterText)
{
    auto* inverter = child<QCheckBox>("chBxInverter");
    inverter->setText("stale");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page, &change);
    EXPECT_EQ(inverter->text(), "DCT_MOT_INVERTER DCT_MOT_INVERTER_DESCRIPTION");
    EXPECT_EQ(child<QRadioButton>("rBtnTubenut")->text(), "DCT_MOT_OPEN_CROWFOOT");
}
} // namespace

namespace
{
// The fields show stored values clamped into their ranges (a gear ratio of 0.3, a reindex
// speed and a power of 0 above); an edit of one field stores that field
// alone, and the tool keeps the values it holds in the others.
TEST_F(OvikToolAccessoriesWidgetTest, AnEditOfOneFieldChangesThatFieldAlone)
{
    const auto clampedTool = []
    {
        OvikTool t;
        t.Tool_type = TYPE;
        t.Tool_firmware_version = "2.0.2.0";
        t.Tool_accessory_type = OvikTool::ACCESSORY_OPEN_CROWFOOT;
        t.Tool_accessory_gear_ratio = 0.3;
        t.Tool_accessory_reindex_speed = 0;
        t.Tool_accessory_reindex_power = 0;
        return t;
    };
    struct Case
    {
        const char* name;
        const char* box;
        std::function<void(OvikTool&)> change;
    };
    const Case cases[] = {
        {"inverter", "chBxInverter", [](OvikTool& t) { t.Tool_accessory_inverter = true; }},
        {"trigger guard", "chBxEnabledTriggerGuard",
         [](OvikTool& t) { t.Tool_accessory_disabled_trigger_guard = true; }},
    };
    int i = 0;
    for (const Case& c : cases)
    {
        const QString id = QString("E%1").arg(++i);
        showTool(clampedTool(), id);
        ASSERT_GT(child<QDoubleSpinBox>("spBxGearRatio")->value(), 0.3);
        ASSERT_GT(child<QSpinBox>("spBxReindexSpeed")->value(), 0);
        ASSERT_GT(child<QSlider>("hSldReindexPower")->value(), 0);
        click(child<QCheckBox>(c.box));
        OvikTool expected = clampedTool();
        expected.Tool_identifier = id;
        c.change(expected);
        OvikTool after = stored(id);
        EXPECT_EQ(unstampedDocumentOf(after), unstampedDocumentOf(expected)) << c.name;
    }
}

// The reindex speed the user types is stored even when the field showed it already.
TEST_F(OvikToolAccessoriesWidgetTest, AReindexSpeedTheUserTypesIsStoredEvenWhenTheFieldShowedIt)
{
    OvikTool t = makeTool(OvikTool::ACCESSORY_OPEN_CROWFOOT);
    t.Tool_accessory_reindex_speed = 0;
    showTool(t);
    auto* speed = child<mySpinBox>("spBxReindexSpeed");
    ASSERT_TRUE(speed->isEnabled());
    const QString sShown = speed->text();
    ASSERT_NE(sShown, QString("0"));
    speed->setFocus();
    speed->selectAll();
    QTest::keyClicks(speed, sShown);
    QTest::keyClick(speed, Qt::Key_Return);
    EXPECT_EQ(QString::number(stored("T1").Tool_accessory_reindex_speed), sShown);
}
// A gear ratio the field cannot show (more decimals, above its range) retyped as shown
// (its last digit typed over itself, which changes no value on the way) and left is
// stored; undo gives back the stored ratio, redo the typed one, each shown as stored,
// and a later edit elsewhere keeps the ratio's stored bytes.
TEST_F(OvikToolAccessoriesWidgetTest, AGearRatioTheUserTypesIsStoredEvenWhenTheFieldShowedIt)
{
    const std::pair<double, double> cases[] = {{2.3456, 2.35}, {300.0, 250.0}};
    int i = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        const QString id = QString("G%1").arg(++i);
        OvikTool t = makeTool(OvikTool::ACCESSORY_CLOSED_CROWFOOT);
        t.Tool_accessory_gear_ratio = c.first;
        showTool(t, id);
        const QString before = documentsOf(file()).value(id);
        auto* ratio = child<QDoubleSpinBox>("spBxGearRatio");
        ASSERT_TRUE(ratio->isEnabled());
        const QString sShown = ratio->text();
        ASSERT_DOUBLE_EQ(ratio->value(), c.second);
        QApplication::setActiveWindow(page);
        ratio->setFocus();
        QTest::keyClick(ratio, Qt::Key_End);
        QTest::keyClick(ratio, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClicks(ratio, sShown.right(1));
        ASSERT_EQ(ratio->text(), sShown);
        // Left, not ended by Return: Return has the field tell its value again anyway.
        child<QCheckBox>("chBxInverter")->setFocus();
        EXPECT_EQ(stored(id).Tool_accessory_gear_ratio, c.second);
        ASSERT_EQ(stack.count(), 1);

        undo();
        EXPECT_EQ(documentsOf(file()).value(id).toStdString(), before.toStdString());
        EXPECT_EQ(tool.Tool_accessory_gear_ratio, c.first);
        EXPECT_EQ(ratio->text(), sShown);
        redo();
        EXPECT_EQ(stored(id).Tool_accessory_gear_ratio, c.second);
        EXPECT_EQ(tool.Tool_accessory_gear_ratio, c.second);
        EXPECT_EQ(ratio->text(), sShown);
        undo();

        // Shown again as stored: an edit of another field keeps the ratio.
        click(child<QCheckBox>("chBxInverter"));
        OvikTool kept;
        ASSERT_TRUE(kept.unserialize(before));
        kept.Tool_accessory_inverter = true;
        EXPECT_EQ(unstampedDocumentOf(tool), unstampedDocumentOf(kept));
        OvikTool after = stored(id);
        EXPECT_EQ(unstampedDocumentOf(after), unstampedDocumentOf(kept));
        stack.clear();
    }
}
} // namespace

namespace
{
// Choosing an accessory stores what the page shows after the type change: the gear ratio
// and reindex speed brought into the ranges of the type (gearbox ratio 1: from 2.00; a
// minimum speed of 200 rpm), the speeds divided by the ratio shown; going back to no
// accessory gives the speeds as they were.
TEST_F(OvikToolAccessoriesWidgetTest, ChoosingAnAccessoryStoresWhatThePageShows)
{
    addType(2400, 200, 20, 100);
    OvikTool t = makeTool(OvikTool::ACCESSORY_NONE);
    t.Tool_accessory_gear_ratio = 0.0;
    t.Tool_accessory_reindex_speed = 0;
    t.Tool_accessory_reindex_power = 0;
    t.First_speed_value = 600;
    t.Second_speed_value = 300;
    t.Third_speed_value = 300;
    showTool(t);
    auto* ratio = child<QDoubleSpinBox>("spBxGearRatio");
    auto* speed = child<QSpinBox>("spBxReindexSpeed");
    auto* power = child<QSlider>("hSldReindexPower");

    struct Step
    {
        const char* button;
        double ratio;
        int reindexSpeed;
        double firstSpeed;
    };
    // Closed crowfoot: 100 to 1200 rpm at the output, reindex 100 to 255; open: 60 to 60; none:
    // the greyed field shows the stored 60.
    const Step steps[] = {
        {"rBtnCrowfoot", 2.0, 100, 300.0}, {"rBtnTubenut", 2.0, 60, 300.0}, {"rBtnNone", 2.0, 60, 600.0}};
    int iCommands = 0;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.button);
        click(child<QRadioButton>(step.button));
        EXPECT_EQ(pushed.size(), ++iCommands);
        const OvikTool row = stored();
        EXPECT_DOUBLE_EQ(ratio->value(), step.ratio);
        EXPECT_EQ(speed->value(), step.reindexSpeed);
        EXPECT_DOUBLE_EQ(row.Tool_accessory_gear_ratio, ratio->value());
        EXPECT_EQ(int(row.Tool_accessory_reindex_speed), speed->value());
        EXPECT_EQ(int(row.Tool_accessory_reindex_power), power->value());
        EXPECT_DOUBLE_EQ(row.First_speed_value, step.firstSpeed);
        EXPECT_DOUBLE_EQ(row.Second_speed_value, step.firstSpeed / 2);
        // The page says of no field that it holds another value.
        for (const QLabel* note : page->findChildren<QLabel*>(QRegularExpression("StoredNote$")))
        {
            EXPECT_FALSE(note->isVisibleTo(page)) << note->objectName().toStdString();
        }
        // A fresh display of the stored document shows the same.
        page->onLoadConfigurationFromToolUID("T1");
        EXPECT_DOUBLE_EQ(ratio->value(), step.ratio);
        EXPECT_EQ(speed->value(), step.reindexSpeed);
        EXPECT_EQ(pushed.size(), iCommands);
    }
}
} // namespace
