#pragma once

#include "CKNestConnection.h"
#include "CKNestLib.h"
#include "DockedToolFixture.h"
#include "GenericDomainAdministrator.h"
#include "OVikConfigApp.h"
#include "OXF.h"
#include "OvikTool.h"
#include "SettingsCustom.h"
#include "SimulatedDockProcess.h"
#include "ToolTransferRead.h"
#include "ToolTransferWrite.h"
#include "TransferSignalLog.h"
#include "kNestLib.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace docklink
{

using kNestLib = kNestLib_ImplementationPkg::kNestLib;

// What one transfer ended with.
struct TransferOutcome
{
    bool bEnded = false; // sg_finalState came within the limit
    QStringList names;   // the transfer's signals in emission order
    QStringList blobs;   // the documents it emitted (read, or updated by a write)
    QStringList reasons; // the failure causes it gave, as text ids
    qint64 iElapsedMs = 0;
    bool bConnectionLeft = false; // a dock connection outlived the transfer
    // A dock connection was still ending when the final state came: its end did not
    // hold the window.
    bool bConnectionEndingAtOutcome = false;

    bool finished() const { return names.contains("sg_transferFinished"); }
    QString text() const { return names.join(","); }
};

// A stored tool read and written through the real dock connection, against the
// simulated dock on its pseudo-terminal.
class DockLinkFixture : public DockedToolFixture
{
protected:
    // A transfer ends within this, whatever the dock does: a tool that falls silent holds
    // each bank transfer for the stack's sends of 1.5 s each (14 of them as it is set live,
    // 28 with the simulator's link).
    static constexpr int TRANSFER_LIMIT_MS = 60000;
    static constexpr int SHORT_LINK_TIMEOUT_MS = 300;
    // How long a lost boot answer and a lost bank write's answer are waited for in the
    // cases about what follows them (1500 and 5000 ms live). With the live 14 sends, or the
    // simulator's 28, a request is still given up only after 3.5 s: an answer that a busy
    // machine holds back for 2 s is taken.
    static constexpr int SHORT_BOOT_TIMEOUT_MS = 250;
    static constexpr int SHORT_BOOT_WRITE_TIMEOUT_MS = 500;

    void SetUp() override
    {
        if (!QFile::exists(kSimulator))
            GTEST_SKIP() << "no dock simulator";
        DockedToolFixture::SetUp();
        static const bool runtime = OXF::initialize(10, 100, true);
        ASSERT_TRUE(runtime);
        // The real dock connection, with the installed reference tables.
        OVikConfigApp::setKNestConnectionFactory(nullptr);
        for (const QString& table : QDir(OVIK_BIN_DIR "/yarv").entryList({"*.xml"}))
            QFile::copy(OVIK_BIN_DIR "/yarv/" + table, m_appDir.path() + "/yarv/" + table);
        // Each transfer's connection ends before the next starts, after the link time-out:
        // short here.
        kNestLib::StackSettings settings;
        settings.linkTimeoutMs = SHORT_LINK_TIMEOUT_MS;
        kNestLib::setStackSettings(settings);
    }

    // The link period and sends of the stacks over the simulator: each transfer searches
    // its tool after 150 ms in place of the live 300, and a request is sent twice as often,
    // so that the link period times the sends stays the live 4.2 s (a 2 s stall of the
    // simulator passes). For the cases that count on neither.
    static kNestLib::StackSettings withSimulatorLink(kNestLib::StackSettings settings)
    {
        settings.linkPeriodMs = yarvtest::kSimulatorLinkPeriod;
        settings.transactionRetries = yarvtest::kSimulatorRetries;
        return settings;
    }
    static void useSimulatorLink()
    {
        kNestLib::setStackSettings(withSimulatorLink(kNestLib::stackSettings()));
    }
    void TearDown() override
    {
        sim.reset();
        OVikConfigApp::setKNestConnectionFactory(nullptr);
        if (!IsSkipped())
            DockedToolFixture::TearDown();
        kNestLib::setStackSettings(kNestLib::StackSettings());
    }

    // From here on the transfers' dock connections end without the stack's wait for
    // the tool's reset timer: link time-out 0 in place of the live 2500 ms, the link
    // period left as it is. For the cases that are not about the end of a connection.
    static void endConnectionsAtOnce()
    {
        kNestLib::StackSettings settings = kNestLib::stackSettings();
        settings.linkTimeoutMs = 0;
        kNestLib::setStackSettings(settings);
    }

    // The window cases' dock: connections that end at once, the simulator's quick link,
    // and the custom settings a window reads.
    static void useQuickWindowDock()
    {
        endConnectionsAtOnce();
        useSimulatorLink();
        SettingsCustom::createInstance();
    }

    // The simulated tool's memory file, once it holds everything the running dock did (the
    // dock writes it behind its answers).
    QString memoryPath() const
    {
        if (sim)
            sim->sync();
        return m_appDir.path() + "/tool-memory.txt";
    }
    QString framesPath() const { return memoryPath() + ".log"; }

    // Stores T1 (no serial number yet), writes the docked tool's memory file and starts
    // the simulated dock with `options` added.
    void startDock(const QStringList& options = {})
    {
        OvikTool tool;
        tool.initDefault(kType0A);
        tool.Tool_identifier = "T1";
        tool.Tool_type = kType0A;
        storeTool(tool);

        writeMemory(dockedConfiguration());
        restartDock(options);
    }
    // The docked tool's memory file with this configuration memory, for the next dock.
    void writeMemory(const QByteArray& configuration)
    {
        QFile file(memoryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(memoryFile(configuration));
    }
    // A new simulated dock on the memory file as it stands.
    void restartDock(const QStringList& options = {})
    {
        sim.reset();
        sim = std::make_unique<Simulator>(QStringList{"--memory", memoryPath(), "--log", framesPath()} +
                                          options);
        ASSERT_FALSE(sim->path().isEmpty());
    }

    // Runs one transfer to its final state, keeping the documents it hands out through
    // `blobSignal`.
    template <class Transfer> TransferOutcome run(Transfer* pTransfer, void (Transfer::*blobSignal)(QString))
    {
        TransferOutcome outcome;
        TransferSignalLog log(pTransfer);
        QObject::connect(pTransfer, &Transfer::sg_finalState,
                         [&outcome]
                         { outcome.bConnectionEndingAtOutcome = app()->isKNestConnectionEnding(); });
        const QMetaObject::Connection blobs = QObject::connect(
            pTransfer, blobSignal, [&outcome](const QString& sBlob) { outcome.blobs << sBlob; });
        const QMetaObject::Connection reasons =
            QObject::connect(pTransfer, &ToolTransfer::sg_failureReason,
                             [&outcome](const QString& sId) { outcome.reasons << sId; });
        QElapsedTimer clock;
        clock.start();
        pTransfer->onRunTask();
        outcome.bEnded = QTest::qWaitFor([&] { return log.count("sg_finalState") > 0; }, TRANSFER_LIMIT_MS);
        outcome.iElapsedMs = clock.elapsed();
        outcome.names = log.names;
        outcome.bConnectionLeft = app()->getKNestConnection() != nullptr;
        QObject::disconnect(blobs);
        QObject::disconnect(reasons);
        return outcome;
    }

    // Reads T1 from the dock.
    TransferOutcome readTool()
    {
        ToolTransferRead transfer("T1", sim->path(), QString());
        return run(&transfer, &ToolTransferRead::sg_toolBlobRead);
    }
    // Writes the stored T1 to the dock (the whole configuration).
    TransferOutcome writeTool()
    {
        ToolTransferWrite transfer("T1", sim->path(), QString());
        transfer.setTransferType(TRANSFER_FULL, QVariant());
        return run(&transfer, &ToolTransferWrite::sg_toolBlobUpdated);
    }
    // The document of a successful read; an empty one (and a failure) otherwise.
    OvikTool readBack()
    {
        const TransferOutcome outcome = readTool();
        EXPECT_TRUE(outcome.bEnded) << outcome.text().toStdString();
        EXPECT_TRUE(outcome.finished()) << outcome.text().toStdString();
        EXPECT_FALSE(outcome.bConnectionLeft);
        EXPECT_EQ(outcome.blobs.size(), 1) << outcome.text().toStdString();
        OvikTool read;
        if (outcome.blobs.size() == 1)
        {
            EXPECT_TRUE(read.unserialize(outcome.blobs.first()));
        }
        return read;
    }
    // The stored T1 with its comment changed.
    void storeComment(const QString& sComment)
    {
        OvikTool tool;
        ASSERT_TRUE(tool.unserialize(db()->getToolBlob("T1")));
        tool.Tool_comment_text = sComment;
        storeTool(tool);
    }

    std::unique_ptr<Simulator> sim;
};

} // namespace docklink
