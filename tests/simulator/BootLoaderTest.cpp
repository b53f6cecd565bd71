// The boot loader's raw requests beyond the bank reads and writes: information,
// package processing and erase with their "work in progress" answers, tasks.

#include "BootRequests.h"
#include "SimHarness.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Sends `make()` until the tool no longer answers "work in progress"; the last answer.
template <typename Make> Bytes untilDone(SimHarness& sim, Make make, Bytes& request)
{
    const auto deadline = std::chrono::steady_clock::now() + SimHarness::kWait;
    Bytes answer;
    do
    {
        request = make();
        answer = sim.exchange(request);
    } while (answer.size() > 5 && answer[5] == 0xFE && std::chrono::steady_clock::now() < deadline);
    return answer;
}
} // namespace

TEST(BootLoader, EraseAnswersWorkInProgressUntilDoneAndTakesTheApplication)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--busy-ms", "150", "--restart-ms", "20"}));
    BootRequests boot;
    const Bytes check = boot.make(0xFC);
    EXPECT_EQ(BootRequests::ack(check), sim.exchange(check));
    // Communication information 15: 00, the boot-loader version 1.2.3, hardware type 05, CC.
    const Bytes info = boot.make(0xCF, {0, 0, 0, 0});
    EXPECT_EQ(BootRequests::ack(info, {0x00, 0x01, 0x02, 0x03, 0x05, 0xCC}), sim.exchange(info));

    const Bytes erase = boot.make(0xA0);
    EXPECT_EQ((Bytes{0x2D, 0x02, erase[2], 0x00, 0xA0, 0xFE, 150, 0x00}), sim.exchange(erase));
    ASSERT_TRUE(sim.waitForLog("bank 0 erased"));
    // Once the wait has passed, the same command again is done.
    Bytes again;
    const Bytes done = untilDone(
        sim, [&] { return boot.make(0xA0); }, again);
    EXPECT_EQ(BootRequests::ack(again), done);
    // Without its application the tool neither passes the task check nor starts it.
    const Bytes check2 = boot.make(0xFC);
    EXPECT_EQ(BootRequests::refusal(check2, 0x06), sim.exchange(check2));
    const Bytes start = boot.make(0xF0);
    EXPECT_EQ(BootRequests::refusal(start, 0x06), sim.exchange(start));
}

TEST(BootLoader, InformationRequestsDescribeBanksTasksAndTheBootLoader)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--boot", "--boot-loader", "2.7.9", "--hardware-type", "0B", "--busy-ms", "60"}));
    BootRequests boot;
    const Bytes sync = sim.exchange({0x2D, 0x02, 0x00, 0x03, 0x20, 0x00});
    EXPECT_EQ((Bytes{0x2D, 0x02, 0x80, 0x03, 0x08, 0x00}), sync);
    const Bytes info = boot.make(0xCF, {0, 0, 0, 0});
    EXPECT_EQ(BootRequests::ack(info, {0x00, 0x02, 0x07, 0x09, 0x0B, 0xCC}), sim.exchange(info));
    // Bank 1: the configuration memory, base 10000000 and 2048 bytes, low byte first.
    const Bytes bank = boot.make(0xB1);
    EXPECT_EQ(BootRequests::ack(bank, {0x00, 0x00, 0x00, 0x10, 0x00, 0x08, 0x00, 0x00}), sim.exchange(bank));
    // Task 0: its model record lies in bank 0 at 1FFFC; the application is there.
    const Bytes task = boot.make(0xE0);
    EXPECT_EQ(BootRequests::ack(task, {0x00, 0xFC, 0xFF, 0x01, 0x00, 0x01}), sim.exchange(task));
    const Bytes select = boot.select(0, 0x1FFFC);
    EXPECT_EQ(BootRequests::ack(select), sim.exchange(select));
    const Bytes model = boot.read(4);
    EXPECT_EQ(BootRequests::ack(model, {0, 0, 0, 0}), sim.exchange(model));
    // Package processing takes its time, then is done.
    const Bytes package = boot.make(0x64);
    EXPECT_EQ((Bytes{0x2D, 0x02, package[2], 0x00, 0x64, 0xFE, 60, 0x00}), sim.exchange(package));
    Bytes again;
    const Bytes done = untilDone(
        sim, [&] { return boot.make(0x64); }, again);
    EXPECT_EQ(BootRequests::ack(again), done);
    // Unknown tasks are refused; the end of the load starts the application.
    const Bytes other = boot.make(0xF3);
    EXPECT_EQ(BootRequests::refusal(other, 0x06), sim.exchange(other));
    const Bytes end = boot.make(0xF0);
    EXPECT_EQ(BootRequests::ack(end), sim.exchange(end));
    EXPECT_EQ(TestWire::text("\r\nAppli Start\r\n"), sim.readBytes(15));
    EXPECT_EQ((Bytes{0x00, 0x87}), sim.exchange({0x00, 0x87}));
}

