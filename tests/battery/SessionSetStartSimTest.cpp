// The session's set and start operations written into the simulated tool: the writes
// it carried out, in order and with their words, against what each operation sends.
#include "StoredDataFixture.h"

#include "BatteryToolAPIAdapter.h"
#include "ToolLocksBT.h"
#include "UniqueIdentifier.h"

#include <gtest/gtest.h>

#ifdef OVIK_DOCK_SIM

namespace sessionsetstartsimtest
{

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;
using storeddatatest::StoredDataOnSimulator;

// The write requests after `from`, as the simulator logs them ("write 30 0: 0004 1234").
std::vector<std::string> writesFrom(const StoredDataOnSimulator& f, size_t from)
{
    std::vector<std::string> out;
    for (const std::string& line : f.requestsFrom(from))
        if (line.rfind("write", 0) == 0)
            out.push_back(line);
    return out;
}

// The words of a frame as the tool stores them: each pair of bytes a big-endian word.
std::string wordsOf(const RhpBinary& frame, size_t count = 0)
{
    const size_t n = count != 0 ? count : frame.getSize();
    std::string text;
    char word[8];
    for (size_t i = 0; i < n; i += 2)
    {
        std::snprintf(word, sizeof word, " %02X%02X", frame.getData()[i],
                      i + 1 < n ? frame.getData()[i + 1] : 0);
        text += word;
    }
    return text;
}

} // namespace sessionsetstartsimtest

using namespace sessionsetstartsimtest;

TEST(SessionSetStartSim, CommandsAcknowledgementsAndMarkersAreWrittenInOrder)
{
    StoredDataOnSimulator f("");
    ASSERT_TRUE(f.ready);
    BatteryToolManagerYarvSession& s = *f.session;
    BatteryToolAPIAdapter adapter(BT_API_V57);
    const size_t start = f.requests().size();

    EXPECT_EQ(s.setPlayMsg(0x1234), 0);
    EXPECT_EQ(s.setPlaySound(7), 0);
    EXPECT_EQ(s.setResetFactory(0x0A0B), 0);
    EXPECT_EQ(s.setToolProtection(), 0);
    EXPECT_EQ(s.setTorqueCalibration(), 0);
    // The two values, each low byte first, fill the two words of "StartAcknowledge".
    EXPECT_EQ(s.setStartAcknowledge(0x1234, 0x5678), 0);
    EXPECT_EQ(s.setToolMutex(0x1234), 0);
    UniqueIdentifier guid;
    guid.setFromHexString("00112233445566778899AABBCCDDEEFF");
    RhpBinary marker;
    ASSERT_EQ(adapter.buildFrameDataMarker(marker, &guid), 0);
    EXPECT_EQ(s.setPSetListGUID(guid), 0);
    EXPECT_EQ(s.setLocalProgramListGUID(guid), 0);
    RhpBinary ack;
    ASSERT_TRUE(adapter.buildFrameAckGUID(ack, &guid));
    EXPECT_EQ(s.setResultAck(guid), 0);

    const std::vector<std::string> expected = {
        "write 30 0: 0004 1234",
        "write 30 0: 0008 0007",
        "write 30 0: 0010 0A0B",
        "write 30 0: 1000 0000",
        "write 30 0: 0002",
        "write 82 0: 1234 5678",
        "write 111 0: 1234",
        "write 130 0: 004D 0001",
        "write 130 0:" + wordsOf(marker, 16),
        "write 130 0: 0000 0000",
        "write 130 0: 004D 0003",
        "write 130 0:" + wordsOf(marker, 16),
        "write 130 0: 0000 0000",
        "write 165 0:" + wordsOf(ack),
    };
    EXPECT_EQ(writesFrom(f, start), expected);
}

TEST(SessionSetStartSim, ToolLockAndStartOperationsOnTheToolsApi)
{
    StoredDataOnSimulator f("");
    ASSERT_TRUE(f.ready);
    BatteryToolManagerYarvSession& s = *f.session;
    BatteryToolAPIAdapter adapter(BT_API_V57);
    ToolLocksBT locks;
    locks.setAttribute(1);
    locks.addLock(new ToolLockBT(28, 0));
    std::list<RhpBinary> frames;
    ASSERT_TRUE(adapter.buildFrameToolLocks(frames, locks));
    ASSERT_FALSE(frames.empty());
    const size_t start = f.requests().size();
    EXPECT_EQ(s.setToolLock(locks), 0);
    EXPECT_EQ(s.startGyroCalibration(), adapter.buildFrameStartGyroCalibration());
    std::vector<std::string> expected;
    for (const RhpBinary& frame : frames)
        expected.push_back("write 87 0:" + wordsOf(frame));
    if (adapter.buildFrameStartGyroCalibration() == 0)
        expected.push_back("write 30 0: 4000");
    EXPECT_EQ(writesFrom(f, start), expected);
}

TEST(SessionSetStartSim, RefusedCommandAndMissingAdapterReportFailure)
{
    StoredDataOnSimulator f("", "", {"--refuse-write", "Command"});
    ASSERT_TRUE(f.ready);
    // The tool refuses or cuts its answers and holds no busy store: no busy time to
    // outlast between the attempts.
    f.session->setRetryPauseMs(batmgrtest::kRefusalRetryPauseMs);
    EXPECT_EQ(f.session->setPlayMsg(1), 1);
    BatteryToolManagerYarvSession bare;
    UniqueIdentifier guid;
    ToolLocksBT locks;
    EXPECT_EQ(bare.setPSetListGUID(guid), 1);
    EXPECT_EQ(bare.setToolLock(locks), 1);
    EXPECT_EQ(bare.startGyroCalibration(), 1);
}

#endif
