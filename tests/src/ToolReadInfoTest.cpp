#include "ToolReadInfo.h"
#include "../Ovik_Tool/FakeDock.h"
#include "../Ovik_Tool/PlantedMemory.h"
#include "../widgets/TempAppFolder.h"
#include "FakeKNestConnection.h"
#include "MainWindow.h"
#include "OVikConfigApp.h"
#include "PseudoTerminal.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "ToolConfigDialog.h"
#include "ToolTransfer.h"
#include "ToolTypeLoader.h"
#include "TransferSignalLog.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace
{
const QString kTypeOfCode0A = "OVK-S 2.5 - 95 100 010 37";
const QStringList kEndings = {"sg_transferFinished", "sg_typeInvalid", "sg_transferError",
                              "sg_noToolConnected", "sg_portAlreadyUsed"};

// A docked tool on a pseudo-terminal port, served by the fake dock connection, with the
// installed tool types in the application's loader.
class ToolIdentification : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        ASSERT_TRUE(FakeDockInstaller::prepareAppFolder(m_app.path()));
        ASSERT_FALSE(pty.slavePath().isEmpty());
        Settings::Instance();
        app()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
        plantToolType(0x0A);
    }
    void TearDown() override
    {
        reader.reset();
        SharedAppState::restoreToolReaderFactory();
        window.reset();
        SettingsCustom::deleteInstance();
        app()->deleteKNestConnection();
        Settings::deleteInstance();
        TempAppFolder::TearDown();
    }

    static OVikConfigApp* app() { return OVikConfigApp::instance(); }

    void plantToolType(quint8 ucCode)
    {
        QByteArray memory = PlantedMemory::generation3();
        memory[0x69] = static_cast<char>(ucCode);
        PlantedMemory::fixChecksums(memory);
        dock.plant(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE, memory);
    }

    // Starts a reader on the port and waits for its ending signal.
    void identify(const QString& sPort)
    {
        reader = std::make_unique<ToolReadInfo>(sPort);
        log = std::make_unique<TransferSignalLog>(reader.get());
        reader->start();
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                for (const QString& sEnding : kEndings)
                {
                    if (log->names.contains(sEnding))
                    {
                        return true;
                    }
                }
                return false;
            },
            10000))
            << log->names.join(",").toStdString();
    }

    PseudoTerminal pty;
    FakeDock dock;
    FakeDockInstaller installer{&dock};
    std::unique_ptr<ToolReadInfo> reader;
    std::unique_ptr<TransferSignalLog> log;
    std::unique_ptr<MainWindow> window;
};
} // namespace

TEST_F(ToolIdentification, ConnectedToolGivesItsTypeNameAndSerialNumberAndLeavesTheDockOpen)
{
    identify(pty.slavePath());
    EXPECT_EQ(log->names, QStringList({"sg_initConnection", "sg_toolTypeChanged", "sg_transferFinished"}));
    EXPECT_EQ(installer.created, 1);
    EXPECT_FALSE(installer.last.isNull());
    EXPECT_EQ(app()->getKNestConnection(), installer.last.data());
    EXPECT_EQ(reader->getSerialNumber(), "0a1b2c3d");
    // The long layout's 384-byte configuration block, from its start.
    ASSERT_FALSE(dock.requests().isEmpty());
    EXPECT_EQ(dock.requests().first().uiAddress, PlantedMemory::BASE);
    int iBytes = 0;
    for (const FakeDock::Request& request : dock.requests())
    {
        iBytes += request.iLength;
    }
    EXPECT_EQ(iBytes, 384);
}

TEST_F(ToolIdentification, TypeCodeIsLookedUpAsTwoUpperCaseHexDigits)
{
    const struct
    {
        quint8 ucCode;
        QString sName;
    } cases[] = {{0x0A, kTypeOfCode0A}, {0x2C, "OVK-S 8-W - 95 100 134 81"}};
    for (const auto& c : cases)
    {
        plantToolType(c.ucCode);
        reader = std::make_unique<ToolReadInfo>(pty.slavePath());
        QSignalSpy types(reader.get(), &ToolReadInfo::sg_toolTypeChanged);
        QSignalSpy finished(reader.get(), &ToolReadInfo::sg_transferFinished);
        reader->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 10000)) << int(c.ucCode);
        ASSERT_EQ(types.count(), 1);
        EXPECT_EQ(types[0][0].toString(), c.sName) << int(c.ucCode);
    }
    // A code that no tool type has ends as an invalid type, not as a found tool.
    plantToolType(0xC3);
    identify(pty.slavePath());
    EXPECT_EQ(log->names, QStringList({"sg_initConnection", "sg_typeInvalid"}));
    // Each identification replaced the connection the previous one left.
    EXPECT_EQ(installer.created, 3);
    EXPECT_EQ(ToolReadInfo::toolTypeNameFromCode("0a"), kTypeOfCode0A);
}

