#include "DockLinkFixture.h"
#include "EnglishTexts.h"
#include "MainWindow.h"
#include "PageFields.h"
#include "ShownValues.h"
#include "SimulatedDockProcess.h"
#include "ToolConfigurationWidget.h"
#include "ToolDatabase.h"
#include "TransferDocumentTable.h"
#include "TransferWidget.h"
#include "WindowOverSimulator.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <ostream>

namespace
{
using page_fields::shownOtherwise;

const quint32 kWindowSeed = 20261220;
const QString kSampleType = "OVK-S 8 - 95 100 031 11";
const QString kSampleSerial = "00001234";

// A sample of the generated table: an accessory and a speed count of the sample tool, or
// the accessory the user chooses on its page after a Read of the tool.
struct SampleRow
{
    const char* name;
    int accessory;
    quint32 speeds;
    // The accessory button clicked after a first Read; empty: the generated document.
    const char* chosen;
};

const SampleRow kSampleRows[] = {
    {"NoAccessoryOneSpeed", 0, 1, ""},
    {"ClosedCrowfootTwoSpeeds", 1, 2, ""},
    {"OpenCrowfootOneSpeed", 2, 1, ""},
    {"ClosedCrowfootChosen", 1, 1, "rBtnCrowfoot"},
    {"OpenCrowfootChosen", 2, 1, "rBtnTubenut"},
    // A tool without Wi-Fi holding three speeds: the PSet page shows them as read.
    {"NoAccessoryThreeSpeeds", 0, 3, ""},
};

// The fields whose value may change while the pages hide them (TransferDocumentTable), by
// the widgets that show them.
const struct
{
    const char* field;
    QStringList widgets;
} kHiddenFieldWidgets[] = {
    {"First_turn_count", {"myLedt_Pretightening_NbTurns"}},
    {"Third_speed_value", {"mylEdt_TighteningSpeed_3", "mylEdt_TighteningSpeed_3_Pc"}},
    {"Unscrewing_angle_value", {"spBxRunReverseAngle", "spBxRunReverseAngleStoredNote"}},
    {"Working_mode", {"mycboWorkingMode"}},
    {"Reverse_mode", {"mycboReverseMode"}},
    {"Loosening_at_end_enable", {"rbtnLooseningAtEndOn", "rbtnLooseningAtEndOff", "spBxTurnAtEnd"}},
};

// A row reads as its name in the case's output.
void PrintTo(const SampleRow& row, std::ostream* os)
{
    *os << row.name;
}

// The sample tool's entry holds a generated document that the table writes; the window
// shows it over the simulated dock holding the type's factory memory.
class TransferDocumentWindow : public docklink::DockLinkFixture,
                               public ::testing::WithParamInterface<SampleRow>
{
protected:
    void SetUp() override
    {
        docklink::DockLinkFixture::SetUp();
        if (IsSkipped())
            return;
        useQuickWindowDock();
        ASSERT_NO_FATAL_FAILURE(storeSample());
        const QString sPort = QFileInfo(memoryPath()).path() + "/dock-table";
        sim = std::make_unique<docklink::Simulator>(QStringList{
            "--memory", memoryPath(), "--log", framesPath(), "--link", sPort, "--from-tool-type",
            OVIK_SOURCE_DIR "/assets/toolconfig/" + kSampleType + ".acf.ini", "--serial", kSampleSerial});
        ASSERT_FALSE(sim->path().isEmpty());
        strip = openWindowOverSimulator(window, sPort);
        ASSERT_NE(strip, nullptr);
    }
    void TearDown() override
    {
        endWindowOverSimulator(window, IsSkipped());
        docklink::DockLinkFixture::TearDown();
    }

    // The first generated document of the row's accessory and speed count that the table
    // writes, with its hidden fields at the values the Write sends there.
    void storeSample()
    {
        using namespace TransferDocumentTable;
        const SampleRow& row = GetParam();
        if (row.chosen[0] != '\0')
        {
            // The entry a first Read fills.
            return;
        }
        Generator g(kWindowSeed + static_cast<quint32>(row.accessory * 3 + row.speeds));
        const QString sFile = app()->getToolTypeLoader()->getToolFilePath(kSampleType);
        OvikTool tool;
        for (int i = 0; i < 50; ++i)
        {
            tool.initDefault(kSampleType);
            tool.Tool_identifier = "DOCKED";
            tool.Tool_serial_number = kSampleSerial;
            tool.Tool_accessory_type = static_cast<OvikTool::Enum_ToolAccessory>(row.accessory);
            tool.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
            tool.Number_speed_enable = row.speeds;
            generate(tool, sFile, g, Pick::InRange);
            if (tool.checkToolSpeeds())
                break;
        }
        ASSERT_TRUE(tool.checkToolSpeeds()) << tool.stateReason().toStdString();
        if (row.speeds == 1)
            tool.First_turn_count = 0;
        if (row.speeds == 2)
            tool.Third_speed_value = tool.Second_speed_value;
        if (row.accessory != OvikTool::ACCESSORY_NONE)
        {
            // The angle an accessory turns: another one shows a note until the Write, which
            // the pages' case of fixed values checks.
            tool.Unscrewing_angle_value = 360;
        }
        if (row.accessory == OvikTool::ACCESSORY_OPEN_CROWFOOT)
            tool.Reverse_mode = false;
        if (row.accessory != OvikTool::ACCESSORY_NONE)
            tool.Loosening_at_end_enable = false;
        m_sSample = TransferDocumentTable::documentText(tool);
        ASSERT_TRUE(db()->addToolID("DOCKED", m_sSample));
    }

    ToolConfigurationWidget* frame() const
    {
        return window->findChild<ToolConfigurationWidget*>("wdgToolConfig");
    }
    OvikTool storedTool() const
    {
        OvikTool tool;
        const QStringList entries = db()->getToolListID();
        EXPECT_EQ(entries.size(), 1);
        EXPECT_TRUE(tool.unserialize(db()->getToolBlob(entries.value(0))));
        return tool;
    }
    // Clicks a button of a page, its tab brought to the front first, as the user does.
    void click(const char* pcName)
    {
        auto* pButton = frame()->findChild<QAbstractButton*>(pcName);
        ASSERT_NE(pButton, nullptr) << pcName;
        auto* tabs = frame()->findChild<QTabWidget*>("tabWidget");
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(pButton))
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        ASSERT_TRUE(pButton->isVisible() && pButton->isEnabled()) << pcName;
        QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(pButton->height() / 2, pButton->height() / 2));
    }
    // Presses a button of the strip and waits for the end of its transfer.
    void press(const char* pcButton)
    {
        auto* pButton = strip->findChild<QAbstractButton*>(pcButton);
        ASSERT_NE(pButton, nullptr);
        ASSERT_TRUE(pButton->isEnabled())
            << pcButton << ": " << frame()->getTool()->stateReason().toStdString();
        QSignalSpy finalState(strip, &TransferWidget::sg_finalState);
        QTest::mouseClick(pButton, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, TRANSFER_LIMIT_MS)) << pcButton;
    }

    // The values the frame's fields show, by name. Whether a field takes input follows the
    // access rights a Read gives, and the accessory warnings show only on an enabled page:
    // neither is a value of the document.
    // The widgets of fields `stored` hides, which a Write may change, are left out.
    QStringList shownFields(const OvikTool& stored) const
    {
        QStringList hiddenWidgets;
        for (const auto& hidden : kHiddenFieldWidgets)
            for (const TransferDocumentTable::Field& f : TransferDocumentTable::fields())
                if (qstrcmp(f.name, hidden.field) == 0 && !f.shown(stored))
                    hiddenWidgets << hidden.widgets;
        QStringList lines;
        for (QString sLine : shownValues(frame(), "m_wdgWifi"))
        {
            const QString sWidget = sLine.section(" = ", 0, 0).section('/', -1);
            // The accessory page's note of what a Write changes is no field: once written,
            // the entry holds what the tool holds and the note goes (checked below).
            if (sLine.startsWith("scrollArea/") || sLine.contains("Warning = ") ||
                hiddenWidgets.contains(sWidget) || sWidget == "lblHiddenValuesWritten")
                continue;
            if (sLine.endsWith(" (disabled)"))
                sLine.chop(int(qstrlen(" (disabled)")));
            lines << sLine;
        }
        lines.sort();
        return lines;
    }

    std::unique_ptr<MainWindow> window;
    TransferWidget* strip = nullptr;
    QString m_sSample;
};
} // namespace

