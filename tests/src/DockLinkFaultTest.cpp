#include "DockLinkFixture.h"
#include "EnglishTexts.h"
#include "UnfinishedWrites.h"
#include "YarvSession.h"

using namespace docklink;

namespace
{

// How a transfer under a fault of the simulated dock must end.
enum class Ending
{
    Done,              // the transfer carries through and holds exactly the tool's bytes
    NoTool,            // the dock lost the tool: the no-tool end, nothing emitted
    Unreliable,        // the tool answered, then stopped or stayed busy: the transfer-error end,
                       // said as such, nothing written
    WriteFailed,       // a write the tool stopped answering: the transfer-error end, said as an
                       // unreliable tool
    ConfigurationOnly, // the tool stopped after the configuration block: the transfer-error
                       // end, said as the new block beside the old zone
    ZoneCut,           // the tool stopped between the application zone's chunks: the
                       // transfer-error end, said as a zone written in part
};

// The stack settings of a row: the simulator's link period and sends
// (DockLinkFixture::withSimulatorLink) with a short link time-out (the wait before a
// connection ends) and short waits for a lost boot answer, for the rows about what follows
// a lost or spoiled answer; or that period and link time-out with two sends of a request
// (each waited for as live) for the rows about what follows the last of them; or those two
// sends each waited for 300 ms, for a tool that falls silent (the answers before its
// silence come within milliseconds, a request is given up after 600 ms); or 200 ms, for a
// tool that never answers (silence stays silence however long it is waited for).
enum class Stack
{
    ShortEnd,
    FewSends,
    FallingSilent,
    Silent,
};

struct FaultCase
{
    const char* name;
    QStringList faults; // the simulator's --fault arguments
    bool bWrite;        // a Write, else a Read
    Ending ending;
    Stack stack = Stack::ShortEnd;
    bool bAnswerAgain = false; // the tool answers a repeated counter again instead of carrying it out
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

// Boot requests by command byte and occurrence (boot-drop:CC@K, boot-crc:CC@K). A Read:
// the synchronisation (03), the firmware version (10@1, 28@1), the boot-loader version
// (CF@1), then per block a selection of bank 1 (11) and its reads: the configuration
// 11@1-3 with 48@1-3, the extended block 11@4 with 2E@1, the tightening history 11@5-14
// with 48@4-13 and 11@15 with 47@1 and its last chunk 28@2, the total counter 11@16 with
// 41@1 and 22@1, the fastening counters 11@17 with 41@2 and 2E@2, the application zone
// 11@18 with 44@1 and its last chunk 2C@1. A Write reads the configuration (11@1-3, 48@1-3),
// the extended block (11@4, 2E@1) and the zone (11@5, 44@1, 2C@1), writes them (11@6-8
// with 58@1-3, 11@9 with 3E@1, 11@10 with 54@1 and the zone's last chunk 3C@1), then reads
// them back (11@11-15). Other faults count frames, received ones from 1 for the sync,
// both ways alike up to the writes (a Write's 16th received frame selects its first write,
// the 17th writes it), a resend of a request under its counter keeping that request's
// number; "mute:0" is a tool that never answers.
const FaultCase kCases[] = {
    // A lost or spoiled answer at each kind of frame of a Read.
    {"ReadSelectionLost", {"boot-drop:11@2"}, false, Ending::Done},
    {"ReadSelectionSpoiled", {"boot-crc:11@6"}, false, Ending::Done},
    {"ReadChunkLost", {"boot-drop:48@5"}, false, Ending::Done},
    {"ReadChunkSpoiled", {"boot-crc:48@1"}, false, Ending::Done},
    {"ReadExtendedBlockLost", {"boot-drop:2E@1"}, false, Ending::Done},
    {"ReadLastChunkLost", {"boot-drop:28@2"}, false, Ending::Done},
    {"ReadLastChunkSpoiled", {"boot-crc:2C@1"}, false, Ending::Done},
    {"ReadSelectionLostAnsweredAgain", {"boot-drop:11@2"}, false, Ending::Done, Stack::ShortEnd, true},
    {"ReadChunkLostAnsweredAgain", {"boot-drop:48@5"}, false, Ending::Done, Stack::ShortEnd, true},
    {"ReadLastChunkLostAnsweredAgain", {"boot-drop:28@2"}, false, Ending::Done, Stack::ShortEnd, true},
    // And of a Write, its own first read included.
    {"WriteFirstReadLost", {"boot-drop:48@1"}, true, Ending::Done},
    {"WriteFirstReadSpoiled", {"boot-crc:48@1"}, true, Ending::Done},
    {"WriteSelectionLost", {"boot-drop:11@7"}, true, Ending::Done},
    {"WriteSelectionSpoiled", {"boot-crc:11@10"}, true, Ending::Done},
    {"WriteChunkLost", {"boot-drop:58@3"}, true, Ending::Done},
    {"WriteChunkSpoiled", {"boot-crc:58@3"}, true, Ending::Done},
    {"WriteLastChunkLost", {"boot-drop:3C@1"}, true, Ending::Done},
    {"WriteLastChunkSpoiled", {"boot-crc:3C@1"}, true, Ending::Done},
    {"WriteReadBackLost", {"boot-drop:48@5"}, true, Ending::Done},
    {"WriteFirstReadLostAnsweredAgain", {"boot-drop:48@1"}, true, Ending::Done, Stack::ShortEnd, true},
    {"WriteSelectionLostAnsweredAgain", {"boot-drop:11@7"}, true, Ending::Done, Stack::ShortEnd, true},
    {"WriteChunkLostAnsweredAgain", {"boot-drop:58@3"}, true, Ending::Done, Stack::ShortEnd, true},
    {"WriteLastChunkLostAnsweredAgain", {"boot-drop:3C@1"}, true, Ending::Done, Stack::ShortEnd, true},
    // The line itself: every answer a tick of the runtime's clock late, garbage on it.
    {"ReadDelay", {"delay:10"}, false, Ending::Done},
    {"ReadGarbageOnce", {"garbage:40@8"}, false, Ending::Done},
    {"ReadGarbageEveryFrame", {"garbage:3"}, false, Ending::Done},
    {"WriteDelay", {"delay:10"}, true, Ending::Done},
    {"WriteGarbage", {"garbage:40@18"}, true, Ending::Done},
    // A tool that restarts, hangs up, falls silent or stays busy. The request that a restart
    // leaves unanswered is sent again as a lost answer's is.
    {"ReadRestart", {"restart:10"}, false, Ending::Done},
    {"ReadHangup", {"hangup:10"}, false, Ending::Unreliable, Stack::FewSends},
    {"ReadMute", {"mute:10"}, false, Ending::Unreliable, Stack::FallingSilent},
    {"ReadBusy", {"busy:10"}, false, Ending::Unreliable, Stack::FewSends},
    {"ReadSilentTool", {"mute:0"}, false, Ending::NoTool, Stack::Silent},
    {"WriteRestartBeforeWriting", {"restart:10"}, true, Ending::Done},
    {"WriteRestart", {"restart:20"}, true, Ending::Done},
    // The 17th received frame writes the first chunk, the configuration block: it is
    // answered, and the line is lost after it.
    {"WriteHangup", {"hangup:17"}, true, Ending::ConfigurationOnly, Stack::FewSends},
    {"WriteMute", {"mute:17"}, true, Ending::ConfigurationOnly, Stack::FallingSilent},
    // The third chunk of the configuration's write, after the block and its checksum.
    {"WriteBusy", {"busy:20"}, true, Ending::ConfigurationOnly, Stack::FewSends},
    {"WriteBusyAtFirstChunk", {"busy:17"}, true, Ending::WriteFailed, Stack::FewSends},
    {"WriteBusyBeforeWriting", {"busy:10"}, true, Ending::Unreliable, Stack::FewSends},
    {"WriteBusyAfterConfigurationBlock", {"busy:22"}, true, Ending::ConfigurationOnly, Stack::FewSends},
    {"WriteBusyBetweenZoneChunks", {"busy:26"}, true, Ending::ZoneCut, Stack::FewSends},
    {"WriteSilentTool", {"mute:0"}, true, Ending::NoTool, Stack::Silent},
};

class DockLinkFault : public DockLinkFixture, public ::testing::WithParamInterface<FaultCase>
{
protected:
    // How long each send to a tool that falls silent, and to one that never answers, is
    // waited for.
    static constexpr int FALLING_SILENT_BOOT_TIMEOUT_MS = 300;
    static constexpr int SILENT_BOOT_TIMEOUT_MS = 200;