TEST_F(ToolIdentification, DockWithoutAUsableToolGivesNoToolConnected)
{
    const struct
    {
        const char* pcCase;
        int iStatus;
        int iBootOptions;
        int iSync;
    } cases[] = {
        {"disconnect report", 5, 0, 0},
        {"other status", 3, 0, 0},
        {"boot options refused", 1, 7, 0},
        {"synchronisation refused", 1, 0, -1},
    };
    for (const auto& c : cases)
    {
        installer.script.iStatusOnStart = c.iStatus;
        installer.script.iBootOptionsResult = c.iBootOptions;
        installer.script.iSyncResult = c.iSync;
        identify(pty.slavePath());
        EXPECT_EQ(log->names, QStringList({"sg_initConnection", "sg_noToolConnected"})) << c.pcCase;
        EXPECT_FALSE(reader->isToolConnected()) << c.pcCase;
        EXPECT_TRUE(dock.requests().isEmpty()) << c.pcCase;
    }
}

// A failed identification has one outcome, as its users take it: they delete the reader
// on it, and the dock's report that follows a failed read (its disconnect report) can come
// before that deferred delete. A tool that synchronised and whose read then failed at the
// dock is said not to answer reliably, not to be missing.
// The report is queued from the outcome and the delete asked for only once it has been
// sent: the reader stands when it comes, however late the dock's first report was (the
// wait's own delivery of deferred deletes would otherwise let the delete overtake it).
TEST_F(ToolIdentification, AFailedIdentificationHasOneOutcomeThoughTheDockReportsAgain)
{
    const struct
    {
        const char* pcCase;
        int iStatus;
        int iFailingRequest;
        QStringList outcome;
    } cases[] = {
        {"disconnect report", 5, 0, {"sg_initConnection", "sg_noToolConnected"}},
        {"dock read failure at the first request", 1, 1,
         {"sg_initConnection", "sg_failureReason", "sg_transferError"}},
        {"dock read failure", 1, 3, {"sg_initConnection", "sg_failureReason", "sg_transferError"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcCase);
        installer.script.iStatusOnStart = c.iStatus;
        if (c.iFailingRequest > 0)
        {
            dock.failRequest(c.iFailingRequest);
        }
        QPointer<ToolReadInfo> pReader = new ToolReadInfo(pty.slavePath());
        TransferSignalLog seen(pReader.data());
        QSignalSpy reasons(pReader.data(), &ToolReadInfo::sg_failureReason);
        QSignalSpy reports(app(), &OVikConfigApp::sg_updateDeviceStatus);
        GuiThreadLog lines;
        for (auto pEnding : {&ToolReadInfo::sg_transferFinished, &ToolReadInfo::sg_typeInvalid,
                             &ToolReadInfo::sg_transferError, &ToolReadInfo::sg_noToolConnected,
                             &ToolReadInfo::sg_portAlreadyUsed})
        {
            // The dock reports the tool gone, queued as from its thread, then the user
            // deletes the reader.
            QObject::connect(pReader.data(), pEnding, app(),
                             [this, pReader]
                             {
                                 CKNestConnection* pConnection = installer.last.data();
                                 ASSERT_NE(pConnection, nullptr);
                                 QMetaObject::invokeMethod(
                                     pConnection,
                                     [pConnection, pReader]
                                     {
                                         emit pConnection->sig_kNestYarvDeviceStatusReported(5);
                                         if (!pReader.isNull())
                                         {
                                             pReader->deleteLater();
                                         }
                                     },
                                     Qt::QueuedConnection);
                             });
        }
        pReader->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pReader.isNull(); }, 10000))
            << seen.names.join(",").toStdString();
        // Both reports reached the application while the reader stood, and the reader
        // took the second as one after its outcome.
        EXPECT_EQ(reports.count(), 2);
        EXPECT_TRUE(lines.has(QtDebugMsg, "ToolReadInfo::updateDeviceStatus : status 5 after the outcome, ignored"));
        EXPECT_EQ(seen.names, c.outcome);
        if (!reasons.isEmpty())
        {
            EXPECT_EQ(reasons.at(0).at(0).toString(), ToolTransfer::kReasonUnreliableTool);
        }
        app()->deleteKNestConnection();
        dock.clearRequests();
    }
}

