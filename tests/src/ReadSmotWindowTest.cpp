#include "DockLinkFixture.h"
#include "EnglishTexts.h"
#include "MainWindow.h"
#include "SimulatedDockProcess.h"
#include "SmotFileFixture.h"
#include "ToolConfigurationWidget.h"
#include "ToolDatabase.h"
#include "ToolDocumentText.h"
#include "TransferWidget.h"
#include "WindowOverSimulator.h"

#include "../Ovik_Tool/PlantedMemory.h"
#include "../widgets/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Read Smot as the user takes it in the main window over the simulated dock, with the sample
// tool read and written first: a file that holds part of the configuration changes only what
// it holds in the stored entry, and the next Write sends what the pages show and nothing
// blank in its place.
namespace read_smot_window
{
const QString kSample = "OVK-S 8 - 95 100 031 11";
const QString kSerial = "00001234";

QString text(const char* pcId)
{
    return QCoreApplication::translate("QObject", pcId);
}

class ReadSmotWindow : public docklink::DockLinkFixture
{
protected:
    void SetUp() override
    {
        docklink::DockLinkFixture::SetUp();
        if (IsSkipped())
            return;
        useQuickWindowDock();
        Settings::Instance()->getQSettings()->setValue("Transfer/File_exports", "true");
        Settings::Instance()->load();
        OvikTool tool;
        tool.initDefault(kSample);
        tool.Tool_identifier = "DOCKED";
        tool.Tool_type = kSample;
        tool.Tool_serial_number = kSerial;
        tool.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
        tool.Tool_comment_text = "maintenance due in May";
        tool.Tool_comment_date = QDate(2026, 11, 30);
        tool.Tool_Counter = 4321;
        tool.Tool_Total_Counter = 8765;
        ASSERT_TRUE(tool.checkToolSpeeds()) << tool.stateReason().toStdString();
        ASSERT_TRUE(db()->addToolID("DOCKED", toolDocumentText(tool)));
        const QString sPort = QFileInfo(memoryPath()).path() + "/dock-smot";
        sim = std::make_unique<docklink::Simulator>(
            QStringList{"--memory", memoryPath(), "--log", framesPath(), "--link", sPort, "--from-tool-type",
                        OVIK_SOURCE_DIR "/assets/toolconfig/" + kSample + ".acf.ini", "--serial", kSerial});
        ASSERT_FALSE(sim->path().isEmpty());
        strip = openWindowOverSimulator(window, sPort);
        ASSERT_NE(strip, nullptr);
    }
    void TearDown() override
    {
        endWindowOverSimulator(window, IsSkipped());
        docklink::DockLinkFixture::TearDown();
    }

