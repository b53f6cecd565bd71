/*
 * Drives the tool configuration dialog through its child widgets, found by object name, and checks
 * the texts, button states and signals that result. One fixture runs the dialog alone and puts a
 * scripted reader in place of the real identification through a static factory. The other creates
 * a MainWindow first, so that the dialog takes its port from there and sends its warnings to it.
 * The factory is set on the class and not on one dialog, which is why both fixtures restore it in
 * TearDown. Readers end by deferred deletion, so the tests that press Update carry out the posted
 * deletions themselves before they return.
 */
#include "ToolConfigDialog.h"
#include "EnglishTexts.h"

#include "../widgets/TempAppFolder.h"
#include "MainWindow.h"
#include "OVikConfigApp.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "ToolTypeLoader.h"
#include "myLabelDisplayInfo.h"
#include "myLineEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Stands in for the dock identification: start() plays the endings it was given.
class ScriptedToolReader : public QObject
{
    Q_OBJECT
public:
    // The port the factory was called with; start() does not look at it.
    QString sPort;
    // Sent with sg_toolTypeChanged on success. The success test fills it with an entry's UserRole
    // data, not with a type name.
    QString sReportedType;
    // False ends the run with sg_noToolConnected before sReason is looked at, so it wins when both
    // are set.
    bool bFound = true;
    // When set, the identification fails after the tool was found, with this cause.
    QString sReason;

public slots:
    // Each ending is emitted within this call. The tests check the dialog right after click(),
    // without running the event loop, and depend on that.
    void start()
    {
        emit sg_initConnection();
        if (!bFound)
        {
            emit sg_noToolConnected();
            return;
        }
        if (!sReason.isEmpty())
        {
            // The cause goes out before the error, so a receiver that picks its message on
            // sg_transferError already holds it.
            emit sg_failureReason(sReason);
            emit sg_transferError();
            return;
        }
        emit sg_toolTypeChanged(sReportedType);
        emit sg_transferFinished();
    }

signals:
    void sg_initConnection();
    void sg_noToolConnected();
    void sg_portAlreadyUsed();
    void sg_failureReason(QString);
    void sg_transferError();
    void sg_transferFinished();
    void sg_toolTypeChanged(QString);
};

namespace
{
// Holds one dialog at a time. Pointers obtained from child() are valid until the next make(),
// which destroys the dialog they belong to.
class ToolConfigDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The type list has to be loaded before a dialog is built, since the tests expect the type
        // box to have entries from the start.
        OVikConfigApp::instance()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
    }
    // Factories set by the tests may capture locals by reference, so none may outlive its test.
    void TearDown() override { SharedAppState::restoreToolReaderFactory(); }

    // ids are the identifications already in use, which makes "A1" and "B2" the clashing entries
    // by default. With bNewTool false the dialog is in paste mode: the type row is hidden and no
    // type is needed for OK.
    ToolConfigDialog* make(bool bNewTool, const QStringList& ids = {"A1", "B2"})
    {
        // The new dialog is built before the assignment destroys the old one, so for a moment both
        // exist.
        m_dialog = std::make_unique<ToolConfigDialog>(bNewTool, ids);
        // isVisible() is true for a child only if its window is shown as well; isHidden() depends
        // on the child's own state.
        m_dialog->show();
        return m_dialog.get();
    }
    // findChild() gives null for an unknown name or a wrong type, so the names used here must
    // match the dialog's object names.
    template <typename T> T* child(const char* name) const { return m_dialog->findChild<T*>(name); }
    myLineEdit* identification() const { return child<myLineEdit>("mylEdToolIdentification"); }
    QComboBox* types() const { return child<QComboBox>("cBxToolType"); }
    QString info() const { return child<QLabel>("lblInfo")->text(); }
    bool okEnabled() const
    {
        return child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->isEnabled();
    }
    void chooseFirstType()
    {
        types()->setCurrentIndex(0);
        // Qt emits textActivated for a user's choice and not for setCurrentIndex(), so the signal
        // is sent by hand to make this count as one.
        emit types()->textActivated(types()->currentText());
    }

    std::unique_ptr<ToolConfigDialog> m_dialog;
};