    static QStringList dockOptions(const FaultCase& c)
    {
        QStringList options;
        for (const QString& fault : c.faults)
            options << "--fault" << fault;
        options << "--repeated-counter" << (c.bAnswerAgain ? "answer-again" : "carry-out");
        return options;
    }
    static kNestLib::StackSettings settingsOf(Stack stack)
    {
        kNestLib::StackSettings settings = withSimulatorLink(kNestLib::StackSettings());
        settings.linkTimeoutMs = SHORT_LINK_TIMEOUT_MS;
        if (stack == Stack::ShortEnd)
        {
            settings.bootTimeoutMs = SHORT_BOOT_TIMEOUT_MS;
            settings.bootWriteTimeoutMs = SHORT_BOOT_WRITE_TIMEOUT_MS;
        }
        if (stack != Stack::ShortEnd)
            settings.transactionRetries = 2;
        if (stack == Stack::FallingSilent)
        {
            settings.bootTimeoutMs = FALLING_SILENT_BOOT_TIMEOUT_MS;
            settings.bootWriteTimeoutMs = YarvStackImplementationPkg::YarvSession::BOOT_WRITE_TIMEOUT;
        }
        if (stack == Stack::Silent)
            settings.bootTimeoutMs = SILENT_BOOT_TIMEOUT_MS;
        return settings;
    }