// The pages show the stored document; a Write then a Read of the tool gives back the same
// document and the same pages, field by field.
TEST_P(TransferDocumentWindow, EveryPageShowsAfterAWriteAndAReadWhatItShowedBefore)
{
    const SampleRow& row = GetParam();
    auto* list = window->findChild<QListWidget*>("ToolsListWdg");
    if (row.chosen[0] != '\0')
    {
        ASSERT_NO_FATAL_FAILURE(press("pBtnRead"));
        ASSERT_EQ(list->count(), 1);
        ASSERT_NO_FATAL_FAILURE(click(row.chosen));
    }
    ASSERT_EQ(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    const OvikTool before = storedTool();
    ASSERT_EQ(int(before.Tool_accessory_type), row.accessory);
    QStringList found;
    for (const QString& sDifference : shownOtherwise(frame(), before))
        found << "pages before the Write: " + sDifference;
    // The pages' tool is the stored document, and what they show comes back after the Write
    // and the Read, as does the document.
    for (const QString& sDifference : TransferDocumentTable::differences(before, *frame()->getTool(), false))
        found << "pages before the Write: " + sDifference;
    const QStringList shownBefore = shownFields(before);

    ASSERT_NO_FATAL_FAILURE(press("pBtnWrite"));
    ASSERT_NO_FATAL_FAILURE(press("pBtnRead"));
    const OvikTool after = storedTool();
    for (const QString& sDifference : TransferDocumentTable::differences(before, after))
        found << "stored after the Read: " + sDifference;
    for (const QString& sDifference : TransferDocumentTable::differences(after, *frame()->getTool(), false))
        found << "pages after the Read: " + sDifference;
    for (const QString& sDifference : shownOtherwise(frame(), after))
        found << "pages after the Read: " + sDifference;
    // The pages are made on their first use: their fields are compared by name.
    for (const QString& sLine : differingValues(shownFields(before), shownBefore))
        found << "shown after | before: " + sLine;
    const auto* pWriteChanges = frame()->findChild<QLabel*>("lblHiddenValuesWritten");
    if (pWriteChanges != nullptr && !pWriteChanges->text().isEmpty())
        found << "after the Write the accessory page still names what a Write changes: " +
                     pWriteChanges->text();
    EXPECT_TRUE(found.isEmpty()) << "seed " << kWindowSeed
                                 << "\ndocument: " << TransferDocumentTable::describe(before).toStdString()
                                 << "\n"
                                 << found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sample, TransferDocumentWindow, ::testing::ValuesIn(kSampleRows),
                         [](const ::testing::TestParamInfo<SampleRow>& info) { return info.param.name; });