TEST_F(ToolConfigDialogTest, NewToolStartsWithoutTypeAndOkDisabled)
{
    make(true);
    EXPECT_GT(types()->count(), 0);
    // An index of -1 in a box with entries means that no type is preset.
    EXPECT_EQ(types()->currentIndex(), -1);
    EXPECT_TRUE(types()->isEnabled());
    EXPECT_TRUE(child<QComboBox>("cBxToolsIdentifier")->isHidden());
    EXPECT_TRUE(child<QProgressBar>("transferProgress")->isHidden());
    EXPECT_TRUE(child<myLabelDisplayInfo>("lblWrongTool")->isHidden());
    EXPECT_FALSE(child<QPushButton>("pBtnUpdate")->isEnabled());
    EXPECT_EQ(info(), QString("Enter a tool identification."));
    EXPECT_FALSE(okEnabled());
}

TEST_F(ToolConfigDialogTest, IdentificationRulesDecideOk)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    const QString kInUse = QObject::tr("DCT_MOT_TOOL_IDENTIFIER_ALREADY_IN_USE");
    // tr() returns the key itself when there is no translation. The prefix check proves that
    // kInUse holds a real text before it is compared with the label.
    ASSERT_FALSE(kInUse.startsWith("DCT_MOT_"));
    struct Step
    {
        bool bNewTool;
        bool bChooseType;
        QString text;
        QString info;
        bool bOk;
    };
    // The clash outranks the missing type, as the first row shows. In "A1x" the text passes
    // through the used "A1", so the message must go away again at the third key and give way to
    // the type prompt.
    const QList<Step> steps{
        {true, false, "A1", kInUse, false},
        {true, false, "A1x", "Select a tool type", false},
        {true, true, "A1x", "", true},
        {true, true, "A1", kInUse, false},
        // The check is case-sensitive.
        {true, true, "a1", "", true},
        {false, false, "C3", "", true},
        {false, false, "B2", kInUse, false},
    };
    for (const Step& step : steps)
    {
        make(step.bNewTool);
        if (step.bChooseType)
        {
            chooseFirstType();
        }
        QTest::keyClicks(identification(), step.text);
        EXPECT_EQ(info(), step.info) << step.text.toStdString();
        EXPECT_EQ(okEnabled(), step.bOk) << step.text.toStdString();
    }
    make(true);
    QTest::keyClicks(identification(), "Z");
    // The field is emptied from code here, without a keystroke, and the prompt still has to come
    // back.
    identification()->clear();
    EXPECT_EQ(info(), QString("Enter a tool identification."));
}

TEST_F(ToolConfigDialogTest, PasteModeHidesTheTypeRow)
{
    make(false);
    EXPECT_TRUE(types()->isHidden());
    EXPECT_TRUE(child<QLabel>("lbl_Type")->isHidden());
}

TEST_F(ToolConfigDialogTest, IdentificationTakesFourteenLettersOrDigits)
{
    make(true);
    // A refused character is dropped by itself and the rest of the typing goes on, which leaves
    // "abcde".
    QTest::keyClicks(identification(), "ab-c d_!e");
    EXPECT_EQ(identification()->text(), QString("abcde"));
    identification()->clear();
    QTest::keyClicks(identification(), "123456789012345");
    EXPECT_EQ(identification()->text(), QString("12345678901234"));
}

