#include "TransferWidget.h"
#include "DockWaitIndicator.h"
#include "DockedToolFixture.h"
#include "EnglishTexts.h"

#include "../Ovik_Tool/FakeDock.h"
#include "../Ovik_Tool/PlantedMemory.h"
#include "../widgets/MessageCapture.h"
#include "../widgets/ModalAnswer.h"
#include "../widgets/QtPrinters.h"
#include "../widgets/TempAppFolder.h"
#include "../wifi/BareNameOverExisting.h"
#include "../wifi/ModalAnswerer.h"
#include "AppFolder.h"
#include "FakeKNestConnection.h"
#include "MainWindow.h"
#include "OVikConfigApp.h"
#include "OvikTool.h"
#include "OvikUndoStack.h"
#include "PseudoTerminal.h"
#include "ScanComPorts.h"
#include "SelfHidingLabel.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "ToolListFixture.h"
#include "ToolTransfer.h"
#include "TransferSignalLog.h"
#include "myComboBox.h"
#include "myLabelDisplayInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
QString trPage(const char* sText)
{
    return QCoreApplication::translate("TransferWidget", sText);
}
QString trShared(const char* sText)
{
    return QCoreApplication::translate("QObject", sText);
}

// A transfer page as the main window places it; no main window is registered here.
class TransferPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SharedAppState::reset();
        MessageCapture capture;
        m_page = std::make_unique<TransferWidget>();
        m_page->setObjectName("wdgTransfert");
        m_constructionCritical = capture.texts(QtCriticalMsg);
    }
    void TearDown() override
    {
        m_page.reset();
        SharedAppState::reset();
        app()->toolConnectionStatusChanged(false);
    }

    static OVikConfigApp* app() { return OVikConfigApp::instance(); }
    template <typename T> T* child(const char* sName) const { return m_page->findChild<T*>(sName); }
    myComboBox* combo() const { return child<myComboBox>("cboCOMPort"); }
    QToolButton* readButton() const { return child<QToolButton>("pBtnRead"); }
    QToolButton* writeButton() const { return child<QToolButton>("pBtnWrite"); }
    myLabelDisplayInfo* label(const char* sName) const { return child<myLabelDisplayInfo>(sName); }
    QProgressBar* progress() const { return child<QProgressBar>("transferProgress"); }

    void deliverPorts(const QStringList& ports)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_page.get(), "onGetCOMPort", Q_ARG(QStringList, ports)));
    }
    QStringList undoTexts() const
    {
        QStringList texts;
        for (int i = 0; i < app()->getUndoStack()->count(); ++i)
        {
            texts << app()->getUndoStack()->command(i)->text();
        }
        return texts;
    }

    std::unique_ptr<TransferWidget> m_page;
    QStringList m_constructionCritical;
};
} // namespace

TEST_F(TransferPage, FormHoldsItsNamedWidgetsWithTheirTexts)
{
    // The two message lines wrap, and the page's height follows them.
    EXPECT_TRUE(label("lblWrongTool")->wordWrap());
    EXPECT_TRUE(label("lblTransferMessage")->wordWrap());
    EXPECT_EQ(m_page->maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_EQ(m_page->windowTitle(), trPage("Form"));
    auto* frame = child<QFrame>("frameContainer");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->property("frameType").toString(), trPage("Window"));
    ASSERT_NE(progress(), nullptr);
    EXPECT_EQ(child<QLabel>("lblCommunicatioPort")->text(), trPage("DCT_MOT_COMMUNICATION_PORT"));
    EXPECT_EQ(readButton()->text(), trPage("DCT_MOT_READ_FROM_TOOL"));
    EXPECT_EQ(writeButton()->text(), trPage("DCT_MOT_WRITE_TO_TOOL"));
    EXPECT_EQ(readButton()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_FALSE(readButton()->icon().isNull());
    EXPECT_FALSE(writeButton()->icon().isNull());
    EXPECT_EQ(label("lblWrongTool")->text(), trPage("DCT_MOT_ERROR"));
    EXPECT_EQ(label("lblWrongTool")->property("lblType").toString(), trPage("InfoFailedLabelText"));
    EXPECT_EQ(label("lblTransferMessage")->text(), trPage("TextLabel"));
    for (const char* sIcon : {"lblTransferDone", "lblTransferFailed"})
    {
        ASSERT_NE(label(sIcon), nullptr) << sIcon;
        EXPECT_FALSE(label(sIcon)->pixmap(Qt::ReturnByValue).isNull()) << sIcon;
    }

    // Right after construction: nothing shown, no port, Read alone enabled.
    EXPECT_TRUE(progress()->isHidden());
    for (const char* sName : {"lblTransferDone", "lblTransferFailed", "lblTransferMessage", "lblWrongTool"})
    {
        EXPECT_TRUE(label(sName)->isHidden()) << sName;
    }
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_TRUE(readButton()->isEnabled());
    EXPECT_FALSE(writeButton()->isEnabled());
}

TEST_F(TransferPage, WithoutMainWindowTheConstructionReportsAnAssertion)
{
    ASSERT_EQ(app()->mainWindow(), nullptr);
    ASSERT_EQ(m_constructionCritical.size(), 1);
    EXPECT_TRUE(m_constructionCritical[0].startsWith("Assert failed"))
        << m_constructionCritical[0].toStdString();
}

TEST_F(TransferPage, ButtonRuleNeedsAPortAndForWriteAValidSelectedTool)
{
    struct Case
    {
        bool valid;
        QString tool;
        QStringList ports;
        bool enable;
        bool write;
        bool read;
    };
    const Case cases[] = {
        {true, "T1", {"ttyUSB0"}, true, true, true},    {false, "T1", {"ttyUSB0"}, true, false, true},
        {true, "", {"ttyUSB0"}, true, false, true},     {true, "T1", {}, true, false, false},
        {true, "T1", {"ttyUSB0"}, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tool.toStdString() + (c.valid ? " valid" : " invalid") + (c.enable ? " on" : " off"));
        deliverPorts(c.ports);
        m_page->onToolStateChange(c.valid);
        m_page->onToolSelected(c.tool);
        m_page->setIHMEnable(c.enable);
        EXPECT_EQ(writeButton()->isEnabled(), c.write);
        EXPECT_EQ(readButton()->isEnabled(), c.read);
        EXPECT_EQ(combo()->isEnabled(), c.enable);
    }
}

TEST_F(TransferPage, ReadWithoutADockPortSaysSoAndTouchesNoPort)
{
    // A first start with an empty database and no dock: the first look for ports found
    // none, Read is on.
    QTranslator english;
    ASSERT_TRUE(english.load(OVIK_BIN_DIR "/translations/en-US.qm"));
    QCoreApplication::installTranslator(&english);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_page.get(), "onDockPortsListed"));
    ASSERT_TRUE(combo()->currentText().isEmpty());
    ASSERT_TRUE(readButton()->isEnabled());
    QSignalSpy log(m_page.get(), &TransferWidget::sg_displayInfoLog);
    app()->createSerialPort("ttyUntouched");
    QSerialPort* pPortBefore = app()->getSerialPort();

    QTest::mouseClick(readButton(), Qt::LeftButton);
    QCoreApplication::removeTranslator(&english);

    EXPECT_FALSE(label("lblWrongTool")->isHidden());
    EXPECT_EQ(
        label("lblWrongTool")->text(),
        "No dock found: plug in the dock (on Debian, your user must be in the dialout group to use it).");
    EXPECT_TRUE(progress()->isHidden());
    ASSERT_EQ(log.count(), 1);
    EXPECT_EQ(log[0][0].toString(), "TransferWidget::noDockPort : No dock port found");
    // nothing was opened or made for the port
    EXPECT_EQ(app()->getSerialPort(), pPortBefore);
    EXPECT_EQ(app()->getKNestConnection(), nullptr);
    // the next Read tries again
    EXPECT_TRUE(readButton()->isEnabled());
}

TEST_F(TransferPage, SelectedToolAndPortMakeTheConnectionStatus)
{
    m_page->onToolSelected("T1");
    EXPECT_FALSE(app()->isToolConnected());
    deliverPorts({"ttyUSB0"});
    EXPECT_TRUE(app()->isToolConnected());
    m_page->onToolSelected("");
    EXPECT_FALSE(app()->isToolConnected());
}