    // What the docked tool's configuration memory reads as, field by field, written here
    // from the planted memory.
    static void expectDockedFields(const OvikTool& read)
    {
        EXPECT_EQ(read.Tool_serial_number, "0a1b2c3d");
        EXPECT_EQ(read.Tool_comment_text, "hello");
        EXPECT_DOUBLE_EQ(read.Tool_accessory_gear_ratio, 2.5);
        EXPECT_EQ(read.Tool_sub_counter, 42u);
        EXPECT_EQ(read.Tool_maintenance_subcounter, 5000u);
        // The largest counters of the tightening history (records 3 and 24).
        EXPECT_EQ(read.Tool_Total_Counter, 0x80000001u);
        EXPECT_EQ(read.Tool_Counter, 924u);
    }
};

} // namespace

TEST_P(DockLinkFault, TheTransferEndsWithTheToolsBytesOrWithItsFailure)
{
    const FaultCase& c = GetParam();
    // The fault-free transfer is about neither the sends of a request nor the end of its
    // connection: the simulator's link period with as many sends as live time, and an end
    // at once.
    kNestLib::setStackSettings(withSimulatorLink(kNestLib::StackSettings()));
    endConnectionsAtOnce();
    ASSERT_NO_FATAL_FAILURE(startDock());
    if (c.bWrite)
    {
        ASSERT_NO_FATAL_FAILURE(storeComment("written"));
    }
    const QByteArray original = dockedConfiguration();
    // The same transfer without the fault, for comparison.
    const TransferOutcome reference = c.bWrite ? writeTool() : readTool();
    ASSERT_TRUE(reference.finished()) << reference.text().toStdString();
    ASSERT_EQ(reference.blobs.size(), 1);
    const QByteArray written = configurationOf(memoryPath(), PlantedMemory::SIZE);
    if (c.bWrite)
    {
        ASSERT_EQ(written.mid(0x754, 8), QByteArray("written\0", 8));
        ASSERT_NO_FATAL_FAILURE(writeMemory(original));
    }
    const QString sStored = db()->getToolBlob("T1");
    kNestLib::setStackSettings(settingsOf(c.stack));
    ASSERT_NO_FATAL_FAILURE(restartDock(dockOptions(c)));

    const TransferOutcome outcome = c.bWrite ? writeTool() : readTool();
    std::printf("%s: %s in %lld ms\n", c.name, outcome.text().toUtf8().constData(),
                static_cast<long long>(outcome.iElapsedMs));
    ASSERT_TRUE(outcome.bEnded) << outcome.text().toStdString();
    if (c.faults.first().startsWith("boot-"))
    {
        // The answer that the row means was lost or spoiled.
        QFile log(framesPath());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().contains("-- fault: sent frame"));
    }
    EXPECT_TRUE(outcome.names.contains("sg_taskFinished")) << outcome.text().toStdString();
    EXPECT_FALSE(outcome.bConnectionLeft);
    // The outcome came while the connection was still ending: it did not hold the window.
    EXPECT_TRUE(outcome.bConnectionEndingAtOutcome);
    const QByteArray memory = configurationOf(memoryPath(), PlantedMemory::SIZE);
    ASSERT_EQ(memory.size(), original.size());
    switch (c.ending)
    {
    case Ending::Done:
    {
        EXPECT_TRUE(outcome.finished()) << outcome.text().toStdString();
        ASSERT_EQ(outcome.blobs.size(), 1);
        if (c.bWrite)
        {
            // The tool holds exactly what the fault-free write left in it.
            for (int at = 0; at < memory.size(); at += 128)
            {
                EXPECT_EQ(memory.mid(at, 128).toHex(), written.mid(at, 128).toHex())
                    << "chunk at 0x" << std::hex << at;
            }
            break;
        }
        // The document that the page stores is the fault-free read's, field by field the
        // tool's memory, which the read left as it was.
        EXPECT_EQ(outcome.blobs.first(), reference.blobs.first());
        OvikTool read;
        ASSERT_TRUE(read.unserialize(outcome.blobs.first()));
        expectDockedFields(read);
        EXPECT_EQ(memory, original);
        break;
    }
    case Ending::NoTool:
        EXPECT_TRUE(outcome.names.contains("sg_noToolConnected")) << outcome.text().toStdString();
        EXPECT_FALSE(outcome.finished());
        EXPECT_TRUE(outcome.blobs.isEmpty());
        EXPECT_EQ(memory, original);
        break;
    case Ending::Unreliable:
        EXPECT_TRUE(outcome.names.contains("sg_transferError")) << outcome.text().toStdString();
        EXPECT_FALSE(outcome.names.contains("sg_noToolConnected")) << outcome.text().toStdString();
        EXPECT_TRUE(outcome.blobs.isEmpty());
        EXPECT_EQ(memory, original);
        break;
    case Ending::ConfigurationOnly:
        EXPECT_TRUE(outcome.names.contains("sg_transferError")) << outcome.text().toStdString();
        EXPECT_TRUE(outcome.blobs.isEmpty());
        // What the text says: the new configuration block, the old application zone.
        EXPECT_EQ(memory.left(0x80).toHex(), written.left(0x80).toHex());
        EXPECT_NE(written.left(0x80), original.left(0x80));
        EXPECT_EQ(memory.mid(0x754, 76).toHex(), original.mid(0x754, 76).toHex());
        EXPECT_NE(written.mid(0x754, 76), original.mid(0x754, 76));
        break;
    case Ending::ZoneCut:
        EXPECT_TRUE(outcome.names.contains("sg_transferError")) << outcome.text().toStdString();
        EXPECT_TRUE(outcome.blobs.isEmpty());
        // The new configuration block; the zone's first chunk (64 bytes) new, its second
        // (12 bytes, with the checksum) old.
        EXPECT_EQ(memory.left(0x80).toHex(), written.left(0x80).toHex());
        EXPECT_EQ(memory.mid(0x754, 64).toHex(), written.mid(0x754, 64).toHex());
        EXPECT_EQ(memory.mid(0x794, 12).toHex(), original.mid(0x794, 12).toHex());
        EXPECT_FALSE(PlantedMemory::zoneChecksumHolds(memory));
        break;
    case Ending::WriteFailed:
        EXPECT_TRUE(outcome.names.contains("sg_transferError")) << outcome.text().toStdString();
        EXPECT_FALSE(outcome.finished());
        EXPECT_TRUE(outcome.blobs.isEmpty());
        // Each bank write is whole or not at all: every 128-byte chunk holds either the
        // tool's former bytes or the written ones.
        for (int at = 0; at < memory.size(); at += 128)
        {
            EXPECT_TRUE(memory.mid(at, 128) == original.mid(at, 128) ||
                        memory.mid(at, 128) == written.mid(at, 128))
                << "chunk at 0x" << std::hex << at;
        }
        break;
    }
    // The cause the page shows in place of the plain failure text, in plain English.
    const QStringList expectedReasons = [&c]() -> QStringList
    {
        switch (c.ending)
        {
        case Ending::Unreliable:
        case Ending::WriteFailed:
            return {ToolTransfer::kReasonUnreliableTool};
        case Ending::ConfigurationOnly:
            return {ToolTransfer::kReasonConfigurationOnly};
        case Ending::ZoneCut:
            return {ToolTransfer::kReasonZoneCut};
        default:
            return {};
        }
    }();
    EXPECT_EQ(outcome.reasons, expectedReasons);
    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    for (const QString& sId : outcome.reasons)
    {
        const QString sText = QCoreApplication::translate("QObject", sId.toLatin1().constData());
        EXPECT_FALSE(sText.startsWith("DCT_MOT_")) << sId.toStdString();
    }
    // A Write stays listed as unfinished once a write request went to the tool, unless it
    // ended well.
    const bool bSent = c.ending == Ending::WriteFailed || c.ending == Ending::ConfigurationOnly ||
                       c.ending == Ending::ZoneCut;
    EXPECT_EQ(UnfinishedWrites::isListed("0a1b2c3d"), bSent);
    // Nothing of a transfer reaches the tool database but through the page.
    EXPECT_EQ(db()->getToolBlob("T1"), sStored);
}

INSTANTIATE_TEST_SUITE_P(Simulator, DockLinkFault, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info)
                         { return std::string(info.param.name); });