TEST_F(ToolConfigDialogTest, AcceptWithUsedOrEmptyIdentificationStaysOpen)
{
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    const QString kInUse = QObject::tr("DCT_MOT_TOOL_IDENTIFIER_ALREADY_IN_USE");
    ASSERT_FALSE(kInUse.startsWith("DCT_MOT_"));
    make(false);
    QSignalSpy finished(m_dialog.get(), &QDialog::finished);
    // Calling done() directly goes past the disabled OK button, so it is the dialog's own check
    // that keeps it open.
    m_dialog->done(QDialog::Accepted);
    EXPECT_EQ(info(), QString("Enter a tool identification."));
    identification()->setText("A1");
    m_dialog->done(QDialog::Accepted);
    EXPECT_EQ(info(), kInUse);
    // Both refused calls must leave the finished signal silent; the accepted one then gives
    // exactly one.
    EXPECT_TRUE(finished.isEmpty());
    identification()->setText("NEW");
    m_dialog->done(QDialog::Accepted);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(m_dialog->result(), int(QDialog::Accepted));
    EXPECT_EQ(m_dialog->getToolIdentification(), QString("NEW"));
}

TEST_F(ToolConfigDialogTest, ReportedTypeIsSelectedByItsName)
{
    make(true);
    ASSERT_GT(types()->count(), 1);
    // The entries hold the types' file paths; the docked tool reports a type name.
    QString sName;
    ToolTypeLoader* loader = OVikConfigApp::instance()->getToolTypeLoader();
    // Finds the type name that belongs to entry 1 by comparing file paths. With entry 1, a
    // selection that merely fell on the first entry would not pass.
    for (const QString& name : loader->getToolTypeNames())
    {
        if (loader->getToolFilePath(name) == types()->itemData(1, Qt::UserRole).toString())
        {
            sName = name;
        }
    }
    ASSERT_FALSE(sName.isEmpty());
    m_dialog->setType("not a type");
    EXPECT_EQ(types()->currentIndex(), -1);
    QTest::keyClicks(identification(), "X9");
    m_dialog->setType(sName);
    EXPECT_EQ(types()->currentIndex(), 1);
    EXPECT_EQ(m_dialog->getToolType(), types()->itemText(1));
    // The identification was typed before the type was set, so OK can come on here only if
    // setType() evaluates the entries again.
    EXPECT_TRUE(okEnabled());
}

TEST_F(ToolConfigDialogTest, UpdateButtonFollowsThePort)
{
    make(true);
    auto* update = child<QPushButton>("pBtnUpdate");
    m_dialog->onComSet("/dev/ttyS0");
    EXPECT_TRUE(update->isEnabled());
    m_dialog->onComSet("");
    EXPECT_FALSE(update->isEnabled());
    // updateBtnState() does not ask for a port: the button comes on although the last port
    // reported was empty.
    m_dialog->updateBtnState(true);
    EXPECT_TRUE(update->isEnabled());
}

TEST_F(ToolConfigDialogTest, SuccessfulUpdateSelectsDockedTypeAndShowsDone)
{
    make(true);
    const QString sName = types()->itemData(0, Qt::UserRole).toString();
    // A QPointer turns null when its object is deleted, which is how the last check sees that the
    // reader is gone.
    QPointer<ScriptedToolReader> reader;
    ToolConfigDialog::setToolReaderFactory(
        [&reader, sName](const QString& sPort)
        {
            reader = new ScriptedToolReader;
            reader->sPort = sPort;
            reader->sReportedType = sName;
            return reader.data();
        });
    QSignalSpy finalState(m_dialog.get(), &ToolConfigDialog::sg_finalState);
    QSignalSpy log(m_dialog.get(), &ToolConfigDialog::sg_displayInfoLog);
    // No port was announced to this dialog, and click() does nothing on a disabled button.
    m_dialog->updateBtnState(true);
    child<QPushButton>("pBtnUpdate")->click();

    EXPECT_EQ(types()->currentIndex(), 0);
    EXPECT_TRUE(child<myLabelDisplayInfo>("lblTransferDone")->isVisible());
    auto* message = child<myLabelDisplayInfo>("lblTransferMessage");
    EXPECT_EQ(message->text(), QObject::tr("DCT_MOT_TRANSFER_DONE"));
    EXPECT_TRUE(child<QProgressBar>("transferProgress")->isHidden());
    EXPECT_TRUE(child<QPushButton>("pBtnUpdate")->isEnabled());
    EXPECT_EQ(finalState.size(), 1);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last().at(0).toString(), QString("ReadToolWidget::transferOK : transfer success"));

    // The reader disposes of itself after its ending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(reader.isNull());
}