TEST_F(TransferPage, PortListRefillKeepsThePreviousChoice)
{
    QSignalSpy portSet(m_page.get(), &TransferWidget::sg_comPortSet);

    // The first list selects its first entry without a command.
    deliverPorts({"ttyUSB0", "ttyUSB1"});
    EXPECT_EQ(combo()->currentText(), "ttyUSB0");
    EXPECT_TRUE(undoTexts().isEmpty());
    ASSERT_EQ(portSet.count(), 1);
    EXPECT_EQ(portSet.takeFirst()[0].toString(), "ttyUSB0");

    // The user picks the second port: one command from the first port.
    combo()->setCurrentIndex(1);
    EXPECT_EQ(undoTexts(), QStringList{"Port ttyUSB1 selected"});
    ASSERT_EQ(portSet.count(), 1);
    EXPECT_EQ(portSet.takeFirst()[0].toString(), "ttyUSB1");

    // The chosen port moved: selected again, recorded from the new first entry.
    deliverPorts({"ttyUSB1", "ttyUSB2", "ttyUSB0"});
    deliverPorts({"ttyUSB2", "ttyUSB1"});
    EXPECT_EQ(combo()->currentText(), "ttyUSB1");
    ASSERT_EQ(app()->getUndoStack()->count(), 2);
    auto* pMoved = dynamic_cast<const CmdUndoOvikConfigChangePort*>(app()->getUndoStack()->command(1));
    ASSERT_NE(pMoved, nullptr);
    EXPECT_EQ(pMoved->getPreviousPort(), "ttyUSB2");
    EXPECT_EQ(pMoved->getNewPort(), "ttyUSB1");
    EXPECT_EQ(pMoved->getWidgetName(), "wdgTransfert");
    EXPECT_EQ(portSet.last()[0].toString(), "ttyUSB1");

    // The chosen port is gone: nothing selected, the first entry is announced.
    portSet.clear();
    deliverPorts({"ttyUSB3"});
    EXPECT_EQ(combo()->currentIndex(), -1);
    EXPECT_TRUE(readButton()->isEnabled());
    ASSERT_EQ(portSet.count(), 1);
    EXPECT_EQ(portSet[0][0].toString(), "ttyUSB3");
    EXPECT_EQ(app()->getUndoStack()->count(), 2);
}

TEST_F(TransferPage, EmptyPortListDisablesBothButtonsEvenDuringATransfer)
{
    m_page->onToolSelected("T1");
    deliverPorts({"ttyUSB0"});
    ASSERT_TRUE(app()->isToolConnected());
    QSignalSpy portSet(m_page.get(), &TransferWidget::sg_comPortSet);

    deliverPorts({});
    EXPECT_FALSE(readButton()->isEnabled());
    EXPECT_FALSE(writeButton()->isEnabled());
    EXPECT_FALSE(app()->isToolConnected());
    ASSERT_EQ(portSet.count(), 1);
    EXPECT_EQ(portSet[0][0].toString(), "");

    // A changed list re-enables the buttons although the main window disabled the page.
    m_page->setIHMEnable(false);
    deliverPorts({"ttyUSB1"});
    EXPECT_TRUE(readButton()->isEnabled());
    EXPECT_TRUE(writeButton()->isEnabled());
}

TEST_F(TransferPage, UndoOfAPortChangeShowsThePreviousPortOnly)
{
    deliverPorts({"ttyUSB0", "ttyUSB1", "ttyUSB2"});
    combo()->setCurrentIndex(2);
    ASSERT_EQ(app()->getUndoStack()->count(), 1);
    QSignalSpy portSet(m_page.get(), &TransferWidget::sg_comPortSet);

    app()->onUndo();
    EXPECT_EQ(combo()->currentText(), "ttyUSB0");
    EXPECT_EQ(portSet.count(), 0);
    EXPECT_EQ(app()->getUndoStack()->count(), 1);

    // The page's current port still holds the undone choice.
    combo()->setCurrentIndex(1);
    auto* pNext = dynamic_cast<const CmdUndoOvikConfigChangePort*>(
        app()->getUndoStack()->command(app()->getUndoStack()->count() - 1));
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(pNext->getPreviousPort(), "ttyUSB2");
    EXPECT_EQ(pNext->getNewPort(), "ttyUSB1");
}

TEST_F(TransferPage, UndoCommandsOfOtherKindsOrPortsChangeNothing)
{
    deliverPorts({"ttyUSB0", "ttyUSB1"});
    combo()->setCurrentIndex(1);

    MessageCapture capture;
    m_page->onUpdateWidget(QSharedPointer<CmdUndoOvikConfig>(), CmdUndoOvikConfig::UNDO_VALUE);
    EXPECT_TRUE(capture.texts(QtCriticalMsg).isEmpty());

    QSharedPointer<CmdUndoOvikConfig> other(new CmdUndoOvikConfigDeleteTool("wdgTransfert"));
    m_page->onUpdateWidget(other, CmdUndoOvikConfig::UNDO_VALUE);
    ASSERT_EQ(capture.texts(QtCriticalMsg).size(), 1);
    EXPECT_TRUE(capture.texts(QtCriticalMsg)[0].startsWith("Assert failed"));

    auto* pGone = new CmdUndoOvikConfigChangePort("wdgTransfert");
    pGone->setValue("ttyUSB9", "ttyUSB1");
    m_page->onUpdateWidget(QSharedPointer<CmdUndoOvikConfig>(pGone), CmdUndoOvikConfig::UNDO_VALUE);
    EXPECT_EQ(combo()->currentText(), "ttyUSB1");
}

TEST_F(TransferPage, OutcomesShowTheirIconAndTextAndEndThePhase)
{
    struct Case
    {
        const char* slot;
        const char* shownIcon; // null: neither icon
        const char* message;   // null: message line hidden
        const char* wrongTool; // null: wrong-tool line hidden
        bool hidesWarning;
        const char* log;
    };
    const Case cases[] = {
        {"transferOK", "lblTransferDone", "DCT_MOT_TRANSFER_DONE", nullptr, true,
         "TransferWidget::transferOK : transfer success"},
        {"transferNOK", "lblTransferFailed", "DCT_MOT_TRANSFER_FAILED", nullptr, true,
         "TransferWidget::transferNOK : transfer Error!"},
        {"toolCompatibilityError", nullptr, nullptr, "DCT_MOT_ERROR_FORBIDDEN_TOOL_TYPE_DIFFERENT", true,
         "TransferWidget::toolCompatibilityError : connected tool has not same type"},
        {"toolTypeError", nullptr, nullptr, "DCT_MOT_ERROR_TOOL_TYPE_INVALID", true,
         "TransferWidget::toolTypeError : invalid tool type"},
        {"toolConfigurationCorrupted", nullptr, nullptr, "DCT_MOT_ERROR_TOOL_CONFIGURATION_CORRUPTED", true,
         "TransferWidget::toolConfigurationCorrupted : the table is corrupted"},
        {"noToolConnected", nullptr, nullptr, "DCT_MOT_ERROR_NO_TOOL_CONNECTED", true,
         "TransferWidget::noToolConnected : No tool connected"},
        {"portAlreadyUsed", nullptr, nullptr, "DCT_MOT_PORT_ALREADY_USED", true,
         "TransferWidget::portAlreadyUsed : The port selected is already in use"},
        {"cancelTransfer", nullptr, nullptr, nullptr, true, nullptr},
    };
    // Shown, as in the window: the strip's lines come and go.
    m_page->show();
    for (const bool bToolSelected : {true, false})
    {
        m_page->onToolSelected(bToolSelected ? "T1" : "");
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.slot) + (bToolSelected ? " with tool" : " without tool"));
            m_page->initConnection();
            ASSERT_FALSE(progress()->isHidden());
            ASSERT_FALSE(label("lblTransferMessage")->isHidden());
            QSignalSpy finalState(m_page.get(), &TransferWidget::sg_finalState);
            QSignalSpy hideWarning(m_page.get(), &TransferWidget::sg_hideInfoWarning);
            QSignalSpy warning(m_page.get(), &TransferWidget::sg_displayInfoWarning);
            QSignalSpy log(m_page.get(), &TransferWidget::sg_displayInfoLog);

            ASSERT_TRUE(QMetaObject::invokeMethod(m_page.get(), c.slot));
            EXPECT_TRUE(progress()->isHidden());
            for (const char* sIcon : {"lblTransferDone", "lblTransferFailed"})
            {
                const bool bShown = c.shownIcon != nullptr && QByteArray(c.shownIcon) == sIcon;
                EXPECT_EQ(label(sIcon)->isHidden(), !bShown) << sIcon;
                if (bShown)
                {
                    EXPECT_FALSE(label(sIcon)->pixmap(Qt::ReturnByValue).isNull());
                }
            }
            EXPECT_EQ(label("lblTransferMessage")->isHidden(), c.message == nullptr);
            if (c.message != nullptr)
            {
                EXPECT_EQ(label("lblTransferMessage")->text(), trShared(c.message));
            }
            EXPECT_EQ(label("lblWrongTool")->isHidden(), c.wrongTool == nullptr);
            if (c.wrongTool != nullptr)
            {
                EXPECT_EQ(label("lblWrongTool")->text(), trShared(c.wrongTool));
                // In one place at a time: the strip's line for its 4 s, then the warning
                // line, which keeps it.
                EXPECT_EQ(warning.count(), 0);
                label("lblWrongTool")->hideDisplay();
                ASSERT_EQ(warning.count(), 1);
                EXPECT_EQ(warning[0][0].toString(), trShared(c.wrongTool));
                EXPECT_EQ(warning[0][1].toInt(), 0);
            }
            EXPECT_EQ(finalState.count(), bToolSelected ? 1 : 0);
            EXPECT_EQ(hideWarning.count(), c.hidesWarning ? 1 : 0);
            ASSERT_EQ(log.count(), c.log != nullptr ? 1 : 0);
            if (c.log != nullptr)
            {
                EXPECT_EQ(log[0][0].toString(), c.log);
            }
        }
    }
}