// The user takes the type and answers it in an event loop of its own (the main window's
// choice of entry), meanwhile the dock reports the tool gone: the identification has ended
// with the type, once, and the report is one after it.
TEST_F(ToolIdentification, AReportWhileTheTypeIsTakenComesAfterTheOutcome)
{
    reader = std::make_unique<ToolReadInfo>(pty.slavePath());
    log = std::make_unique<TransferSignalLog>(reader.get());
    GuiThreadLog lines;
    QObject::connect(reader.get(), &ToolReadInfo::sg_toolTypeChanged, app(),
                     [] { emit app()->sg_updateDeviceStatus(5); });
    reader->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->names.contains("sg_transferFinished"); }, 10000))
        << log->names.join(",").toStdString();
    EXPECT_EQ(log->names, QStringList({"sg_initConnection", "sg_toolTypeChanged", "sg_transferFinished"}));
    EXPECT_TRUE(
        lines.has(QtDebugMsg, "ToolReadInfo::updateDeviceStatus : status 5 after the outcome, ignored"));
}

TEST_F(ToolIdentification, RefusedBootOptionsSkipTheSynchronisation)
{
    installer.script.iBootOptionsResult = 7;
    installer.script.iSyncResult = -1;
    GuiThreadLog lines;
    identify(pty.slavePath());
    EXPECT_TRUE(lines.has(QtWarningMsg, "BTLoaderApp::updateDeviceStatus : iSetBootOption : 7"));
    EXPECT_FALSE(lines.has(QtWarningMsg, "Cannot synchronise tool"));
    EXPECT_TRUE(dock.requests().isEmpty());
}

TEST_F(ToolIdentification, PortThatCannotBeOpenedEndsBeforeAnyConnection)
{
    identify(m_app.path() + "/no-such-port");
    EXPECT_EQ(log->names, QStringList({"sg_initConnection", "sg_portAlreadyUsed"}));
    EXPECT_EQ(installer.created, 0);
    EXPECT_EQ(app()->getKNestConnection(), nullptr);
}

TEST_F(ToolIdentification, SerialFailureAloneIsOnlyLoggedAndTheReaderKeepsWaiting)
{
    installer.script.iStatusOnStart = -1;
    reader = std::make_unique<ToolReadInfo>(pty.slavePath());
    log = std::make_unique<TransferSignalLog>(reader.get());
    reader->start();
    ASSERT_EQ(installer.created, 1);

    GuiThreadLog lines;
    emit app()->sg_KNestSerialComFailed("ttyDock9");
    EXPECT_EQ(log->names, QStringList({"sg_initConnection"}));
    EXPECT_TRUE(lines.has(QtDebugMsg, "ToolReadInfo::KNestSerialComfailed with port  ttyDock9"));

    // The status report still ends it.
    emit app()->sg_updateDeviceStatus(1);
    EXPECT_EQ(log->names, QStringList({"sg_initConnection", "sg_toolTypeChanged", "sg_transferFinished"}));
}

TEST_F(ToolIdentification, ConfigurationDialogRunsTheIdentificationToItsEnd)
{
    SettingsCustom::createInstance();
    window = std::make_unique<MainWindow>(nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "onComChanged", Q_ARG(QString, pty.slavePath())));
    QPointer<ToolReadInfo> made;
    ToolConfigDialog::setToolReaderFactory(
        [&made](const QString& sPort) -> QObject*
        {
            made = new ToolReadInfo(sPort);
            return made.data();
        });
    {
        ToolConfigDialog dialog(true, {});
        QSignalSpy done(&dialog, &ToolConfigDialog::sg_finalState);
        QSignalSpy log(&dialog, &ToolConfigDialog::sg_displayInfoLog);
        QMetaObject::invokeMethod(&dialog, "initUpdate");
        ASSERT_TRUE(QTest::qWaitFor([&] { return made.isNull(); }, 10000));
        // The dialog's connections by signature reach the reader's signals and its start.
        EXPECT_EQ(done.count(), 1);
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.last().at(0).toString(), "ReadToolWidget::transferOK : transfer success");
        // No read follows: the dock goes with the outcome.
        EXPECT_EQ(app()->getKNestConnection(), nullptr);
    }
}