TEST_F(ToolConfigDialogTest, AFailedUpdateShowsTheCauseTheIdentificationGave)
{
    make(true);
    ToolConfigDialog::setToolReaderFactory(
        [](const QString& sPort)
        {
            auto* reader = new ScriptedToolReader;
            reader->sPort = sPort;
            reader->sReason = "DCT_MOT_TOOL_DID_NOT_ANSWER_RELIABLY";
            return reader;
        });
    auto* update = child<QPushButton>("pBtnUpdate");
    auto* message = child<myLabelDisplayInfo>("lblTransferMessage");
    m_dialog->updateBtnState(true);
    update->click();
    EXPECT_TRUE(child<myLabelDisplayInfo>("lblTransferFailed")->isVisible());
    // The reader hands over a text key; the label must show what tr() makes of it.
    EXPECT_EQ(message->text(), QObject::tr("DCT_MOT_TOOL_DID_NOT_ANSWER_RELIABLY"));
    EXPECT_TRUE(update->isEnabled());

    // The cause belongs to that Update only: a later failure without one says the fallback.
    m_dialog->transferNOK();
    EXPECT_EQ(message->text(), QObject::tr("DCT_MOT_TRANSFER_FAILED"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ToolConfigDialogTest, FailedReadsKeepEntriesAndShowWhy)
{
    struct Case
    {
        // Called with ->* on the raw pointer, because unique_ptr has no such operator.
        void (ToolConfigDialog::*slot)();
        const char* text;
    };
    const QList<Case> cases{
        {&ToolConfigDialog::noToolConnected, "DCT_MOT_ERROR_NO_TOOL_CONNECTED"},
        {&ToolConfigDialog::portAlreadyUsed, "DCT_MOT_PORT_ALREADY_USED"},
        {&ToolConfigDialog::toolCompatibilityError, "DCT_MOT_ERROR_FORBIDDEN_TOOL_TYPE_DIFFERENT"},
        {&ToolConfigDialog::toolTypeError, "DCT_MOT_ERROR_TOOL_TYPE_INVALID"},
        {&ToolConfigDialog::toolConfigurationCorrupted, "DCT_MOT_ERROR_TOOL_CONFIGURATION_CORRUPTED"},
    };
    for (const Case& c : cases)
    {
        make(true);
        QTest::keyClicks(identification(), "KEEP");
        QSignalSpy finalState(m_dialog.get(), &ToolConfigDialog::sg_finalState);
        // Puts the dialog into the state of a running transfer, so the checks below show that the
        // slot ends it: bar hidden, button enabled, one final state.
        m_dialog->initConnection();
        (m_dialog.get()->*c.slot)();
        auto* wrong = child<myLabelDisplayInfo>("lblWrongTool");
        EXPECT_TRUE(wrong->isVisible()) << c.text;
        EXPECT_EQ(wrong->text(), QObject::tr(c.text));
        EXPECT_TRUE(child<QProgressBar>("transferProgress")->isHidden());
        EXPECT_TRUE(child<myLabelDisplayInfo>("lblTransferMessage")->isHidden());
        EXPECT_TRUE(child<QPushButton>("pBtnUpdate")->isEnabled());
        EXPECT_EQ(finalState.size(), 1);
        EXPECT_EQ(identification()->text(), QString("KEEP"));
    }

    // A failed transfer uses lblTransferFailed and lblTransferMessage, not the lblWrongTool of the
    // five cases above.
    make(true);
    m_dialog->transferNOK();
    EXPECT_TRUE(child<myLabelDisplayInfo>("lblTransferFailed")->isVisible());
    EXPECT_EQ(child<myLabelDisplayInfo>("lblTransferMessage")->text(),
              QObject::tr("DCT_MOT_TRANSFER_FAILED"));
}

TEST_F(ToolConfigDialogTest, IncompatibleToolWarnsThroughTheMainWindow)
{
    make(true);
    QSignalSpy warning(m_dialog.get(), &ToolConfigDialog::sg_displayInfoWarning);
    m_dialog->toolIdentifierIncompatible();
    m_dialog->toolSerialNumberIncompatible();
    ASSERT_EQ(warning.size(), 2);
    // These texts are looked up in the dialog's own translation context, unlike the QObject
    // context used in the other tests.
    auto tr = [](const char* id) { return QCoreApplication::translate("ToolConfigDialog", id); };
    EXPECT_EQ(warning.at(0).at(0).toString(),
              tr("DCT_MOT_INFORMATION") + " : " + tr("DCT_MOT_ERROR_TOOL_IDENTIFIER_ICOMPATIBLE"));
    EXPECT_EQ(warning.at(0).at(1).toInt(), 2);
    EXPECT_EQ(warning.at(1).at(0).toString(),
              tr("DCT_MOT_WARNING") + " : " + tr("DCT_MOT_ERROR_TOOL_SERIAL_NUMBER_DIFFERENT"));
    EXPECT_EQ(warning.at(1).at(1).toInt(), 0);
}

// Runs the dialog beside a real MainWindow. The settings objects are created before the window and
// deleted after it, between the SetUp and TearDown of the base class; the window must not outlive
// them.
class ToolConfigDialogInWindow : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        Settings::Instance();
        SettingsCustom::createInstance();
        m_window = std::make_unique<MainWindow>(nullptr);
    }
    void TearDown() override
    {
        SharedAppState::restoreToolReaderFactory();
        m_window.reset();
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
        TempAppFolder::TearDown();
    }
    void choosePort(const QString& sPort)
    {
        // Invoked by name through the meta-object; a wrong name or argument type returns false and
        // fails here. ASSERT_TRUE leaves just this helper, so the calling test would go on.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_window.get(), "onComChanged", Q_ARG(QString, sPort)));
    }

    std::unique_ptr<MainWindow> m_window;
};