// A failure whose transfer gave its cause shows that cause in place of the plain text,
// once: in the main window's warning line, which keeps it; the strip shows the failure
// icon. The next transfer starts without it.
TEST_F(TransferPage, AFailureShowsTheCauseItsTransferGave)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    m_page->onToolSelected("T1");
    for (const char* sId :
         {ToolTransfer::kReasonUnreliableTool, ToolTransfer::kReasonConfigurationOnly,
          ToolTransfer::kReasonLastWriteUnfinished, ToolTransfer::kReasonZoneCut,
          ToolTransfer::kReasonWholeWriteFirst, ToolTransfer::kReasonReadAfterUnfinishedWrite})
    {
        SCOPED_TRACE(sId);
        ASSERT_FALSE(trShared(sId).startsWith("DCT_MOT_"));
        QSignalSpy warning(m_page.get(), &TransferWidget::sg_displayInfoWarning);
        m_page->initConnection();
        m_page->setFailureReason(sId);
        m_page->transferNOK();
        EXPECT_FALSE(label("lblTransferFailed")->isHidden());
        EXPECT_TRUE(label("lblTransferMessage")->isHidden());
        ASSERT_EQ(warning.count(), 1);
        EXPECT_EQ(warning[0][0].toString(), trShared(sId));
    }
    // A cause with the folder it names.
    QSignalSpy warning(m_page.get(), &TransferWidget::sg_displayInfoWarning);
    m_page->initConnection();
    m_page->setFailureReason(ToolTransfer::kReasonMarkNotStored, {"/home/user/.local/share/O-Vik Config"});
    m_page->transferNOK();
    ASSERT_EQ(warning.count(), 1);
    EXPECT_EQ(warning[0][0].toString(),
              trShared(ToolTransfer::kReasonMarkNotStored).arg("/home/user/.local/share/O-Vik Config"));
    EXPECT_FALSE(warning[0][0].toString().contains("%1"));
    // A cause left from a transfer that succeeded after all, or from an earlier one, is not shown.
    m_page->initConnection();
    m_page->setFailureReason(ToolTransfer::kReasonUnreliableTool);
    m_page->transferOK();
    m_page->initConnection();
    m_page->transferNOK();
    EXPECT_FALSE(label("lblTransferMessage")->isHidden());
    EXPECT_EQ(label("lblTransferMessage")->text(), trShared("DCT_MOT_TRANSFER_FAILED"));
}

TEST_F(TransferPage, StepsKeepTheirMessageAndTheProgressFollowsTheRange)
{
    QSignalSpy log(m_page.get(), &TransferWidget::sg_displayInfoLog);
    m_page->initConnection();
    EXPECT_EQ(progress()->maximum(), 0);
    EXPECT_EQ(label("lblTransferMessage")->text(), trShared("DCT_MOT_CONNECTION_TO_TOOL"));
    m_page->startTransferRead();
    EXPECT_EQ(label("lblTransferMessage")->text(), trShared("DCT_MOT_TRANSFER_FROM_TOOL"));
    m_page->transferRange(3, 10);
    EXPECT_EQ(progress()->maximum(), 10);
    EXPECT_EQ(progress()->value(), 3);
    m_page->startTransferWrite();
    EXPECT_EQ(label("lblTransferMessage")->text(), trShared("DCT_MOT_TRANSFER_TO_TOOL"));
    EXPECT_FALSE(progress()->isHidden());
    EXPECT_TRUE(label("lblWrongTool")->isHidden());
    ASSERT_EQ(log.count(), 3);
    EXPECT_EQ(log[0][0].toString(), "TransferWidget::initConnection : initialization of the connection");
    EXPECT_EQ(log[2][0].toString(), "TransferWidget::startTransfer : transfer start");
}

TEST_F(TransferPage, SuccessHidesAfterTheShortDelayAndFailureAfterTheLongOne)
{
    // Success: the done icon and its message, each for the short delay.
    m_page->transferOK();
    EXPECT_EQ(label("lblTransferMessage")->text(), trShared("DCT_MOT_TRANSFER_DONE"));
    EXPECT_TRUE(label("lblTransferFailed")->isHidden());
    expectHidesAfter(label("lblTransferDone"), 1500);
    expectHidesAfter(label("lblTransferMessage"), 1500);

    // Failure without a cause: the failure icon and its message, each for the long one.
    m_page->transferNOK();
    EXPECT_EQ(label("lblTransferMessage")->text(), trShared("DCT_MOT_TRANSFER_FAILED"));
    EXPECT_TRUE(label("lblTransferDone")->isHidden());
    expectHidesAfter(label("lblTransferFailed"), 4000);
    expectHidesAfter(label("lblTransferMessage"), 4000);
}

TEST_F(TransferPage, WarningsAskTheMainWindowAndLeaveThePageAlone)
{
    QSignalSpy warning(m_page.get(), &TransferWidget::sg_displayInfoWarning);
    QSignalSpy log(m_page.get(), &TransferWidget::sg_displayInfoLog);
    m_page->toolSerialNumberIncompatible();
    m_page->toolIdentifierIncompatible();
    ASSERT_EQ(warning.count(), 2);
    // What happened, what it means and what the user does next.
    EXPECT_EQ(warning[0][0].toString(),
              trPage("DCT_MOT_WARNING") + " : " + trPage("DCT_MOT_ERROR_TOOL_SERIAL_NUMBER_DIFFERENT") + ". " +
                  QCoreApplication::translate("QObject", "DCT_MOT_ENTRY_NOW_HOLDS_THIS_TOOLS_SERIAL_NUMBER_PERCENT1")
                      .arg(QString()));
    EXPECT_EQ(warning[0][1].toInt(), 0);
    EXPECT_EQ(warning[1][0].toString(),
              trPage("DCT_MOT_INFORMATION") + " : " + trPage("DCT_MOT_ERROR_TOOL_IDENTIFIER_ICOMPATIBLE"));
    EXPECT_EQ(warning[1][1].toInt(), 2);
    ASSERT_EQ(log.count(), 2);
    EXPECT_EQ(log[0][0].toString(),
              "TransferWidget::toolSerialNumberIncompatible : the tool serial number is not compatible");
    EXPECT_TRUE(label("lblWrongTool")->isHidden());
}

TEST_F(TransferPage, LanguageChangePutsTheFormTextsBackWithoutChangingVisibility)
{
    m_page->noToolConnected();
    m_page->initConnection();
    ASSERT_NE(label("lblTransferMessage")->text(), trPage("TextLabel"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_page.get(), &change);
    EXPECT_EQ(label("lblTransferMessage")->text(), trPage("TextLabel"));
    EXPECT_EQ(label("lblWrongTool")->text(), trPage("DCT_MOT_ERROR"));
    EXPECT_FALSE(label("lblTransferMessage")->isHidden());
    EXPECT_TRUE(label("lblWrongTool")->isHidden());
}

TEST_F(TransferPage, BlobReadGoesOutForTheSelectedTool)
{
    QSignalSpy read(m_page.get(), &TransferWidget::sg_ToolRead);
    m_page->onToolSelected("T7");
    m_page->toolBlobRead("<doc/>");
    ASSERT_EQ(read.count(), 1);
    EXPECT_EQ(read[0][0].toString(), "T7");
    EXPECT_EQ(read[0][1].toString(), "<doc/>");

    // A tool type reaches the main window only from an identification.
    QSignalSpy discovered(m_page.get(), &TransferWidget::sg_newToolDiscovered);
    m_page->toolTypeDiscovered("OVK-S 2.5 - 95 100 010 37");
    EXPECT_EQ(discovered.count(), 0);
}

namespace
{
// The page over a stored tool "T1" and a docked tool served by the fake dock connection
// on a pseudo-terminal port. The main window's part after an identification is stood in
// by queueing initRead (or cancelTransfer) on sg_newToolDiscovered.
class TransferPageDock : public DockedToolFixture
{
protected:
    void SetUp() override
    {
        DockedToolFixture::SetUp();
        QByteArray memory = PlantedMemory::generation3();
        memory[0x69] = 0x0A;
        plantMemory(memory);

        OvikTool tool;
        tool.initDefault(kType0A);
        tool.Tool_identifier = "T1";
        tool.Tool_type = kType0A;
        storeTool(tool);

        page = std::make_unique<TransferWidget>();
        page->setObjectName("wdgTransfert");
        ASSERT_TRUE(
            QMetaObject::invokeMethod(page.get(), "onGetCOMPort", Q_ARG(QStringList, {pty.slavePath()})));
        page->onToolSelected("T1");
    }
    void TearDown() override
    {
        page.reset();
        // The transfer objects' deferred deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app()->toolConnectionStatusChanged(false);
        DockedToolFixture::TearDown();
    }

    // What the main window does once it has settled the tool entry.
    void answerDiscoveryWith(void (TransferWidget::*pNext)())
    {
        QObject::connect(page.get(), &TransferWidget::sg_newToolDiscovered, page.get(),
                         [this, pNext]
                         {
                             if (bAnswerDiscovery)
                             {
                                 QTimer::singleShot(0, page.get(), pNext);
                             }
                         });
    }
    myLabelDisplayInfo* label(const char* sName) const { return page->findChild<myLabelDisplayInfo*>(sName); }
    QToolButton* readButton() const { return page->findChild<QToolButton*>("pBtnRead"); }

    std::unique_ptr<TransferWidget> page;
    bool bAnswerDiscovery = true;
};
} // namespace

TEST_F(TransferPageDock, ReadIdentifiesTheToolFirstThenReadsItIntoTheSelectedTool)
{
    answerDiscoveryWith(&TransferWidget::initRead);
    QSignalSpy discovered(page.get(), &TransferWidget::sg_newToolDiscovered);
    QSignalSpy startReading(page.get(), &TransferWidget::sg_startReading);
    QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
    QSignalSpy toolRead(page.get(), &TransferWidget::sg_ToolRead);
    QSignalSpy version(page.get(), &TransferWidget::sg_toolVersionRead);
    QSignalSpy radio(page.get(), &TransferWidget::sg_wifiCardEnabled);

    QTest::mouseClick(readButton(), Qt::LeftButton);
    // The identification alone starts nothing on the main window's side.
    EXPECT_EQ(startReading.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000));

    ASSERT_EQ(discovered.count(), 1);
    EXPECT_EQ(discovered[0][0].toString(), kType0A);
    EXPECT_EQ(startReading.count(), 1);
    EXPECT_EQ(installer.created, 2);
    EXPECT_EQ(version.count(), 1);
    EXPECT_EQ(radio.count(), 1);
    ASSERT_EQ(toolRead.count(), 1);
    EXPECT_EQ(toolRead[0][0].toString(), "T1");
    OvikTool read;
    ASSERT_TRUE(read.unserialize(toolRead[0][1].toString()));
    EXPECT_EQ(read.Tool_identifier, "T1");
    EXPECT_EQ(read.Tool_serial_number, discovered[0][1].toString());

    EXPECT_FALSE(label("lblTransferDone")->isHidden());
    EXPECT_EQ(label("lblTransferMessage")->text(), trShared("DCT_MOT_TRANSFER_DONE"));
    EXPECT_TRUE(page->findChild<QProgressBar*>("transferProgress")->isHidden());

    // The phase is over: the next Read identifies again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bAnswerDiscovery = false;
    page->initRead();
    ASSERT_TRUE(QTest::qWaitFor([&] { return discovered.count() == 2; }, 20000));
    EXPECT_EQ(startReading.count(), 1);
}

