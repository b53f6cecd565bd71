#include "DockLinkFixture.h"

using namespace docklink;

namespace
{

// How a transfer under a fault of the simulated dock must end.
enum class Ending
{
    Done,        // the link layer's resends carry it through: the transfer is done
    NoTool,      // the dock lost the tool: the no-tool end, nothing emitted
    WriteFailed, // a write the tool stopped answering: the transfer-error end
};

struct FaultCase
{
    const char* name;
    QStringList faults; // the simulator's --fault arguments
    bool bWrite;        // a Write (then a Read), else a Read
    Ending ending;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

// Received frames of a Read of the docked tool (sent frames match them one to one; a
// bank selection, then its read or write): 1-4 the connect (session, boot options,
// synchronisation, boot loader), 5-10 the configuration, 11-12 its extended block,
// 13-44 the results, counters and application zone. A Write reads 1-15 (the same up to
// the extended block, then the application zone), then writes 16-21 (configuration),
// 22-23 (extended block), 24-26 (application zone). "mute:0" is a tool that never
// answers.
const FaultCase kCases[] = {
    {"ReadCrc", {"crc:8"}, false, Ending::Done},
    {"ReadDrop", {"drop:8"}, false, Ending::Done},
    {"ReadDelay", {"delay:200"}, false, Ending::Done},
    {"ReadGarbageOnce", {"garbage:40@8"}, false, Ending::Done},
    {"ReadGarbageEveryFrame", {"garbage:3"}, false, Ending::Done},
    {"ReadRestart", {"restart:10"}, false, Ending::NoTool},
    {"ReadHangup", {"hangup:10"}, false, Ending::NoTool},
    {"ReadMute", {"mute:10"}, false, Ending::NoTool},
    {"ReadBusy", {"busy:10"}, false, Ending::NoTool},
    {"ReadSilentTool", {"mute:0"}, false, Ending::NoTool},
    {"WriteCrc", {"crc:18"}, true, Ending::Done},
    {"WriteDrop", {"drop:18"}, true, Ending::Done},
    {"WriteDelay", {"delay:200"}, true, Ending::Done},
    {"WriteGarbage", {"garbage:40@18"}, true, Ending::Done},
    {"WriteRestartBeforeWriting", {"restart:10"}, true, Ending::NoTool},
    {"WriteRestart", {"restart:21"}, true, Ending::WriteFailed},
    {"WriteHangup", {"hangup:18"}, true, Ending::WriteFailed},
    {"WriteMute", {"mute:18"}, true, Ending::WriteFailed},
    {"WriteBusy", {"busy:20"}, true, Ending::WriteFailed},
    {"WriteSilentTool", {"mute:0"}, true, Ending::NoTool},
};

class DockLinkFault : public DockLinkFixture, public ::testing::WithParamInterface<FaultCase>
{
protected:
    static QStringList faultOptions(const QStringList& faults)
    {
        QStringList options;
        for (const QString& fault : faults)
            options << "--fault" << fault;
        return options;
    }

    // The docked memory after a fault-free Write of the stored T1 with the comment
    // "written".
    QByteArray writtenMemory()
    {
        static QByteArray s_written;
        if (s_written.isEmpty())
        {
            restartDock();
            const TransferOutcome write = writeTool();
            EXPECT_TRUE(write.finished()) << write.text().toStdString();
            s_written = configurationOf(memoryPath(), PlantedMemory::SIZE);
            QFile file(memoryPath());
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(memoryFile(dockedConfiguration()));
        }
        return s_written;
    }
};

} // namespace

TEST_P(DockLinkFault, TheTransferEndsAsTheLinkAllows)
{
    const FaultCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startDock());
    if (c.bWrite)
    {
        ASSERT_NO_FATAL_FAILURE(storeComment("written"));
    }
    const QByteArray original = dockedConfiguration();
    const QByteArray written = c.bWrite ? writtenMemory() : QByteArray();
    ASSERT_TRUE(!c.bWrite || written.size() == PlantedMemory::SIZE);
    const QString sStored = db()->getToolBlob("T1");
    ASSERT_NO_FATAL_FAILURE(restartDock(faultOptions(c.faults)));

    const TransferOutcome outcome = c.bWrite ? writeTool() : readTool();
    std::printf("%s: %s in %lld ms\n", c.name, outcome.text().toUtf8().constData(),
                static_cast<long long>(outcome.iElapsedMs));
    ASSERT_TRUE(outcome.bEnded) << outcome.text().toStdString();
    EXPECT_TRUE(outcome.names.contains("sg_taskFinished")) << outcome.text().toStdString();
    EXPECT_FALSE(outcome.bConnectionLeft);
    EXPECT_EQ(db()->getToolBlob("T1"), sStored);
    const QByteArray memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
    switch (c.ending)
    {
    case Ending::Done:
        EXPECT_TRUE(outcome.finished()) << outcome.text().toStdString();
        EXPECT_EQ(outcome.blobs.size(), 1);
        EXPECT_EQ(memory, c.bWrite ? written : original);
        break;
    case Ending::NoTool:
        EXPECT_TRUE(outcome.names.contains("sg_noToolConnected")) << outcome.text().toStdString();
        EXPECT_FALSE(outcome.finished());
        EXPECT_TRUE(outcome.blobs.isEmpty());
        EXPECT_EQ(memory, original);
        break;
    case Ending::WriteFailed:
        EXPECT_TRUE(outcome.names.contains("sg_transferError")) << outcome.text().toStdString();
        EXPECT_FALSE(outcome.finished());
        EXPECT_TRUE(outcome.blobs.isEmpty());
        // Each bank write is whole or not at all: every 128-byte chunk holds either the
        // tool's former bytes or the written ones.
        ASSERT_EQ(memory.size(), original.size());
        for (int at = 0; at < memory.size(); at += 128)
        {
            EXPECT_TRUE(memory.mid(at, 128) == original.mid(at, 128) ||
                        memory.mid(at, 128) == written.mid(at, 128))
                << "chunk at 0x" << std::hex << at;
        }
        break;
    }

    // The program reads the tool again once the dock is sound.
    ASSERT_NO_FATAL_FAILURE(restartDock());
    const OvikTool back = readBack();
    if (c.ending == Ending::Done)
    {
        EXPECT_EQ(back.Tool_comment_text, c.bWrite ? "written" : "hello");
    }
}

INSTANTIATE_TEST_SUITE_P(Simulator, DockLinkFault, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info)
                         { return std::string(info.param.name); });