// The boot loader's two possible ways with a request that carries the counter of the
// one before it: carry it out again on the moved bank pointer, or answer it again (what
// it does when not told).
TEST(BootLoader, ARequestWithTheLastCounterIsCarriedOutAgainOrAnsweredAgain)
{
    const struct
    {
        std::vector<std::string> options;
        bool again;
    } ways[] = {
        {{"--repeated-counter", "carry-out"}, false},
        {{"--repeated-counter", "answer-again"}, true},
        {{}, true},
    };
    for (const auto& way : ways)
    {
        const bool again = way.again;
        SimHarness sim;
        ASSERT_TRUE(sim.start(way.options)) << way.options.size();
        BootRequests boot;
        Bytes pattern(48);
        for (size_t i = 0; i < pattern.size(); ++i)
            pattern[i] = uint8_t(5 * i + 1);
        const auto part = [&](size_t at) { return Bytes(pattern.begin() + at, pattern.begin() + at + 16); };
        const Bytes select = boot.select(1, 0x10000100);
        ASSERT_EQ(BootRequests::ack(select), sim.exchange(select));
        const Bytes write = boot.write(pattern);
        ASSERT_EQ(BootRequests::ack(write), sim.exchange(write));

        const Bytes reselect = boot.select(1, 0x10000100);
        ASSERT_EQ(BootRequests::ack(reselect), sim.exchange(reselect));
        const Bytes read = boot.read(16);
        EXPECT_EQ(BootRequests::ack(read, part(0)), sim.exchange(read)) << again;
        EXPECT_EQ(BootRequests::ack(read, part(again ? 0 : 16)), sim.exchange(read)) << again;
        EXPECT_TRUE(sim.waitForLog(again ? "with the repeated counter" : "carried out again"));
        const Bytes next = boot.read(16);
        EXPECT_EQ(BootRequests::ack(next, part(again ? 16 : 32)), sim.exchange(next)) << again;

        // A write sent twice with one counter: written twice, or once.
        const Bytes at = boot.select(1, 0x10000200);
        ASSERT_EQ(BootRequests::ack(at), sim.exchange(at));
        const Bytes twice = boot.write(part(0));
        ASSERT_EQ(BootRequests::ack(twice), sim.exchange(twice));
        ASSERT_EQ(BootRequests::ack(twice), sim.exchange(twice));
        const Bytes back = boot.select(1, 0x10000210);
        ASSERT_EQ(BootRequests::ack(back), sim.exchange(back));
        const Bytes second = boot.read(16);
        const Bytes answer = sim.exchange(second);
        ASSERT_EQ(20u, answer.size());
        EXPECT_EQ(again, Bytes(answer.begin() + 4, answer.end()) != part(0)) << again;
    }
}