TEST_F(TransferPageDock, CancelAfterIdentificationEndsThePhaseWithoutARead)
{
    answerDiscoveryWith(&TransferWidget::cancelTransfer);
    QSignalSpy startReading(page.get(), &TransferWidget::sg_startReading);
    QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
    QSignalSpy hideWarning(page.get(), &TransferWidget::sg_hideInfoWarning);

    page->initRead();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000));
    EXPECT_EQ(startReading.count(), 0);
    // The former reason goes at the start, and the phase ends with the line hidden.
    EXPECT_EQ(hideWarning.count(), 2);
    EXPECT_EQ(installer.created, 1);
    // The identification's connection goes with the cancel.
    EXPECT_EQ(app()->getKNestConnection(), nullptr);
    for (const char* sName : {"lblTransferDone", "lblTransferFailed", "lblTransferMessage", "lblWrongTool"})
    {
        EXPECT_TRUE(label(sName)->isHidden()) << sName;
    }
}

// A refill of the port list while a transfer runs leaves Read and Write off; a discovery
// that the main window ends without an entry (cancelTransfer) ends the transfer, so the
// strip's actions are on again and the next Read identifies afresh.
TEST_F(TransferPageDock, ARefillDuringATransferKeepsItsActionsOffAndACancelEndsIt)
{
    auto* writeButton = page->findChild<QToolButton*>("pBtnWrite");
    const QStringList refill{pty.slavePath(), "ttyRefill0"};
    QSignalSpy discovered(page.get(), &TransferWidget::sg_newToolDiscovered);
    QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
    ASSERT_TRUE(readButton()->isEnabled() && writeButton->isEnabled());

    // The identification, that nothing answers yet.
    QTest::mouseClick(readButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return discovered.count() == 1; }, 20000));
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onGetCOMPort", Q_ARG(QStringList, refill)));
    EXPECT_FALSE(readButton()->isEnabled());
    EXPECT_FALSE(writeButton->isEnabled());
    QTest::mouseClick(readButton(), Qt::LeftButton);
    EXPECT_EQ(discovered.count(), 1);

    page->cancelTransfer();
    EXPECT_EQ(finalState.count(), 1);
    EXPECT_TRUE(writeButton->isEnabled());
    ASSERT_TRUE(readButton()->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(readButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return discovered.count() == 2; }, 20000));
    page->cancelTransfer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A Write, its list refilled at its first write request.
    QStringList onDuringWrite;
    bool bRefilled = false;
    dock.onRequest = [&](const FakeDock::Request& request)
    {
        if (request.kind != FakeDock::WRITE || bRefilled)
        {
            return;
        }
        bRefilled = true;
        const auto refillAndLook = [&]
        {
            QMetaObject::invokeMethod(page.get(), "onGetCOMPort", Q_ARG(QStringList, refill));
            for (QToolButton* pButton : {readButton(), writeButton})
            {
                if (pButton->isEnabled())
                    onDuringWrite << pButton->objectName();
            }
        };
        if (QThread::currentThread() == page->thread())
            refillAndLook();
        else
            QMetaObject::invokeMethod(page.get(), refillAndLook, Qt::BlockingQueuedConnection);
    };
    ASSERT_TRUE(writeButton->isEnabled());
    QTest::mouseClick(writeButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() == 3; }, 20000));
    dock.onRequest = nullptr;
    EXPECT_TRUE(bRefilled);
    EXPECT_TRUE(onDuringWrite.isEmpty()) << onDuringWrite.join(", ").toStdString();
    EXPECT_FALSE(label("lblTransferDone")->isHidden());
    EXPECT_TRUE(readButton()->isEnabled());
    EXPECT_TRUE(writeButton->isEnabled());
}

// A transfer that ends while the main window keeps the strip off (its Read started by the
// window, say) leaves the strip's actions off until the window turns it on again.
TEST_F(TransferPageDock, ATransferThatEndsWhileTheStripIsOffLeavesItsActionsOff)
{
    QSettings* pFile = Settings::Instance()->getQSettings();
    pFile->setValue("Transfer/File_exports", "true");
    Settings::Instance()->load();
    page = std::make_unique<TransferWidget>();
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onGetCOMPort", Q_ARG(QStringList, {pty.slavePath()})));
    page->onToolSelected("T1");
    pFile->remove("Transfer/File_exports");
    Settings::Instance()->load();
    installer.script.iStatusOnStart = 5; // no tool: the identification is refused
    QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
    const auto enabledActions = [this]
    {
        QStringList on;
        for (QAbstractButton* pButton : page->findChildren<QAbstractButton*>())
        {
            if (pButton->isEnabled())
                on << pButton->text();
        }
        return on;
    };
    ASSERT_EQ(enabledActions().size(), 5);

    page->setIHMEnable(false);
    page->initRead();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000));
    EXPECT_EQ(label("lblWrongTool")->text(), trShared("DCT_MOT_ERROR_NO_TOOL_CONNECTED"));
    EXPECT_EQ(enabledActions(), QStringList()) << enabledActions().join(", ").toStdString();
    page->setIHMEnable(true);
    EXPECT_EQ(enabledActions().size(), 5) << enabledActions().join(", ").toStdString();
}

// An identification that finds no tool, or a tool whose type code no tool type has,
// tells the user and ends the phase.
TEST_F(TransferPageDock, IdentificationWithoutAKnownToolShowsItAndEndsThePhase)
{
    const struct
    {
        const char* pcCase;
        int iStatus;
        quint8 ucTypeCode;
        const char* pcText;
    } cases[] = {
        {"no tool", 5, 0x0A, "DCT_MOT_ERROR_NO_TOOL_CONNECTED"},
        {"unknown type code", 1, 0xC3, "DCT_MOT_ERROR_TOOL_TYPE_INVALID"},
    };
    for (const auto& c : cases)
    {
        installer.script.iStatusOnStart = c.iStatus;
        QByteArray memory = PlantedMemory::generation3();
        memory[0x69] = static_cast<char>(c.ucTypeCode);
        plantMemory(memory);
        QSignalSpy discovered(page.get(), &TransferWidget::sg_newToolDiscovered);
        QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);

        page->initRead();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000)) << c.pcCase;
        EXPECT_EQ(discovered.count(), 0) << c.pcCase;
        EXPECT_FALSE(label("lblWrongTool")->isHidden()) << c.pcCase;
        EXPECT_EQ(label("lblWrongTool")->text(), trShared(c.pcText)) << c.pcCase;
        // No read follows: the identification's connection goes with the outcome.
        EXPECT_EQ(app()->getKNestConnection(), nullptr) << c.pcCase;
    }
}

TEST_F(TransferPageDock, WriteButtonWritesTheSelectedToolAndHandsTheDocumentBack)
{
    QSignalSpy startWriting(page.get(), &TransferWidget::sg_startWriting);
    QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
    QSignalSpy toolRead(page.get(), &TransferWidget::sg_ToolRead);
    auto* writeButton = page->findChild<QToolButton*>("pBtnWrite");
    ASSERT_TRUE(writeButton->isEnabled());

    QTest::mouseClick(writeButton, Qt::LeftButton);
    EXPECT_EQ(startWriting.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000));
    EXPECT_FALSE(label("lblTransferDone")->isHidden());
    ASSERT_EQ(toolRead.count(), 1);
    EXPECT_EQ(toolRead[0][0].toString(), "T1");
    OvikTool written;
    EXPECT_TRUE(written.unserialize(toolRead[0][1].toString()));
    EXPECT_EQ(installer.created, 1);
}