    QString stored() const { return db()->getToolBlob("DOCKED"); }
    QAbstractButton* button(const char* pcName) const { return strip->findChild<QAbstractButton*>(pcName); }
    QPushButton* fileButton(const QString& sText) const
    {
        for (auto* pButton : strip->findChildren<QPushButton*>())
            if (pButton->text() == sText)
                return pButton;
        return nullptr;
    }
    // Presses a button of the strip and waits for the end of its transfer.
    void press(const char* pcButton)
    {
        QAbstractButton* pButton = button(pcButton);
        ASSERT_NE(pButton, nullptr);
        ASSERT_TRUE(pButton->isEnabled()) << pcButton;
        QSignalSpy finalState(strip, &TransferWidget::sg_finalState);
        QTest::mouseClick(pButton, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, TRANSFER_LIMIT_MS)) << pcButton;
    }
    // Presses a file button, names the file in its dialog and closes the box at the end;
    // the box's text.
    QString pressFileButton(const QString& sButton, const QString& sPath)
    {
        QPushButton* pButton = fileButton(sButton);
        EXPECT_NE(pButton, nullptr) << sButton.toStdString();
        if (pButton == nullptr)
            return {};
        QString sBox;
        bool bAnswered = false;
        answerNextModal(
            [&](QWidget* modal)
            {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (dialog == nullptr)
                {
                    modal->close();
                    return;
                }
                answerNextModalWhere([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                                     [&](QWidget* box)
                                     {
                                         sBox = qobject_cast<QMessageBox*>(box)->text();
                                         bAnswered = true;
                                         box->close();
                                     });
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(sPath);
                QMetaObject::invokeMethod(dialog, "accept");
            });
        QTest::mouseClick(pButton, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bAnswered && QApplication::activeModalWidget() == nullptr; },
                                    30000));
        QCoreApplication::processEvents();
        return sBox;
    }
    // The stored entry with the fields set, as the program stores it.
    static QString withFields(const QString& sDocument, const std::function<void(OvikTool&)>& set)
    {
        OvikTool tool;
        EXPECT_TRUE(tool.unserialize(sDocument));
        set(tool);
        return toolDocumentText(tool);
    }
    QString appFile(const QString& sName) const { return m_appDir.path() + "/" + sName; }
    static void writeFile(const QString& sPath, const QByteArray& bytes)
    {
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    std::unique_ptr<MainWindow> window;
    TransferWidget* strip = nullptr;
};
TEST_F(ReadSmotWindow, APartOfTheConfigurationChangesOnlyWhatItHoldsAndTheNextWriteKeepsTheToolsComment)
{
    // The reason Write is off is read in words.
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    // The entry written into the tool, read back, and saved as the program's own export.
    auto* list = window->findChild<QListWidget*>("ToolsListWdg");
    ASSERT_EQ(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_NO_FATAL_FAILURE(press("pBtnWrite"));
    ASSERT_NO_FATAL_FAILURE(press("pBtnRead"));
    const QString sEntry = stored();
    const QByteArray toolBefore = docklink::configurationOf(memoryPath(), PlantedMemory::SIZE);
    ASSERT_EQ(toolBefore.mid(0x754, 22), QByteArray("maintenance due in May"));
    const QString sExport = appFile("entry.mot");
    EXPECT_EQ(pressFileButton("Write Smot", sExport),
              text("DCT_MOT_SUCCESSFULLY_SAVED") + "\n" + QDir::toNativeSeparators(sExport));
    QFile exported(sExport);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = exported.readAll().split('\n');
    ASSERT_GE(lines.size(), 128);

    // One record of 8 bytes at 0x10000060: a run-reverse speed of 5000 among zeros. The entry
    // takes the speed and keeps every other value; the page shows it, and Write is off
    // saying why.
    const QString sOne = appFile("one.mot");
    writeFile(sOne, s3Record(0x10000060, QByteArray::fromHex("0000000000001388")));
    EXPECT_EQ(pressFileButton("Read Smot", sOne),
              text("DCT_MOT_TOOL_CONFIGURATION_READ_FROM_PERCENT1").arg(QDir::toNativeSeparators(sOne)));
    EXPECT_EQ(stored(), withFields(sEntry, [](OvikTool& t) { t.Run_reverse_speed_value = 5000; }));
    auto* pFrame = window->findChild<ToolConfigurationWidget*>("wdgToolConfig");
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->findChild<QLineEdit*>("mylEdtRunReverseSpeed")->text(), "5000");
    EXPECT_FALSE(button("pBtnWrite")->isEnabled());
    EXPECT_TRUE(pFrame->getTool()->stateReason().contains("5000"))
        << pFrame->getTool()->stateReason().toStdString();

    // The export cut to its first 8 records (the configuration block): the entry is what it
    // was, and the Write leaves the tool as it was, comment and all.
    const QString sCut = appFile("cut.mot");
    writeFile(sCut, lines.mid(0, 8).join('\n') + '\n');
    EXPECT_EQ(pressFileButton("Read Smot", sCut),
              text("DCT_MOT_TOOL_CONFIGURATION_READ_FROM_PERCENT1").arg(QDir::toNativeSeparators(sCut)));
    EXPECT_EQ(stored(), sEntry);
    ASSERT_NO_FATAL_FAILURE(press("pBtnWrite"));
    EXPECT_EQ(docklink::configurationOf(memoryPath(), PlantedMemory::SIZE).toHex(), toolBefore.toHex());

    // A file whose accessory code no entry holds: nothing read, the box names the value.
    const QString sCode = appFile("code.mot");
    writeFile(sCode, s3Record(0x10000198 + 9, QByteArray(1, '\x03')));
    EXPECT_EQ(pressFileButton("Read Smot", sCode),
              text(ToolTransferWriteSmot::kReasonFileValueNoEntryHolds)
                  .arg(QDir::toNativeSeparators(sCode), text("DCT_MOT_TOOL_ACCESSORY") + " 3"));
    EXPECT_EQ(stored(), sEntry);
}
} // namespace read_smot_window