// The counter runs 1 to 127 and then 1 again; 0 is a synchronisation's. A request that
// carries 0 and is no synchronisation, with none before it, is left unanswered with the
// reason in the log; the next synchronisation is answered, and the counter starts again.
TEST(BootLoader, TheCounterWrapsFrom127To1AndA0OutsideASyncIsNotAnswered)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({}));
    const Bytes sync{0x2D, 0x02, 0x00, 0x03, 0x20, 0x00};
    ASSERT_EQ(0x80, sim.exchange(sync).at(2));
    BootRequests boot;
    for (int i = 0; i < 130; ++i)
    {
        const Bytes select = boot.select(1, 0x10000000 + 16 * uint32_t(i % 128));
        ASSERT_EQ(BootRequests::ack(select), sim.exchange(select)) << i;
    }
    // After 127 and 1 to 3: a counter gone to 0 instead of 1.
    const Bytes under{0x2D, 0x02, 0x00, 0x41};
    sim.sendPacket(under);
    ASSERT_TRUE(
        sim.waitForLog("boot request 41 with the counter 0 and no synchronisation before it not answered"))
        << sim.logText();
    EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty());
    ASSERT_EQ(0x80, sim.exchange(sync).at(2));
    BootRequests afterSync;
    const Bytes select = afterSync.select(1, 0x10000010);
    EXPECT_EQ(BootRequests::ack(select), sim.exchange(select));
    const Bytes read = afterSync.read(16);
    EXPECT_EQ(20u, sim.exchange(read).size());
}

TEST(Line, TheLinkPathNamesTheDeviceWhileTheSimulatorRuns)
{
    SimHarness sim;
    const std::string link = sim.path("dock");
    ASSERT_TRUE(sim.start({"--link", link}));
    char target[256] = {};
    ASSERT_GT(readlink(link.c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(sim.device(), std::string(target));
    EXPECT_EQ(0, sim.stop());
    struct stat info
    {
    };
    EXPECT_NE(0, lstat(link.c_str(), &info));
}

// An erase takes the application's version but leaves the boot loader's model record; a
// task check finds the image of the bank of its number, once something is written there.
TEST(BootLoader, AnEraseKeepsTheModelRecordAndATaskCheckFindsItsBanksImage)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--busy-ms", "0"}));
    BootRequests boot;
    const Bytes writeModel = boot.select(0, 0x1FFF8);
    ASSERT_EQ(BootRequests::ack(writeModel), sim.exchange(writeModel));
    const Bytes block = boot.write({4, 0, 7, 0, 0x2A, 0, 3, 0});
    ASSERT_EQ(BootRequests::ack(block), sim.exchange(block));
    const Bytes erase = boot.make(0xA0);
    ASSERT_EQ(BootRequests::ack(erase), sim.exchange(erase));
    const Bytes select = boot.select(0, 0x1FFF8);
    ASSERT_EQ(BootRequests::ack(select), sim.exchange(select));
    const Bytes read = boot.read(8);
    EXPECT_EQ(BootRequests::ack(read, {0xFF, 0xFF, 0xFF, 0xFF, 0x2A, 0, 3, 0}), sim.exchange(read));
    // Bank 1 (the configuration memory) erased: its check fails until a byte is written.
    const Bytes eraseOne = boot.make(0xA1);
    ASSERT_EQ(BootRequests::ack(eraseOne), sim.exchange(eraseOne));
    const Bytes checkOne = boot.make(0xFD);
    EXPECT_EQ(BootRequests::refusal(checkOne, 0x06), sim.exchange(checkOne));
    const Bytes selectOne = boot.select(1, 0x10000000);
    ASSERT_EQ(BootRequests::ack(selectOne), sim.exchange(selectOne));
    const Bytes data = boot.write({1, 2});
    ASSERT_EQ(BootRequests::ack(data), sim.exchange(data));
    const Bytes checkAgain = boot.make(0xFD);
    EXPECT_EQ(BootRequests::ack(checkAgain), sim.exchange(checkAgain));
}