TEST_F(TransferPageDock, APortListEmptiedBetweenIdentificationAndReadLeavesTheReadAtTheIdentifiedDock)
{
    // A port scan lists no port once the tool is identified, before the main window's
    // queued Read: the read goes to the dock the identification found, not to no port.
    bool bPortGone = true;
    QObject::connect(page.get(), &TransferWidget::sg_newToolDiscovered, page.get(),
                     [&]
                     {
                         if (bPortGone)
                         {
                             ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onGetCOMPort",
                                                                   Q_ARG(QStringList, QStringList())));
                         }
                         QTimer::singleShot(0, page.get(), &TransferWidget::initRead);
                     });
    QSignalSpy startReading(page.get(), &TransferWidget::sg_startReading);
    QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
    QSignalSpy toolRead(page.get(), &TransferWidget::sg_ToolRead);
    GuiThreadLog lines;

    page->initRead();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000));
    EXPECT_EQ(startReading.count(), 1);
    ASSERT_EQ(toolRead.count(), 1);
    EXPECT_EQ(toolRead[0][0].toString(), "T1");
    EXPECT_FALSE(label("lblTransferDone")->isHidden());
    EXPECT_FALSE(lines.has(QtCriticalMsg, "Assert failed"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lines.has(QtDebugMsg, "ToolTransferRead::~ToolTransferRead()"));

    // The port listed again: the next Read identifies and reads again.
    bPortGone = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onGetCOMPort", Q_ARG(QStringList, {pty.slavePath()})));
    ASSERT_TRUE(readButton()->isEnabled());
    QTest::mouseClick(readButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 1; }, 20000));
    EXPECT_EQ(startReading.count(), 2);
    ASSERT_EQ(toolRead.count(), 2);
    EXPECT_EQ(toolRead[1][0].toString(), "T1");
    EXPECT_FALSE(label("lblTransferDone")->isHidden());
}

// A Read or a Write that starts takes the former failure's reason off the main window's
// warning line, though it ends in a rejection that shows none of its own there.
TEST_F(TransferPageDock, ATransferThatStartsClearsTheFormerReason)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    const QString sFormer = trShared(ToolTransfer::kReasonWholeWriteFirst);
    QString sShown;
    page->show();
    QObject::connect(page.get(), &TransferWidget::sg_displayInfoWarning,
                     [&sShown](const QString& sText, int) { sShown = sText; });
    QObject::connect(page.get(), &TransferWidget::sg_hideInfoWarning, [&sShown] { sShown.clear(); });
    // A port of that name cannot be opened: each start is refused, and the Read with none
    // chosen says there is no dock.
    const QString sNoSuchPort = m_appDir.path() + "/no-such-port";
    const auto choosePort = [this](const QString& sPort)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onGetCOMPort", Q_ARG(QStringList, QStringList())));
        ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onGetCOMPort", Q_ARG(QStringList, {sPort})));
    };
    const struct
    {
        const char* name;
        std::function<void()> start;
        const char* rejection;
    } starts[] = {
        {"Read", [this] { QTest::mouseClick(readButton(), Qt::LeftButton); }, "DCT_MOT_PORT_ALREADY_USED"},
        {"Write", [this] { QTest::mouseClick(page->findChild<QToolButton*>("pBtnWrite"), Qt::LeftButton); },
         "DCT_MOT_PORT_ALREADY_USED"},
        {"Set comment", [this] { page->initWrite(TRANSFER_COMMENT, QByteArray(50, 'c')); },
         "DCT_MOT_PORT_ALREADY_USED"},
        {"Read without a chosen port",
         [&]
         {
             // The former choice is gone from the list: none is chosen.
             ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onGetCOMPort",
                                                   Q_ARG(QStringList, {sNoSuchPort + "2"})));
             QTest::mouseClick(readButton(), Qt::LeftButton);
         },
         "DCT_MOT_NO_DOCK_PORT_FOUND"},
    };
    for (const auto& start : starts)
    {
        SCOPED_TRACE(start.name);
        choosePort(sNoSuchPort);
        page->initConnection();
        page->setFailureReason(ToolTransfer::kReasonWholeWriteFirst);
        page->transferNOK();
        ASSERT_EQ(sShown, sFormer);
        QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
        start.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000));
        EXPECT_EQ(label("lblWrongTool")->text(), trShared(start.rejection));
        // The former reason went; the rejection's own takes its place once the strip's
        // line goes.
        EXPECT_EQ(sShown, QString());
        label("lblWrongTool")->hideDisplay();
        EXPECT_EQ(sShown, trShared(start.rejection));
    }
}

// Right after the start the ports are not listed yet: a Read says it is looking for the
// dock, and once the first scan is done it reads, or says that there is no dock.
TEST_F(TransferPageDock, ReadBeforeTheFirstPortListWaitsForItThenReadsOrSaysThereIsNoDock)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    const int iPeriod = ScanComPorts::pollPeriod();
    // No scan but the one the case asks for.
    ScanComPorts::setPollPeriod(600000);
    const QByteArray ports = qgetenv("OVIKCONFIG_DOCK_PORTS");
    const struct
    {
        const char* name;
        QString port;
    } cases[] = {{"no dock", QString()}, {"a dock", pty.slavePath()}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        qputenv("OVIKCONFIG_DOCK_PORTS", c.port.toLocal8Bit());
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        page = std::make_unique<TransferWidget>();
        page->resize(1180, 90);
        page->show();
        QSignalSpy discovered(page.get(), &TransferWidget::sg_newToolDiscovered);
        ASSERT_TRUE(readButton()->isEnabled());
        QTest::mouseClick(readButton(), Qt::LeftButton);
        QTest::mouseClick(readButton(), Qt::LeftButton);
        myLabelDisplayInfo* pMessage = label("lblTransferMessage");
        EXPECT_TRUE(pMessage->isVisible());
        EXPECT_EQ(pMessage->text(), "Looking for the dock: the Read starts once it is found.");
        EXPECT_TRUE(page->rect().contains(QRect(pMessage->mapTo(page.get(), QPoint()), pMessage->size())))
            << pMessage->width() << "x" << pMessage->height();
        EXPECT_FALSE(label("lblWrongTool")->isVisible());
        EXPECT_EQ(installer.created, 0);

        ScanComPorts::scanAllNow();
        if (c.port.isEmpty())
        {
            ASSERT_TRUE(QTest::qWaitFor([&] { return label("lblWrongTool")->isVisible(); }, 20000));
            EXPECT_EQ(label("lblWrongTool")->text(), trShared("DCT_MOT_NO_DOCK_PORT_FOUND"));
            EXPECT_EQ(installer.created, 0);
        }
        else
        {
            // One Read for the two clicks.
            ASSERT_TRUE(QTest::qWaitFor([&] { return discovered.count() > 0; }, 20000));
            EXPECT_EQ(discovered[0][0].toString(), kType0A);
            EXPECT_EQ(installer.created, 1);
        }
        // A second Read would be under way by now (one dock connection is made for each,
        // counted above); what the first left queued is delivered before the count.
        QCoreApplication::processEvents();
        EXPECT_EQ(discovered.count(), c.port.isEmpty() ? 0 : 1);
    }
    ScanComPorts::setPollPeriod(iPeriod);
    qputenv("OVIKCONFIG_DOCK_PORTS", ports);
}

TEST_F(TransferPageDock, WriteWithoutAPortFailsAndEndsThePhase)
{
    // A partial write from the maintenance page while the dock's port is gone.
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onGetCOMPort", Q_ARG(QStringList, QStringList())));
    QSignalSpy startWriting(page.get(), &TransferWidget::sg_startWriting);
    QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
    GuiThreadLog lines;

    page->initWrite(TRANSFER_COMMENT, QVariant(QString("comment")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000));
    EXPECT_EQ(startWriting.count(), 1);
    EXPECT_FALSE(label("lblTransferFailed")->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lines.has(QtDebugMsg, "ToolTransferWrite::~ToolTransferWrite()"));
    EXPECT_EQ(installer.created, 0);
    EXPECT_TRUE(dock.requests().isEmpty());
}

namespace
{
struct DialogSeen
{
    QString title;
    QString directory;
    QStringList filters;
    QStringList selected;
    // The box that told the action's outcome.
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    QString boxText;
};

// Answers the next file dialog with a path, or cancels it with an empty one.
std::shared_ptr<DialogSeen> answerFileDialog(const QString& sPath)
{
    auto seen = std::make_shared<DialogSeen>();
    answerNextModal(
        [seen, sPath](QWidget* pModal)
        {
            auto* pDialog = qobject_cast<QFileDialog*>(pModal);
            if (pDialog == nullptr)
            {
                pModal->close();
                return;
            }
            seen->title = pDialog->windowTitle();
            seen->directory = pDialog->directory().absolutePath();
            seen->filters = pDialog->nameFilters();
            if (sPath.isEmpty())
            {
                pDialog->reject();
                return;
            }
            // Typed as the user would, and taken at once: the dialog lists its folder
            // in the background and could otherwise move the selection meanwhile.
            auto* pName = pDialog->findChild<QLineEdit*>("fileNameEdit");
            if (pName == nullptr)
            {
                pDialog->reject();
                return;
            }
            pName->setText(sPath);
            seen->selected = pDialog->selectedFiles();
            answerNextModalWhere([](QWidget* pNext) { return qobject_cast<QMessageBox*>(pNext) != nullptr; },
                                 [seen](QWidget* pNext)
                                 {
                                     auto* pBox = qobject_cast<QMessageBox*>(pNext);
                                     seen->boxIcon = pBox->icon();
                                     seen->boxText = pBox->text();
                                     pBox->accept();
                                 });
            static_cast<QDialog*>(pDialog)->done(QDialog::Accepted);
        });
    return seen;
}

QPushButton* fileButton(QWidget* pPage, const QString& sText)
{
    for (QPushButton* pButton : pPage->findChildren<QPushButton*>())
    {
        if (pButton->text() == sText)
        {
            return pButton;
        }
    }
    return nullptr;
}
} // namespace

