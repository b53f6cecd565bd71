#include "DockLinkFixture.h"
#include "EnglishTexts.h"
#include "UnfinishedWrites.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>

using namespace docklink;

namespace
{

// Set for the child process that runs the Write the parent case kills: the dock's port.
const char* const kChildPortVariable = "OVIK_TEST_UNFINISHED_WRITE_PORT";

// Transfers of T1 through the real dock connection; the child's list of unfinished
// Writes is its parent's (DockedToolFixture).
class UnfinishedWrite : public DockLinkFixture
{
protected:
    void SetUp() override
    {
        DockLinkFixture::SetUp();
        if (IsSkipped())
            return;
        endConnectionsAtOnce();
    }
    void storeWrittenT1()
    {
        OvikTool tool;
        tool.initDefault(kType0A);
        tool.Tool_identifier = "T1";
        tool.Tool_type = kType0A;
        tool.Tool_comment_text = "written";
        storeTool(tool);
    }
};

class UnfinishedWriteChild : public UnfinishedWrite
{
};

} // namespace

// The program dies (SIGKILL) while a Write waits for the tool after its configuration
// block landed: the tool holds the new block and the old application zone, each sound.
// A Read in a program started afterwards does not take that for the tool's document; a
// Write that then ends takes the mark away.
TEST_F(UnfinishedWrite, AWriteKilledAfterTheConfigurationBlockIsNotReadBackAsDone)
{
    const QByteArray original = dockedConfiguration();
    ASSERT_NO_FATAL_FAILURE(writeMemory(original));
    // No boot request is answered from the selection of the extended block's write on
    // (the 22nd boot request of a Write): the Write waits there for its time-out.
    ASSERT_NO_FATAL_FAILURE(restartDock({"--fault", "boot-mute:22"}));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildPortVariable, sim->path());
    // The child lists the Write in this case's data folder.
    environment.insert("OVIK_TEST_KEEP_DATA_HOME", "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=UnfinishedWriteChild.WritesT1UntilKilled"});
    ASSERT_TRUE(child.waitForStarted(30000));

    // The configuration block lands whole (its checksum holds over the new bytes); then
    // the child is killed as the program would die.
    QByteArray memory;
    const bool bLanded = QTest::qWaitFor(
        [&]
        {
            memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
            return memory.size() == PlantedMemory::SIZE && memory.left(0x80) != original.left(0x80) &&
                   PlantedMemory::toolCfgChecksumHolds(memory);
        },
        TRANSFER_LIMIT_MS);
    if (child.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(30000));
    ASSERT_TRUE(bLanded) << child.readAllStandardOutput().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    // The mix the Read would take for a sound tool: the new block, the old zone.
    memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
    EXPECT_EQ(memory.mid(0x754, 76).toHex(), original.mid(0x754, 76).toHex());
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(memory));
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(memory));
    EXPECT_TRUE(UnfinishedWrites::isListed("0a1b2c3d"));

    // This process stands for the program started again: it knows of the Write only
    // through the list.
    storeWrittenT1();
    const QString sStored = db()->getToolBlob("T1");
    ASSERT_NO_FATAL_FAILURE(restartDock());
    const TransferOutcome read = readTool();
    ASSERT_TRUE(read.bEnded);
    EXPECT_TRUE(read.names.contains("sg_transferError")) << read.text().toStdString();
    EXPECT_FALSE(read.finished());
    EXPECT_TRUE(read.blobs.isEmpty());
    EXPECT_EQ(read.reasons, QStringList{ToolTransfer::kReasonLastWriteUnfinished});
    {
        const EnglishTexts english;
        ASSERT_TRUE(english.loaded());
        EXPECT_FALSE(QCoreApplication::translate("QObject", ToolTransfer::kReasonLastWriteUnfinished)
                         .startsWith("DCT_MOT_"));
    }
    EXPECT_EQ(db()->getToolBlob("T1"), sStored);
    EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE), memory);

    // Writing the tool again ends the Write, and the next Read is the tool's.
    const TransferOutcome write = writeTool();
    ASSERT_TRUE(write.finished()) << write.text().toStdString();
    EXPECT_FALSE(UnfinishedWrites::isListed("0a1b2c3d"));
    const TransferOutcome again = readTool();
    EXPECT_TRUE(again.finished()) << again.text().toStdString();
    ASSERT_EQ(again.blobs.size(), 1);
    OvikTool back;
    ASSERT_TRUE(back.unserialize(again.blobs.first()));
    EXPECT_EQ(back.Tool_comment_text, "written");
}

// A Write that ends, well or badly, takes its tool off the list once its outcome is out;
// other tools' marks stay.
TEST_F(UnfinishedWrite, AnEndedWriteLeavesNoMarkAndOthersStay)
{
    ASSERT_TRUE(UnfinishedWrites::begin("00F05000"));
    storeWrittenT1();
    ASSERT_NO_FATAL_FAILURE(writeMemory(dockedConfiguration()));
    for (const QStringList& faults : {QStringList(), QStringList{"--fault", "busy:22"}})
    {
        kNestLib::StackSettings settings = kNestLib::stackSettings();
        settings.transactionRetries = 2;
        kNestLib::setStackSettings(settings);
        ASSERT_NO_FATAL_FAILURE(restartDock(faults));
        bool bListedAtOutcome = false;
        ToolTransferWrite transfer("T1", sim->path(), QString());
        transfer.setTransferType(TRANSFER_FULL, QVariant());
        QObject::connect(&transfer, &ToolTransferWrite::sg_transferFinished,
                         [&] { bListedAtOutcome = UnfinishedWrites::isListed("0a1b2c3d"); });
        QObject::connect(&transfer, &ToolTransferWrite::sg_transferError,
                         [&] { bListedAtOutcome = UnfinishedWrites::isListed("0a1b2c3d"); });
        const TransferOutcome outcome = run(&transfer, &ToolTransferWrite::sg_toolBlobUpdated);
        ASSERT_TRUE(outcome.bEnded) << outcome.text().toStdString();
        EXPECT_EQ(outcome.finished(), faults.isEmpty()) << outcome.text().toStdString();
        // Listed while the outcome is shown, off the list once the Write has ended.
        EXPECT_TRUE(bListedAtOutcome) << faults.join(' ').toStdString();
        EXPECT_FALSE(UnfinishedWrites::isListed("0a1b2c3d")) << faults.join(' ').toStdString();
        EXPECT_TRUE(UnfinishedWrites::isListed("00F05000"));
    }
}

// The child's side of the first case: the Write of T1, on waits long enough that only
// the parent's kill ends it.
TEST_F(UnfinishedWriteChild, WritesT1UntilKilled)
{
    const QString sPort = qEnvironmentVariable(kChildPortVariable);
    if (sPort.isEmpty())
        GTEST_SKIP() << "run by UnfinishedWrite.AWriteKilledAfterTheConfigurationBlockIsNotReadBackAsDone";
    kNestLib::StackSettings settings;
    settings.transactionRetries = 1000;
    settings.bootTimeoutMs = 600000;
    settings.bootWriteTimeoutMs = 600000;
    kNestLib::setStackSettings(settings);
    storeWrittenT1();
    ToolTransferWrite transfer("T1", sPort, QString());
    transfer.setTransferType(TRANSFER_FULL, QVariant());
    TransferSignalLog log(&transfer);
    transfer.onRunTask();
    const bool ended = QTest::qWaitFor([&] { return log.count("sg_finalState") > 0; }, 600000);
    ADD_FAILURE() << (ended ? "the Write ended before the kill: " : "the kill never came: ")
                  << log.names.join(',').toStdString();
}
