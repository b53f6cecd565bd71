// What the tool does with input it cannot use: a clear refusal or nothing, a log
// line, and never a changed memory.

#include "BootRequests.h"
#include "SimHarness.h"

#include <gtest/gtest.h>

#include <fstream>

using TestWire::gic;
using TestWire::request;
using TestWire::startUp;

TEST(BadInput, BrokenFramesGetNoAnswerAndTheNextGoodOneDoes)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({}));
    Bytes badCrc = TestWire::frame(startUp);
    badCrc[4] ^= 0x40;
    sim.send(badCrc);
    sim.send({0xFF, 0xFF, 0x00, 0x87}); // cut short: its end never comes
    sim.sendPacket({0x55, 0x01, 0x02}); // no packet kind of this line
    sim.sendPacket(startUp);
    EXPECT_EQ(startUp, TestWire::unframe(sim.readFrame()));
    const std::string log = sim.logText();
    EXPECT_NE(std::string::npos, log.find("frame rejected: checksum error"));
    EXPECT_NE(std::string::npos, log.find("unknown packet kind 55 dropped"));
}

TEST(BadInput, GicRequestsItCannotUseGetAnErrorStatus)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({}));
    struct Case
    {
        const char* what;
        Bytes packet;
        Bytes status; // payload of the task-status answer: 07, task, key, status
    };
    Bytes oversized = gic(1, 1, false, request(19, 65));
    oversized[5] = 200; // more payload than the packet holds
    const Case cases[] = {
        {"length field beyond the packet", oversized, {0x07, 0x00, 0x00, 0x43}},
        {"continuation without a first packet", gic(2, 3, false, {0x01, 0x00}), {0x07, 0x00, 0x00, 0x45}},
        {"odd payload", gic(3, 1, false, {0x13, 0x41, 0x00}), {0x07, 0x00, 0x00, 0x43}},
        {"read without offset and size", gic(4, 1, false, request(28, 201)), {0x07, 0x1C, 0xC9, 0x43}},
        {"unknown key", gic(5, 1, false, request(25, 9)), {0x07, 0x19, 0x09, 0x40}},
        {"unsupported GIC length", gic(6, 1, false, request(25, 2, {100})), {0x07, 0x19, 0x02, 0x48}},
    };
    for (const Case& c : cases)
    {
        const Bytes answer = sim.exchange(c.packet);
        ASSERT_GE(answer.size(), 10u) << c.what;
        EXPECT_EQ(c.status, Bytes(answer.begin() + 6, answer.begin() + 10)) << c.what;
        EXPECT_EQ(c.packet[3] & 0xF0, answer[3] & 0xF0) << c.what; // the request's message id
    }
}

TEST(BadInput, BankRequestsOutsideTheBanksAreRefusedAndChangeNothing)
{
    SimHarness sim;
    const std::string memory = sim.path("memory.txt");
    ASSERT_TRUE(sim.start({"--memory", memory}));
    const std::string before = fileText(memory);
    BootRequests boot;
    struct Case
    {
        const char* what;
        Bytes request;
        uint8_t errorId;
    };
    Bytes shortWrite = boot.make(0x58, Bytes(100, 0x11)); // says 128 bytes, carries 100
    const Case first[] = {
        {"read before any selection", boot.read(16), 0x02},
        {"address outside bank 1", boot.select(1, 0x20000000), 0x03},
        {"bank that does not exist", boot.select(7, 0), 0x05},
        {"selection without its address", boot.make(0x11, {0x00}), 0x04},
        {"unknown command", boot.make(0x90), 0x01},
        {"unknown information kind", boot.make(0xC3, {0, 0, 0, 0}), 0x07},
    };
    for (const Case& c : first)
    {
        EXPECT_EQ(BootRequests::refusal(c.request, c.errorId), sim.exchange(c.request)) << c.what;
    }
    const Bytes select = boot.select(1, 0x100007F8);
    ASSERT_EQ(BootRequests::ack(select), sim.exchange(select));
    const Bytes crossing = boot.write(Bytes(16, 0x22)); // 8 bytes past the end of the memory
    EXPECT_EQ(BootRequests::refusal(crossing, 0x03), sim.exchange(crossing));
    EXPECT_EQ(BootRequests::refusal(shortWrite, 0x04), sim.exchange(shortWrite));
    const Bytes read = boot.read(8);
    EXPECT_EQ(BootRequests::ack(read, Bytes(8, 0x00)), sim.exchange(read));
    ASSERT_TRUE(sim.sync());
    EXPECT_EQ(before, fileText(memory));
}

TEST(BadInput, AMemoryFileItCannotReadStopsTheStartAndIsKept)
{
    SimHarness sim;
    const std::string memory = sim.path("memory.txt");
    {
        std::ofstream out(memory);
        out << "[tool]\ndevice-type=xyz\n";
    }
    EXPECT_FALSE(sim.start({"--memory", memory}));
    EXPECT_EQ(1, sim.waitExit());
    EXPECT_EQ("[tool]\ndevice-type=xyz\n", fileText(memory));
}

TEST(Link, TheResetTimerTakesASilentLinkDown)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({}));
    EXPECT_EQ(startUp, sim.exchange(startUp));
    EXPECT_EQ((Bytes{0x00, 0x78}), sim.exchange({0x00, 0x78}));
    const Bytes set = sim.exchange(gic(1, 1, false, request(5, 2, {100})));
    ASSERT_GE(set.size(), 10u);
    EXPECT_EQ((Bytes{0x07, 0x05, 0x02, 0x00}), Bytes(set.begin() + 6, set.begin() + 10));
    ASSERT_TRUE(sim.waitForLog("reset timer ran out"));
    sim.sendPacket({0x00, 0x78});
    ASSERT_TRUE(sim.waitForLog("keep-alive ignored: the link is not started"));
    EXPECT_EQ(startUp, sim.exchange(startUp));
    EXPECT_EQ((Bytes{0x00, 0x78}), sim.exchange({0x00, 0x78}));
}