TEST_F(TransferPageDock, SmotFileActionsServeTheToolSelectedAtTheirPress)
{
    page->addSmotButtons();
    QPushButton* pWrite = fileButton(page.get(), "Write Smot");
    QPushButton* pRead = fileButton(page.get(), "Read Smot");
    ASSERT_NE(pWrite, nullptr);
    ASSERT_NE(pRead, nullptr);
    QSignalSpy toolRead(page.get(), &TransferWidget::sg_ToolRead);
    QSignalSpy startWriting(page.get(), &TransferWidget::sg_startWriting);
    const QString sFile = m_appDir.path() + "/out/t1.mot";
    ASSERT_TRUE(QDir().mkpath(m_appDir.path() + "/out"));

    auto seen = answerFileDialog(sFile);
    pWrite->click();
    EXPECT_EQ(seen->title, trShared("DCT_MOT_SAVE_TOOL_CONFIGURATION_AS_S_RECORD_FILE"));
    EXPECT_EQ(seen->directory, QDir::home().absolutePath());
    EXPECT_EQ(seen->filters, QStringList{"Smot (*.mot)"});
    ASSERT_TRUE(QFileInfo::exists(sFile));
    ASSERT_EQ(toolRead.count(), 1);
    EXPECT_EQ(toolRead[0][0].toString(), "T1");
    EXPECT_EQ(seen->boxIcon, QMessageBox::Information);
    EXPECT_EQ(seen->boxText, trShared("DCT_MOT_SUCCESSFULLY_SAVED") + "\n" + QDir::toNativeSeparators(sFile));

    // Another tool selected now: the Read loads that tool's entry and gives the document
    // for it. The dialog starts in the home folder again.
    OvikTool other;
    other.initDefault(kType0A);
    other.Tool_identifier = "T2";
    other.Tool_type = kType0A;
    storeTool(other);
    page->onToolSelected("T2");
    seen = answerFileDialog(sFile);
    pRead->click();
    EXPECT_EQ(seen->title, trShared("DCT_MOT_READ_TOOL_CONFIGURATION_FROM_S_RECORD_FILE"));
    EXPECT_EQ(seen->directory, QDir::home().absolutePath());
    EXPECT_EQ(seen->boxIcon, QMessageBox::Information);
    EXPECT_EQ(seen->boxText,
              trShared("DCT_MOT_TOOL_CONFIGURATION_READ_FROM_PERCENT1").arg(QDir::toNativeSeparators(sFile)));
    ASSERT_EQ(toolRead.count(), 2) << seen->selected.join(",").toStdString();
    EXPECT_EQ(toolRead[1][0].toString(), "T2");
    OvikTool read;
    ASSERT_TRUE(read.unserialize(toolRead[1][1].toString()));
    EXPECT_EQ(read.Tool_identifier, "T2");
    EXPECT_EQ(startWriting.count(), 0);
    EXPECT_EQ(installer.created, 0);
}

namespace
{
// The data bytes of an S-record file, read as the format defines it; a record whose
// count, hex or checksum is wrong, or whose address does not follow the last, fails.
::testing::AssertionResult readSRecords(const QByteArray& text, quint32 uiFirst, QByteArray* pData)
{
    quint32 uiNext = uiFirst;
    int iLine = 0;
    for (QByteArray line : text.split('\n'))
    {
        ++iLine;
        line = line.trimmed();
        if (line.isEmpty())
        {
            continue;
        }
        if (!line.startsWith("S3"))
        {
            return ::testing::AssertionFailure()
                   << "line " << iLine << " is no S3 record: " << line.constData();
        }
        const QByteArray bytes = QByteArray::fromHex(line.mid(2));
        if (bytes.toHex().toUpper() != line.mid(2).toUpper() || bytes.size() < 6 ||
            static_cast<quint8>(bytes[0]) != bytes.size() - 1)
        {
            return ::testing::AssertionFailure()
                   << "line " << iLine << " has a wrong count: " << line.constData();
        }
        quint8 ucSum = 0;
        for (int i = 0; i < bytes.size() - 1; ++i)
        {
            ucSum = static_cast<quint8>(ucSum + static_cast<quint8>(bytes[i]));
        }
        if (static_cast<quint8>(~ucSum) != static_cast<quint8>(bytes.back()))
        {
            return ::testing::AssertionFailure()
                   << "line " << iLine << " has a wrong checksum: " << line.constData();
        }
        quint32 uiAddress = 0;
        for (int i = 1; i <= 4; ++i)
        {
            uiAddress = (uiAddress << 8) | static_cast<quint8>(bytes[i]);
        }
        if (uiAddress != uiNext)
        {
            return ::testing::AssertionFailure()
                   << "line " << iLine << " is at " << uiAddress << ", not " << uiNext;
        }
        const QByteArray data = bytes.mid(5, bytes.size() - 6);
        pData->append(data);
        uiNext += static_cast<quint32>(data.size());
    }
    return ::testing::AssertionSuccess();
}

// The sections of an INI file, in order, with their "key=value" lines; any other line fails.
::testing::AssertionResult readIniSections(const QByteArray& text,
                                           QList<QPair<QString, QStringList>>* pSections)
{
    for (QByteArray line : text.split('\n'))
    {
        line = line.trimmed();
        if (line.isEmpty())
        {
            continue;
        }
        if (line.startsWith('[') && line.endsWith(']'))
        {
            pSections->append({QString::fromUtf8(line.mid(1, line.size() - 2)), {}});
        }
        else if (line.indexOf('=') > 0 && !pSections->isEmpty())
        {
            pSections->last().second.append(QString::fromUtf8(line));
        }
        else
        {
            return ::testing::AssertionFailure() << "not a section or key line: " << line.constData();
        }
    }
    return ::testing::AssertionSuccess();
}
} // namespace

// By default the page offers Read and Write only; the settings' switch adds its file
// buttons, whose files read back whole.
TEST_F(TransferPageDock, FileExportsSettingAddsTheFileButtonsAndTheirFilesReadBack)
{
    for (const char* pText : {"Read Smot", "Write Smot", "Write Ini"})
    {
        EXPECT_EQ(fileButton(page.get(), pText), nullptr) << pText;
    }
    QSettings* pFile = Settings::Instance()->getQSettings();
    pFile->setValue("Transfer/File_exports", "true");
    Settings::Instance()->load();
    page = std::make_unique<TransferWidget>();
    page->onToolSelected("T1");
    pFile->remove("Transfer/File_exports");
    Settings::Instance()->load();
    auto* pRow = page->findChild<QHBoxLayout*>("toolBtnLayout");
    ASSERT_NE(pRow, nullptr);
    const int iWrite = pRow->indexOf(page->findChild<QToolButton*>("pBtnWrite"));
    int iAt = iWrite;
    for (const char* pText : {"Read Smot", "Write Smot", "Write Ini"})
    {
        QPushButton* pButton = fileButton(page.get(), pText);
        ASSERT_NE(pButton, nullptr) << pText;
        EXPECT_GT(pRow->indexOf(pButton), iAt) << pText;
        iAt = pRow->indexOf(pButton);
    }
    ASSERT_TRUE(QDir().mkpath(m_appDir.path() + "/out"));
    const QString sName = m_appDir.path() + "/out/t1";

    // Typed without a suffix: the S-record file gets ".mot".
    answerFileDialog(sName);
    fileButton(page.get(), "Write Smot")->click();
    EXPECT_FALSE(QFileInfo::exists(sName));
    QFile smot(sName + ".mot");
    ASSERT_TRUE(smot.open(QIODevice::ReadOnly));
    QByteArray image;
    EXPECT_TRUE(readSRecords(smot.readAll(), 0x10000000, &image));
    EXPECT_EQ(image.size(), 2048);

    answerFileDialog(sName);
    fileButton(page.get(), "Write Ini")->click();
    EXPECT_FALSE(QFileInfo::exists(sName));
    QFile ini(sName + ".ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QList<QPair<QString, QStringList>> sections;
    EXPECT_TRUE(readIniSections(ini.readAll(), &sections));
    QStringList names;
    for (const auto& section : sections)
    {
        names.append(section.first);
        EXPECT_FALSE(section.second.isEmpty()) << section.first.toStdString();
    }
    EXPECT_EQ(names, (QStringList{"trame1", "trame2", "trame3", "trame4", "trame5"}));
}

// With the file exports on, the file buttons are off from a Read's click to its outcome,
// its identification included, as Read and Write are.
TEST_F(TransferPageDock, FileButtonsAreOffFromTheStartOfAReadToItsOutcome)
{
    QSettings* pFile = Settings::Instance()->getQSettings();
    pFile->setValue("Transfer/File_exports", "true");
    Settings::Instance()->load();
    page = std::make_unique<TransferWidget>();
    page->setObjectName("wdgTransfert");
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onGetCOMPort", Q_ARG(QStringList, {pty.slavePath()})));
    page->onToolSelected("T1");
    pFile->remove("Transfer/File_exports");
    Settings::Instance()->load();
    ASSERT_TRUE(readButton()->isEnabled());
    answerDiscoveryWith(&TransferWidget::initRead);
    QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
    QSignalSpy startReading(page.get(), &TransferWidget::sg_startReading);
    QList<QPushButton*> buttons;
    for (const char* pText : {"Read Smot", "Write Smot", "Write Ini"})
    {
        buttons << fileButton(page.get(), pText);
        ASSERT_NE(buttons.last(), nullptr) << pText;
        EXPECT_TRUE(buttons.last()->isEnabled()) << pText;
    }
    QStringList onDuringTransfer;
    int iTurn = 0;
    const auto record = [&]
    {
        ++iTurn;
        for (QPushButton* pButton : qAsConst(buttons))
        {
            if (pButton->isEnabled())
                onDuringTransfer << QString("turn %1: %2").arg(iTurn).arg(pButton->text());
        }
    };
    QTest::mouseClick(readButton(), Qt::LeftButton);
    record();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            if (finalState.count() > 0)
                return true;
            record();
            return false;
        },
        20000));
    EXPECT_TRUE(onDuringTransfer.isEmpty()) << onDuringTransfer.join(", ").toStdString();
    // The identification, then the Read itself, ran.
    EXPECT_EQ(startReading.count(), 1);
    for (QPushButton* pButton : qAsConst(buttons))
        EXPECT_TRUE(pButton->isEnabled()) << pButton->text().toStdString();
}

