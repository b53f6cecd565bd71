// The frames printed byte by byte for the dock line, sent over a real pty to the
// simulator and answered as the tool answers them.

#include "SimHarness.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{
const Bytes kStartUp{0xFF, 0xFF, 0x00, 0x87, 0xB7, 0xF0, 0xFF, 0xFF, 0xFF};
const Bytes kKeepAlive{0xFF, 0xFF, 0x00, 0x78, 0xCF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF};
const Bytes kCommInfo{0xFF, 0xFF, 0x2D, 0x02, 0x02, 0xC0, 0xD8, 0x44, 0xFF, 0xFF, 0xFF};
const Bytes kRestart{0xFF, 0xFF, 0x2D, 0x02, 0x04, 0xF0, 0x8B, 0x21, 0xFF, 0xFF, 0xFF};
const Bytes kModuleInfo{0xFF, 0xFF, 0x33, 0x02, 0x03, 0x11, 0x01, 0x06, 0x1C, 0xC7, 0x00,
                        0x00, 0x01, 0x00, 0x00, 0x00, 0xAC, 0x2A, 0xFF, 0xFF, 0xFF};
const Bytes kBootLoaderStart{0xFF, 0xFF, 0x33, 0x02, 0x09, 0x11, 0x00, 0x04, 0x08,
                             0x00, 0x00, 0x00, 0xA3, 0xDF, 0xFF, 0xFF, 0xFF};
} // namespace

class WorkedFrames : public ::testing::TestWithParam<bool>
{
};

TEST_P(WorkedFrames, EachGetsTheToolsAnswerByteForByte)
{
    SimHarness sim;
    std::vector<std::string> arguments{"--restart-ms", "50"};
    if (GetParam())
    {
        arguments.push_back("--pace");
    }
    ASSERT_TRUE(sim.start(arguments));

    struct Case
    {
        const char* what;
        Bytes request;
        Bytes answer; // the frame, or the start banner when the tool restarts without answering
    };
    const Case cases[] = {
        {"start-up", kStartUp, kStartUp},
        {"keep-alive", kKeepAlive, kKeepAlive},
        // Kind 0: sync options 0008, GIC length 0080, address 02, line speed 00.
        {"communication information",
         kCommInfo,
         {0xFF, 0xFF, 0x2D, 0x02, 0x02, 0xC0, 0x08, 0x00, 0x80, 0x00, 0x02, 0x00, 0x2F, 0xB7, 0xFF, 0xFF,
          0xFF}},
        // Reference 199 holds the radio module's hardware revision 0x10 (ODIN).
        {"module information", kModuleInfo, {0xFF, 0xFF, 0x33, 0x03, 0x02, 0x11, 0x01, 0x06, 0x0C, 0xC7, 0x00,
                                             0x00, 0x10, 0x00, 0x00, 0x00, 0x36, 0x2E, 0xFF, 0xFF, 0xFF}},
        {"boot-loader start", kBootLoaderStart, TestWire::text("\r\nBoot-Loader Start\r\n")},
        {"restart", kRestart, kRestart},
    };
    for (const Case& c : cases)
    {
        sim.send(c.request);
        EXPECT_EQ(c.answer, sim.readBytes(c.answer.size())) << c.what;
    }
    // The restart's echo is followed by the application's banner, which comes in
    // one piece also on a paced line.
    const Bytes banner = sim.readBytes(15);
    EXPECT_EQ(TestWire::text("\r\nAppli Start\r\n"), banner);
    EXPECT_EQ(15u, sim.lastReadSize());
    sim.send(kStartUp);
    EXPECT_EQ(kStartUp, sim.readBytes(kStartUp.size()));
}

INSTANTIATE_TEST_SUITE_P(FreeAndPaced, WorkedFrames, ::testing::Bool());

TEST(BootLoaderLine, TakesNoLinkPacketsAndNoGicRequests)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--boot"}));
    sim.send(kStartUp);
    ASSERT_TRUE(sim.waitForLog("link packet ignored by the boot loader"));
    // The module-information request is refused with a task status (07, task, key, 47).
    sim.send(kModuleInfo);
    const Bytes refused = TestWire::unframe(sim.readFrame());
    ASSERT_GE(refused.size(), 10u);
    EXPECT_EQ((Bytes{0x33, 0x03, 0x02, 0x11, 0x00, 0x04, 0x07, 0x1C, 0xC7, 0x47}),
              Bytes(refused.begin(), refused.begin() + 10));
    // Boot requests come at once, without any start-up: the sync answer carries the options.
    const Bytes sync = sim.exchange(Bytes{0x2D, 0x02, 0x00, 0x03, 0x20, 0x00});
    EXPECT_EQ((Bytes{0x2D, 0x02, 0x80, 0x03, 0x08, 0x00}), sync);
}

TEST(FrameLog, HoldsEveryFrameOfBothDirectionsOnceWithItsTime)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--pace"}));
    sim.send(kStartUp);
    ASSERT_EQ(kStartUp, sim.readBytes(kStartUp.size()));
    ASSERT_TRUE(sim.waitForLog(" TX FF FF 00 87 B7 F0 FF FF FF"));
    const std::string log = sim.logText();
    const std::regex line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (RX|TX) FF FF 00 87 B7 F0 FF FF FF\n)");
    const auto lines =
        std::distance(std::sregex_iterator(log.begin(), log.end(), line), std::sregex_iterator());
    EXPECT_EQ(2, lines) << log;
    EXPECT_NE(std::string::npos, log.find(" RX FF FF 00 87"));
}
