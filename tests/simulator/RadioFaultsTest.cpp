// Each fault of the radio module, seen from the PC's end of the line.

#include "RadioRoad.h"

#include <gtest/gtest.h>

using RadioRoad::at;
using RadioRoad::text;

namespace
{
// A simulator with an ODIN module in command mode, and these faults.
bool odinInCommandMode(SimHarness& sim, const std::vector<std::string>& faults)
{
    std::vector<std::string> args;
    for (const std::string& f : faults)
    {
        args.push_back("--fault");
        args.push_back(f);
    }
    return RadioRoad::start(sim, "odin", args) && RadioRoad::toBootLoader(sim) &&
           RadioRoad::commandMode(sim, "+++") == "\r\nOK\r\n";
}
} // namespace

TEST(RadioFaults, ErrorStrikesTheNthCommandOnly)
{
    SimHarness sim;
    ASSERT_TRUE(odinInCommandMode(sim, {"at-error:2"}));
    EXPECT_EQ("\r\nOK\r\n", at(sim, "AT+UWSC=0,2,\"one\"\r\n"));
    EXPECT_EQ("\r\nERROR\r\n", at(sim, "AT+UWSC=0,2,\"two\"\r\n"));
    // The refused command was not carried out.
    EXPECT_EQ("\r\n+UWSC:0,2,\"one\"\r\n\r\nOK\r\n", at(sim, "AT+UWSC=0,2\r\n"));
}

TEST(RadioFaults, MuteLeavesCommandsUnansweredAfterTheNth)
{
    SimHarness sim;
    ASSERT_TRUE(odinInCommandMode(sim, {"at-mute:1"}));
    EXPECT_EQ("\r\nOK\r\n", at(sim, "AT\r\n"));
    sim.send(TestWire::text("AT+CGMR\r\n"));
    ASSERT_TRUE(sim.waitForLog("fault: AT command 2 not answered"));
    EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty());
}

TEST(RadioFaults, MuteFromTheStartLeavesTheSequenceUnansweredToo)
{
    SimHarness sim;
    ASSERT_TRUE(RadioRoad::start(sim, "connectblue", {"--fault", "at-mute:0"}));
    ASSERT_TRUE(RadioRoad::toBootLoader(sim));
    RadioRoad::quiet();
    sim.send(TestWire::text("///"));
    ASSERT_TRUE(sim.waitForLog("fault: command mode not answered"));
    sim.send(TestWire::text("AT*AGSSID?\r"));
    ASSERT_TRUE(sim.waitForLog("fault: AT command 1 not answered"));
    EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty());
}

TEST(RadioFaults, DelayHoldsTheAnswer)
{
    // The struck command's answer comes no earlier than its delay, and only it is held.
    SimHarness sim;
    ASSERT_TRUE(odinInCommandMode(sim, {"at-delay:1000@2"}));
    EXPECT_EQ("\r\nOK\r\n", at(sim, "AT\r\n"));
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ("\r\n7.2.0-19\r\n\r\nOK\r\n", at(sim, "AT+CGMR\r\n"));
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(1000));
    const std::string log = sim.logText();
    EXPECT_NE(log.find("fault: AT command 2 answered 1000 ms late"), std::string::npos);
    EXPECT_EQ(log.find("fault: AT command 1 answered"), std::string::npos);
}

TEST(RadioFaults, SplitAnswerComesInTwoReads)
{
    SimHarness sim;
    ASSERT_TRUE(odinInCommandMode(sim, {"at-split:400@1"}));
    sim.send(TestWire::text("AT\r\n"));
    EXPECT_EQ("\r\nO", text(sim.readBytes(3)));
    EXPECT_EQ(3u, sim.lastReadSize());
    EXPECT_EQ("K\r\n", text(sim.readBytes(3)));
    EXPECT_EQ(3u, sim.lastReadSize());
}

TEST(RadioFaults, EchoAndGarbageStandBeforeTheAnswer)
{
    struct Case
    {
        const char* fault;
        const char* line;
        std::string answer;
    };
    const Case cases[] = {
        {"at-echo:2", "AT+CGMR\r\n", "\r\n7.2.0-19\r\n\r\nOK\r\n"}, // command 1: no echo yet
        // The line and its CR: the LF is ignored, not echoed.
        {"at-echo:1", "AT+CGMR\r\n", "AT+CGMR\r\r\n7.2.0-19\r\n\r\nOK\r\n"},
        {"at-garbage:3@1", "AT\r\n", "\xA5\xA5\xA5\r\nOK\r\n"},
        // Printable noise, in no line of its own: the answer's line break ends it.
        {"at-noise:9@1", "AT\r\n", "~#7qZ%x~#\r\nOK\r\n"},
    };
    for (const Case& c : cases)
    {
        SimHarness sim;
        ASSERT_TRUE(odinInCommandMode(sim, {c.fault})) << c.fault;
        EXPECT_EQ(c.answer, at(sim, c.line)) << c.fault;
    }
}

// Placed by the command line: the first answer to it, whatever its number, and not the
// answer to a repeat of it.
TEST(RadioFaults, FaultPlacedByItsCommandLineStrikesItsFirstAnswerOnly)
{
    SimHarness sim;
    ASSERT_TRUE(odinInCommandMode(sim, {"at-garbage:2@AT+CGMR", "at-noise:4@AT+CGMR", "at-noise:1@2"}));
    EXPECT_EQ("\r\nOK\r\n", at(sim, "AT\r\n"));
    EXPECT_EQ("\xA5\xA5~#7qZ\r\n7.2.0-19\r\n\r\nOK\r\n", at(sim, "AT+CGMR\r\n"));
    EXPECT_EQ("\r\n7.2.0-19\r\n\r\nOK\r\n", at(sim, "AT+CGMR\r\n"));
}

TEST(RadioFaults, UnknownOrMalformedRadioFaultsAreRefused)
{
    for (const char* fault :
         {"at-error:0", "at-split:0", "at-echo:x", "at-delay:5@0", "at-noise:0", "at-wobble:1"})
    {
        SimHarness sim;
        EXPECT_FALSE(sim.start({"--radio", "odin", "--fault", fault})) << fault;
        EXPECT_EQ(2, sim.waitExit()) << fault;
    }
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--radio", "wifi"},
                                               {"--radio-firmware", "7.0.0"},
                                               {"--radio", "odin", "--radio-revision", "100"}})
    {
        SimHarness sim;
        EXPECT_FALSE(sim.start(args)) << args[0];
        EXPECT_EQ(2, sim.waitExit()) << args[0];
    }
}