TEST_F(TransferPageDock, CancelledOrFailedFileActionsHandNothingOnAndTheNextOneStartsAfresh)
{
    page->addIniButton();
    QPushButton* pIni = fileButton(page.get(), "Write Ini");
    ASSERT_NE(pIni, nullptr);
    QSignalSpy toolRead(page.get(), &TransferWidget::sg_ToolRead);
    const QString sFile = m_appDir.path() + "/out/t1.ini";
    ASSERT_TRUE(QDir().mkpath(m_appDir.path() + "/out"));

    auto seen = answerFileDialog(QString());
    pIni->click();
    EXPECT_EQ(seen->title, trShared("DCT_MOT_SAVE_TOOL_CONFIGURATION_AS_INI_FILE"));
    EXPECT_EQ(seen->filters, QStringList{"Ini (*.ini)"});
    EXPECT_EQ(toolRead.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(sFile));

    // A tool that is not stored: the file object ends itself...
    page.reset(new TransferWidget);
    page->onToolSelected("T9");
    page->addIniButton();
    pIni = fileButton(page.get(), "Write Ini");
    QSignalSpy failedRead(page.get(), &TransferWidget::sg_ToolRead);
    seen = answerFileDialog(sFile);
    pIni->click();
    EXPECT_EQ(failedRead.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(sFile));
    EXPECT_EQ(seen->boxIcon, QMessageBox::Warning);
    EXPECT_EQ(seen->boxText, trShared("DCT_MOT_TOOL_ENTRY_NOT_LOADED_NOTHING_SAVED_PERCENT1")
                                 .arg(QDir::toNativeSeparators(sFile)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // ...and the next action makes a new one, for the tool selected then.
    page->onToolSelected("T1");
    answerFileDialog(sFile);
    pIni->click();
    ASSERT_EQ(failedRead.count(), 1);
    EXPECT_EQ(failedRead[0][0].toString(), "T1");
    EXPECT_TRUE(QFileInfo::exists(sFile));
}

// The program's own export holds no tightening counters: read back, the entry keeps its
// own, and the box says the file was read.
TEST_F(TransferPageDock, ReadSmotOfTheOwnExportKeepsTheEntrysCounters)
{
    OvikTool tool;
    tool.initDefault(kType0A);
    tool.Tool_identifier = "T1";
    tool.Tool_type = kType0A;
    tool.Tool_Counter = 4321;
    tool.Tool_Total_Counter = 8765;
    storeTool(tool);
    page->addSmotButtons();
    QSignalSpy toolRead(page.get(), &TransferWidget::sg_ToolRead);
    const QString sFile = m_appDir.path() + "/own.mot";
    answerFileDialog(sFile);
    fileButton(page.get(), "Write Smot")->click();
    ASSERT_TRUE(QFileInfo::exists(sFile));
    const int iBefore = toolRead.count();

    auto seen = answerFileDialog(sFile);
    fileButton(page.get(), "Read Smot")->click();
    EXPECT_EQ(seen->boxIcon, QMessageBox::Information);
    EXPECT_EQ(seen->boxText,
              trShared("DCT_MOT_TOOL_CONFIGURATION_READ_FROM_PERCENT1").arg(QDir::toNativeSeparators(sFile)));
    ASSERT_EQ(toolRead.count(), iBefore + 1);
    OvikTool back;
    ASSERT_TRUE(back.unserialize(toolRead.last()[1].toString()));
    EXPECT_EQ(back.Tool_Counter, 4321u);
    EXPECT_EQ(back.Tool_Total_Counter, 8765u);
}

// A bare name typed where the name with the file's suffix exists: the dialog asked about
// the bare name only, so the page asks whether to replace that file. No keeps it and
// writes nothing; Yes replaces it with the selected tool's file.
TEST_F(TransferPageDock, ABareNameWhoseSuffixedFileExistsIsReplacedOnlyOnYes)
{
    page->addSmotButtons();
    page->addIniButton();
    const struct
    {
        const char* pcButton;
        const char* pcSuffix;
        QByteArray written; // how the new file starts
    } cases[] = {{"Write Smot", "mot", "S3"}, {"Write Ini", "ini", "[trame1]"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcButton);
        QTemporaryDir dir;
        const BareNameOverExisting road(dir.path(), c.pcSuffix, "old file");
        QPushButton* pButton = fileButton(page.get(), c.pcButton);
        ASSERT_NE(pButton, nullptr);
        QString sQuestion;
        {
            ModalAnswerer answer(road.answers(QMessageBox::No, &sQuestion));
            pButton->click();
            EXPECT_TRUE(answer.done());
        }
        EXPECT_EQ(sQuestion, road.asked);
        EXPECT_TRUE(road.kept());

        sQuestion.clear();
        QString sOutcome;
        {
            ModalAnswerer answer(road.answers(QMessageBox::Yes, &sQuestion)
                                 << ModalAnswerer::pressBox(QMessageBox::Ok, &sOutcome));
            pButton->click();
            EXPECT_TRUE(answer.done());
        }
        EXPECT_EQ(sQuestion, road.asked);
        EXPECT_EQ(sOutcome,
                  trShared("DCT_MOT_SUCCESSFULLY_SAVED") + "\n" + QDir::toNativeSeparators(road.existing));
        QByteArray written;
        EXPECT_TRUE(road.replaced(&written));
        EXPECT_TRUE(written.startsWith(c.written)) << written.left(40).toStdString();
    }
}

// A file that cannot be written or read says so, and hands nothing on that it did not
// read; a file already there keeps its bytes.
TEST_F(TransferPageDock, FileActionsThatFailSayWhyAndChangeNothing)
{
    page->addSmotButtons();
    page->addIniButton();
    QSignalSpy toolRead(page.get(), &TransferWidget::sg_ToolRead);
    // A folder path through a plain file: no one can write there, root included.
    const QString sBlocker = m_appDir.path() + "/plain";
    {
        QFile blocker(sBlocker);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const QString sGood = m_appDir.path() + "/good.mot";
    auto seen = answerFileDialog(sGood);
    fileButton(page.get(), "Write Smot")->click();
    ASSERT_TRUE(QFileInfo::exists(sGood));
    QFile good(sGood);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = good.readAll();
    good.close();
    // A record with a wrong checksum, in a copy of the good file.
    QByteArray badBytes = goodBytes;
    int iAt = badBytes.indexOf('\n') - 1;
    if (badBytes[iAt] == '\r')
    {
        --iAt;
    }
    badBytes[iAt] = badBytes[iAt] == '0' ? '1' : '0';
    const QString sBad = m_appDir.path() + "/bad.mot";
    {
        QFile bad(sBad);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(badBytes);
    }
    // Text without one record: nothing to read.
    const QString sText = m_appDir.path() + "/text.mot";
    {
        QFile text(sText);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("hello, no records here\n");
    }
    const int iHandedOn = toolRead.count();

    struct Case
    {
        const char* button;
        QString path;
        const char* text;
        int handedOn; // documents that go out to the editor
    };
    const Case cases[] = {
        {"Write Smot", sBlocker + "/t1.mot", "DCT_MOT_FILE_CANNOT_BE_WRITTEN_PERCENT1", 0},
        {"Write Ini", sBlocker + "/t1.ini", "DCT_MOT_FILE_CANNOT_BE_WRITTEN_PERCENT1", 1},
        {"Read Smot", m_appDir.path() + "/missing.mot", "DCT_MOT_FILE_CANNOT_BE_READ_PERCENT1", 0},
        {"Read Smot", sBad, "DCT_MOT_S_RECORD_FILE_INVALID_PERCENT1", 0},
        {"Read Smot", sText, "DCT_MOT_S_RECORD_FILE_INVALID_PERCENT1", 0},
    };
    int iExpected = iHandedOn;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.button) + " " + c.path.toStdString());
        seen = answerFileDialog(c.path);
        fileButton(page.get(), c.button)->click();
        EXPECT_EQ(seen->boxIcon, QMessageBox::Warning);
        EXPECT_EQ(seen->boxText, trShared(c.text).arg(QDir::toNativeSeparators(c.path)));
        iExpected += c.handedOn;
        EXPECT_EQ(toolRead.count(), iExpected);
    }
    EXPECT_FALSE(QFileInfo::exists(sBlocker + "/t1.mot"));
    QFile again(sGood);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), goodBytes);
}