TEST_F(ToolConfigDialogInWindow, UpdateReadsOnTheMainWindowsPort)
{
    // This dialog is open when the port changes, while the second one is created afterwards and
    // must start with the button enabled. Both orders are covered.
    ToolConfigDialog before(true, {});
    auto* updateBefore = before.findChild<QPushButton*>("pBtnUpdate");
    EXPECT_FALSE(updateBefore->isEnabled());
    choosePort("/dev/ttyDOCK");
    EXPECT_TRUE(updateBefore->isEnabled());

    ToolConfigDialog dialog(true, {});
    auto* update = dialog.findChild<QPushButton*>("pBtnUpdate");
    EXPECT_TRUE(update->isEnabled());
    QString sReadPort;
    ToolConfigDialog::setToolReaderFactory(
        [&sReadPort](const QString& sPort)
        {
            sReadPort = sPort;
            auto* reader = new ScriptedToolReader;
            // Even the shortest ending, with no tool found, has to give the Update button back.
            reader->bFound = false;
            return reader;
        });
    update->click();
    EXPECT_EQ(sReadPort, QString("/dev/ttyDOCK"));
    EXPECT_EQ(dialog.findChild<myLabelDisplayInfo*>("lblWrongTool")->text(),
              QObject::tr("DCT_MOT_ERROR_NO_TOOL_CONNECTED"));
    EXPECT_TRUE(update->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ToolConfigDialogInWindow, WarningsReachTheMainWindow)
{
    ToolConfigDialog dialog(true, {});
    QSignalSpy warning(m_window.get(), &MainWindow::sg_DisplayInfoWarning);
    QSignalSpy hidden(m_window.get(), &MainWindow::sg_HideInfoWarning);
    // The dialog was given no parent, so its link to the main window does not come from the test.
    // Across the two calls the window must show one warning and hide it once.
    dialog.toolSerialNumberIncompatible();
    dialog.transferOK();
    EXPECT_EQ(warning.size(), 1);
    EXPECT_EQ(hidden.size(), 1);
}
} // namespace

#include "ToolConfigDialogTest.moc"