namespace
{
// The page as the main window builds it.
class TransferPageInWindow : public TempAppFolder
{
protected:
    void TearDown() override
    {
        m_window.reset();
        SharedAppState::reset();
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
        TempAppFolder::TearDown();
    }
    std::unique_ptr<MainWindow> m_window;
};
} // namespace

TEST_F(TransferPageInWindow, WarningsReachTheMainWindowsMessageBarSignals)
{
    Settings::Instance();
    SettingsCustom::createInstance();
    m_window = std::make_unique<MainWindow>(nullptr);
    auto* page = m_window->findChild<TransferWidget*>("wdgTransfert");
    ASSERT_NE(page, nullptr);
    QSignalSpy shown(m_window.get(), &MainWindow::sg_DisplayInfoWarning);
    QSignalSpy hidden(m_window.get(), &MainWindow::sg_HideInfoWarning);

    page->toolIdentifierIncompatible();
    page->transferOK();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown[0][1].toInt(), 2);
    EXPECT_EQ(hidden.count(), 1);
}

// A Read that finds a block whose checksum fails: the strip shows which block, and what
// the user can do, where it showed "corrupted", and the main window keeps it in its warning
// line; nothing is handed on to be stored and the tool keeps its bytes.
// A tool of another type than the entry is refused, Read and Write alike, with both
// types and what to do; the reason stays in the warning line.
TEST_F(TransferPageDock, ToolOfAnotherTypeIsRefusedNamingBothTypes)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    const QString kType0C = "OVK-S 8 - 95 100 031 11";
    OvikTool other;
    other.initDefault(kType0C);
    other.Tool_identifier = "T1";
    other.Tool_type = kType0C;
    storeTool(other);
    const QString sExpected = trShared(ToolTransfer::kReasonOtherToolType).arg(kType0C, kType0A);
    ASSERT_TRUE(sExpected.contains(kType0C) && sExpected.contains(kType0A)) << sExpected.toStdString();
    // What the window's Read does with such a tool: it settles an entry of the docked type.
    EXPECT_TRUE(
        sExpected.contains("A Read reads the docked tool into an entry of type " + kType0A +
                           ": the one with its serial number, else one without a serial number, else a "
                           "new one."))
        << sExpected.toStdString();
    QString sShown;
    QObject::connect(page.get(), &TransferWidget::sg_displayInfoWarning,
                     [&sShown](const QString& sText, int) { sShown = sText; });
    QSignalSpy toolRead(page.get(), &TransferWidget::sg_ToolRead);
    const struct
    {
        const char* name;
        std::function<void()> start;
    } starts[] = {
        {"Write", [this] { page->initWrite(); }},
        {"Read", [this] { QTimer::singleShot(0, page.get(), &TransferWidget::initRead); }},
    };
    answerDiscoveryWith(&TransferWidget::initRead);
    page->show();
    for (const auto& start : starts)
    {
        SCOPED_TRACE(start.name);
        sShown.clear();
        QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
        start.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000));
        EXPECT_EQ(label("lblWrongTool")->text(), sExpected);
        // in one place at a time: the strip's line, then the warning line
        EXPECT_EQ(sShown, QString());
        label("lblWrongTool")->hideDisplay();
        EXPECT_EQ(sShown, sExpected);
    }
    EXPECT_EQ(toolRead.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace
{
// The strip's texts of a wait for the tool, in a transfer or outside one, with the count
// and the bound they show; -1 for both when the text is not that one.
QPair<int, int> waitCounts(const char* pcTextId, const QString& sText)
{
    QString sPattern =
        QRegularExpression::escape(trShared(pcTextId).replace("%1", "ARGONE").replace("%2", "ARGTWO"));
    sPattern.replace("ARGONE", "(\\d+)").replace("ARGTWO", "(\\d+)");
    const QRegularExpressionMatch match = QRegularExpression("^" + sPattern + "$").match(sText);
    return match.hasMatch() ? qMakePair(match.captured(1).toInt(), match.captured(2).toInt())
                            : qMakePair(-1, -1);
}

// The strip of the page that the GUI thread's waits for the tool go to.
BaseClassesPkg::IWaitObserver* pageStrip()
{
    BaseClassesPkg::IWaitObserver* pStrip = BaseClassesPkg::setWaitObserver(nullptr);
    BaseClassesPkg::setWaitObserver(pStrip);
    return pStrip;
}
} // namespace

// A wait for the tool during a Write shows the transfer's count from the Write's start,
// with its bound.
TEST_F(TransferPageDock, AWaitInAWriteIsCountedAsTheTransfers)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    BaseClassesPkg::IWaitObserver* pStrip = pageStrip();
    ASSERT_NE(pStrip, nullptr);
    QString sInWait;
    dock.onRequest = [&](const FakeDock::Request& request)
    {
        if (request.kind != FakeDock::WRITE || !sInWait.isEmpty())
        {
            return;
        }
        pStrip->waiting(std::chrono::milliseconds(600), std::chrono::milliseconds(3000));
        sInWait = label("lblTransferMessage")->text();
        pStrip->waitEnded();
    };
    QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
    page->initWrite();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000));
    dock.onRequest = nullptr;
    EXPECT_FALSE(label("lblTransferDone")->isHidden());
    const QPair<int, int> counts = waitCounts(DockWaitIndicator::kTransferWaitingUpToText, sInWait);
    // The count runs on the real clock from the Write's start and is never below the 600 ms
    // the request says it waited (shown as 1 s): a busy machine only makes it larger. Shown
    // as the transfer's, not the request's own (-1 when it is not that text).
    EXPECT_GE(counts.first, 1) << sInWait.toStdString();
    EXPECT_GE(counts.second, std::max(counts.first, 3)) << sInWait.toStdString();
}

// A Write refused before it wrote (a tool of another type) ends the transfer for the strip
// too: a later wait outside a transfer shows its own count and bound.
TEST_F(TransferPageDock, AfterARefusedWriteAWaitIsNoLongerTheTransfers)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    OvikTool other;
    other.initDefault("OVK-S 8 - 95 100 031 11");
    other.Tool_identifier = "T1";
    other.Tool_type = "OVK-S 8 - 95 100 031 11";
    storeTool(other);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    BaseClassesPkg::IWaitObserver* pStrip = pageStrip();
    ASSERT_NE(pStrip, nullptr);
    QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
    page->initWrite();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000));
    EXPECT_FALSE(label("lblWrongTool")->isHidden());
    EXPECT_TRUE(dock.requests().isEmpty() || dock.requests().first().kind != FakeDock::WRITE);

    // The message shown again, as by a request outside a transfer.
    label("lblTransferMessage")->show();
    pStrip->waiting(std::chrono::milliseconds(2400), std::chrono::milliseconds(3000));
    const QString sInWait = label("lblTransferMessage")->text();
    pStrip->waitEnded();
    EXPECT_EQ(waitCounts(DockWaitIndicator::kWaitingUpToText, sInWait), qMakePair(2, 3))
        << sInWait.toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TransferPageDock, TheStripShowsWhichBlockFailedItsChecksum)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    answerDiscoveryWith(&TransferWidget::initRead);
    QByteArray memory = PlantedMemory::generation3();
    memory[0x69] = 0x0A;
    PlantedMemory::fixChecksums(memory);
    // The comment's last byte, after the checksums were made.
    memory[0x754 + 0x20] = static_cast<char>(memory[0x754 + 0x20] ^ 0x01);
    dock.plant(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE, memory);
    const QString sStored = db()->getToolBlob("T1");
    QSignalSpy finalState(page.get(), &TransferWidget::sg_finalState);
    QSignalSpy toolRead(page.get(), &TransferWidget::sg_ToolRead);
    QSignalSpy warning(page.get(), &TransferWidget::sg_displayInfoWarning);
    page->show();
    page->initRead();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalState.count() > 0; }, 20000));

    const QString sText = trShared(ToolTransfer::kReasonChecksumZone);
    EXPECT_FALSE(sText.startsWith("DCT_MOT_"));
    EXPECT_EQ(label("lblWrongTool")->text(), sText);
    // the warning line takes it once the strip's line goes
    EXPECT_EQ(warning.count(), 0);
    label("lblWrongTool")->hideDisplay();
    ASSERT_EQ(warning.count(), 1);
    EXPECT_EQ(warning.at(0).at(0).toString(), sText);
    EXPECT_EQ(toolRead.count(), 0);
    EXPECT_EQ(db()->getToolBlob("T1"), sStored);
    EXPECT_EQ(dock.region(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE).toHex(), memory.toHex());
}
