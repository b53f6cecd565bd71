// The radio module behind the boot loader: the raw road to it, its command mode,
// the AT dialogue of each module, its store and its certificate imports.

#include "RadioRoad.h"

#include "FaultPlan.h"
#include "FrameLog.h"
#include "RadioModule.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using RadioRoad::at;
using RadioRoad::text;

namespace
{
// What the simulator notes when it took a silence it could not measure as kept.
const char kReadLate[] = "radio: read late";

// One exchange in command mode. Both texts are complete as they travel on the line, so nothing is
// added or stripped before the comparison.
struct Step
{
    // Carries its own line end, because the two modules differ: CR LF for odin, CR alone for
    // connectblue.
    const char* line;
    // Everything up to and including the final OK or ERROR line. A read therefore lists its
    // information line first and then OK.
    const char* answer;
};

// Plays a dialogue in order on one simulator, which must already be in command mode. Settings last
// from step to step, so a read shows what the latest accepted write left behind. The order of the
// steps is part of the test.
void run(SimHarness& sim, const std::vector<Step>& steps)
{
    for (const Step& step : steps)
    {
        // A mismatch does not end the dialogue: the remaining steps still run, and the line sent
        // is printed with the failure. If the module falls silent, at() returns what it has so far
        // and the comparison fails on that.
        EXPECT_EQ(step.answer, at(sim, step.line)) << step.line;
    }
}
} // namespace

TEST(RadioRoad, ModuleInformationCarriesTheHardwareRevisionThenTheModuleAnswersItsSequence)
{
    struct Case
    {
        const char* module;
        // Value for --radio-revision. Its digits are taken as hexadecimal: "10" comes back as byte
        // 0x10 at index 12 of the information frame, and "05" as 0x05.
        const char* extra;
        Bytes information; // the whole answer frame
        // The escape sequence that leads this module into command mode. The line end used further
        // down is derived from it as well.
        const char* sequence;
    };
    const Case cases[] = {
        {"odin",
         "10",
         {0xFF, 0xFF, 0x33, 0x03, 0x02, 0x11, 0x01, 0x06, 0x0C, 0xC7, 0x00,
          0x00, 0x10, 0x00, 0x00, 0x00, 0x36, 0x2E, 0xFF, 0xFF, 0xFF},
         "+++"},
        {"connectblue",
         "05",
         {0xFF, 0xFF, 0x33, 0x03, 0x02, 0x11, 0x01, 0x06, 0x0C, 0xC7, 0x00,
          0x00, 0x05, 0x00, 0x00, 0x00, 0xC0, 0x83, 0xFF, 0xFF, 0xFF},
         "///"},
    };
    for (const Case& c : cases)
    {
        SimHarness sim;
        // A failed start leaves the whole test, so the modules after this one are not tried.
        ASSERT_TRUE(RadioRoad::start(sim, c.module, {"--radio-revision", c.extra})) << c.module;
        sim.send(RadioRoad::kModuleInformation);
        // One read of 21 bytes, as the job checks it.
        EXPECT_EQ(c.information, sim.readBytes(21)) << c.module;
        EXPECT_EQ(21u, sim.lastReadSize()) << c.module;
        // The banner has 21 characters too: 17 of text between two CR LF pairs. That equals the
        // length of the information frame by coincidence.
        sim.send(RadioRoad::kBootLoaderStart);
        EXPECT_EQ("\r\nBoot-Loader Start\r\n", text(sim.readBytes(21))) << c.module;
        // The boot loader still answers its own requests beside the module.
        sim.send(RadioRoad::kCommunicationInformation);
        EXPECT_EQ(TestWire::frame({0x2D, 0x02, 0x02, 0xC0, 0x08, 0x00, 0x80, 0x00, 0x02, 0x00}),
                  sim.readFrame());
        EXPECT_EQ("\r\nOK\r\n", RadioRoad::commandMode(sim, c.sequence)) << c.module;
        // The sequence's first character picks the line end: '+' means odin and CR LF, otherwise
        // CR alone.
        EXPECT_EQ("\r\nOK\r\n", at(sim, std::string("AT") + (c.sequence[0] == '+' ? "\r\n" : "\r")))
            << c.module;
    }
}

// A refusal counts only where the simulator read the line in time to measure the silence;
// one that read it late says so, and the road is taken again on a new simulator.
TEST(RadioRoad, TheEscapeNeedsSilenceBeforeAndAfterIt)
{
    // What one attempt brought back. The simulator is gone by the time the expectations run, so
    // its log is copied here.
    struct Road
    {
        // True when the attempt may be evaluated. It stays false when the log holds the late-read
        // note, because a refusal then proves nothing about the guard time.
        bool judged = false;
        std::string escape;
        std::string answer;
        std::string log;
    };
    // One complete attempt on its own simulator. It returns a value, so the ASSERT macros, which
    // need a void function, cannot be used inside; failures go through ADD_FAILURE and an early
    // return.
    const auto take = []
    {
        Road road;
        SimHarness sim;
        if (!RadioRoad::start(sim, "odin") || !RadioRoad::toBootLoader(sim))
        {
            ADD_FAILURE() << "no boot loader";
            // Ends the retry loop at once: a simulator that does not start is a failure, not a
            // matter of timing.
            road.judged = true;
            return road;
        }
        // No silence before: the pluses right behind a data byte are data, and so is the AT line after them.
        RadioRoad::quiet();
        // These bytes leave in one send, so no pause lies between the data byte and the first
        // plus.
        sim.send(TestWire::text("x+++"));
        RadioRoad::quiet();
        sim.send(TestWire::text("AT\r\n"));
        // A byte within the guard time after the sequence spoils it too.
        RadioRoad::quiet();
        // Here the silence before the pluses is kept by the quiet() above, so the AT right behind
        // them is the one thing that breaks the escape.
        sim.send(TestWire::text("+++AT\r\n"));
        RadioRoad::quiet();
        // Looked at before the proper escape is sent. If one of the lines above was read late, its
        // broken silence may have been taken as kept, and the module may already be in command
        // mode.
        if (sim.logText().find(kReadLate) != std::string::npos)
        {
            return road;
        }
        // The control: the same sequence with proper silence must work. commandMode() waits two
        // guard times before it sends, and the module answers once the silence behind the sequence
        // has passed as well.
        road.escape = RadioRoad::commandMode(sim, "+++");
        road.answer = at(sim, "AT\r\n");
        road.log = sim.logText();
        // Checked a second time, on the copied log, since a late read can also happen during the
        // escape and the AT line just above.
        road.judged = road.log.find(kReadLate) == std::string::npos;
        return road;
    };
    Road road;
    // Up to five attempts, ending with the first that can be judged. Each result replaces the one
    // before, so nothing is mixed from two simulators.
    for (int attempt = 0; attempt < 5 && !road.judged; ++attempt)
    {
        road = take();
    }
    ASSERT_TRUE(road.judged) << "the simulator never read the line in time";
    EXPECT_EQ("\r\nOK\r\n", road.escape);
    EXPECT_EQ("\r\nOK\r\n", road.answer);
    const std::string& log = road.log;
    // The module numbers the AT lines it takes. The AT sent after the proper escape must be number
    // 1, with no number 2 in the log; had either earlier AT line been taken as a command, the
    // count would be higher.
    EXPECT_NE(std::string::npos, log.find("radio: AT command 1: AT"));
    EXPECT_EQ(std::string::npos, log.find("radio: AT command 2"));
    // Counts how often command mode was entered. Exactly one entry means that neither spoiled
    // sequence opened it, even for a moment.
    EXPECT_EQ(1u,
              [&]
              {
                  size_t n = 0;
                  for (size_t at = log.find("radio: command mode"); at != std::string::npos;
                       at = log.find("radio: command mode", at + 1))
                      ++n;
                  return n;
              }());
}

// A simulator held still while the sender keeps every guard reads the data byte, the
// sequence and the AT line at once: the silences it could not measure count as kept.
TEST(RadioRoad, ASimulatorReadingLateTakesTheSilencesTheSenderKept)
{
    SimHarness sim;
    ASSERT_TRUE(RadioRoad::start(sim, "connectblue"));
    ASSERT_TRUE(RadioRoad::toBootLoader(sim));
    // Must come before the first byte is sent, so that everything below piles up unread while the
    // sender keeps its pauses.
    ASSERT_TRUE(sim.pause());
    sim.send(TestWire::text("x"));
    RadioRoad::quiet();
    sim.send(TestWire::text("///"));
    RadioRoad::quiet();
    // Sent while the simulator is still held, so the sequence has not been answered yet when the
    // AT line goes out.
    sim.send(TestWire::text("AT*AGAM?\r"));
    sim.resume();
    // The sequence and the AT line each end in an OK. This read stops at the first, and the next
    // one collects the register's value and the second.
    EXPECT_EQ("\r\nOK\r\n", text(sim.readUntil("\r\nOK\r\n")));
    EXPECT_EQ("\r\n*AGAM:0\r\n\r\nOK\r\n", text(sim.readUntil("\r\nOK\r\n")));
    // Shows that the late path was really taken; the two answers alone would look the same after a
    // punctual read.
    EXPECT_TRUE(sim.waitForLog(kReadLate));
}

// The module alone on a clock of the test's own: each chunk of bytes is read at a time,
// having reached the line at most its slack before. A silence the sender may have kept
// counts as kept; one it cannot have kept (the window is too short) breaks the escape.
TEST(RadioGuard, SilencesAreJudgedOverTheWindowTheBytesMayHaveCome)
{
    using ms = std::chrono::milliseconds;
    // Bytes handed over in one read. They arrived somewhere between readAt - slack and readAt:
    // {"x", 90, 90} may have come at any time from 0 to 90 ms.
    struct Chunk
    {
        const char* bytes;
        // Milliseconds after power-up. The values must not fall from chunk to chunk, as they drive
        // the module's clock.
        int readAt;
        // How long the bytes may have waited before they were read, in milliseconds. 0 means the
        // read time is the arrival time.
        int slack;
    };
    // With a guard of 40 ms, "x+++AT\r" read at 300 with slack 300 leaves room for both silences,
    // 80 ms in all, and passes. "x+++" with slack 2 leaves at most 2 ms and fails. Across reads, x
    // at 100 and pluses no earlier than 105 and no later than 110 leave at most 10 ms. Between the
    // pluses the rule turns round: the first at 100 and the second no earlier than 198 are too far
    // apart.
    const struct
    {
        const char* name;
        std::vector<Chunk> chunks;
        // Time of the last tick. In each row it lies at least 99 ms after the last read, well
        // beyond the guard, so a silence still running behind the sequence can end.
        int tickAt;
        size_t oks; // the sequence's OK, then one per AT line answered
    } cases[] = {
        {"kept, read in time", {{"x", 0, 0}, {"+++", 100, 0}}, 200, 1},
        {"kept, all read at once late", {{"x+++AT\r", 300, 300}}, 400, 2},
        {"kept, the data byte read late", {{"x", 90, 90}, {"+", 100, 0}, {"++", 101, 0}}, 200, 1},
        {"kept, the last plus read late", {{"+", 100, 0}, {"+", 200, 150}, {"+", 200, 0}}, 300, 1},
        {"kept, the AT line read with the sequence", {{"+++AT\r", 300, 250}}, 400, 2},
        {"broken before", {{"x+++", 100, 2}}, 300, 0},
        {"broken before, across reads", {{"x", 100, 0}, {"+++", 110, 5}}, 300, 0},
        {"broken after", {{"+++AT\r", 100, 2}}, 300, 0},
        {"broken between the pluses", {{"+", 100, 0}, {"+", 200, 2}, {"+", 201, 0}}, 400, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RadioModule::Settings settings;
        // The slacks in the table are chosen around this value: 2 and 5 ms cannot hide a guard, 90
        // ms and more can. Changing it means going through the table again.
        settings.guard = ms(40);
        FaultPlan faults;
        FrameLog log;
        RadioModule module(settings, faults, log);
        std::string error;
        ASSERT_TRUE(module.setUp(error)) << error;
        // A fixed starting point instead of the real time. No sleeping is needed, and a busy
        // machine cannot change the outcome.
        const RadioModule::Clock::time_point start{};
        module.powerUp(start);
        for (const Chunk& chunk : c.chunks)
        {
            // Moves the module's time to the moment of the read before the bytes go in, so that
            // they meet a module that already knows how long the line was quiet.
            module.tick(start + ms(chunk.readAt));
            for (const char* b = chunk.bytes; *b != 0; ++b)
                module.feed(static_cast<uint8_t>(*b), start + ms(chunk.readAt), ms(chunk.slack));
        }
        // No more bytes follow, so a sequence at the end of the input can be confirmed only by
        // time passing.
        module.tick(start + ms(c.tickAt));
        // Output may come in several pieces; joining them first lets an OK be found even where it
        // is split.
        std::string sent;
        for (const RadioModule::Output& out : module.takeOutput())
            sent += text(out.bytes);
        // Neighbouring answers do not share their CR LF, so two OKs in a row count as two.
        size_t oks = 0;
        for (size_t at = sent.find("\r\nOK\r\n"); at != std::string::npos;
             at = sent.find("\r\nOK\r\n", at + 1))
            ++oks;
        EXPECT_EQ(oks, c.oks) << sent;
    }
}

TEST(RadioRoad, AGuardTimeOfZeroTakesTheSequenceAtOnce)
{
    SimHarness sim;
    // start() already passes its own --guard-ms, and these arguments are appended behind it, so
    // the test relies on the later value winning.
    ASSERT_TRUE(RadioRoad::start(sim, "connectblue", {"--guard-ms", "0"}));
    ASSERT_TRUE(RadioRoad::toBootLoader(sim));
    // Sent directly, not through commandMode(), whose two guard times of sleep would hide whether
    // silence is still asked for.
    sim.send(TestWire::text("///"));
    EXPECT_EQ("\r\nOK\r\n", text(sim.readUntil("\r\nOK\r\n")));
    EXPECT_EQ("\r\n*AGAM:0\r\n\r\nOK\r\n", at(sim, "AT*AGAM?\r"));
}

TEST(RadioAt, OdinWritesReadBack)
{
    SimHarness sim;
    ASSERT_TRUE(RadioRoad::start(sim, "odin"));
    ASSERT_TRUE(RadioRoad::toBootLoader(sim));
    ASSERT_EQ("\r\nOK\r\n", RadioRoad::commandMode(sim, "+++"));
    // The escape steps prove that decoding happens once. "x\5C22y" is stored as x\22y and read
    // back as \5C22 again; a second decoding would have turned \22 into a double quote. The length
    // limit counts bytes, not letters: 16 letters of two bytes make 32, the 17th makes 34.
    run(sim, {
                 {"AT+UWSC=0,2,\"Brevandel_1\"\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,2\r\n", "\r\n+UWSC:0,2,\"Brevandel_1\"\r\n\r\nOK\r\n"},
                 // A backslash and a double quote travel as \5C and \22, decoded once.
                 {"AT+UWSC=0,2,\"a\\5C\\22b\"\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,2\r\n", "\r\n+UWSC:0,2,\"a\\5C\\22b\"\r\n\r\nOK\r\n"},
                 {"AT+UWSC=0,2,\"x\\5C22y\"\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,2\r\n", "\r\n+UWSC:0,2,\"x\\5C22y\"\r\n\r\nOK\r\n"},
                 {"AT+UWSC=0,2,\"bad\\5\"\r\n", "\r\nERROR\r\n"},
                 // 32 bytes at most: 16 two-byte letters pass, 17 do not.
                 {"AT+UWSC=0,2,\"éééééééééééééééé\"\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,2,\"ééééééééééééééééé\"\r\n", "\r\nERROR\r\n"},
                 {"AT+UWSC=0,2\r\n", "\r\n+UWSC:0,2,\"éééééééééééééééé\"\r\n\r\nOK\r\n"},
                 {"AT+UWSC=0,100,1\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,100\r\n", "\r\n+UWSC:0,100,1\r\n\r\nOK\r\n"},
                 {"AT+UWSC=0,100,3\r\n", "\r\nERROR\r\n"},
                 {"AT+UWSC=0,101,192.168.0.10\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,101,a192.168.0.1b\r\n", "\r\nERROR\r\n"},
                 {"AT+UWSC=0,101,192.168.0.256\r\n", "\r\nERROR\r\n"},
                 {"AT+UWSC=0,101\r\n", "\r\n+UWSC:0,101,192.168.0.10\r\n\r\nOK\r\n"},
                 {"AT+UWSC=0,103,\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,103\r\n", "\r\n+UWSC:0,103,\r\n\r\nOK\r\n"},
                 {"AT+UWSC=0,5,2\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,5\r\n", "\r\n+UWSC:0,5,2\r\n\r\nOK\r\n"},
                 {"AT+UWSC=0,10,\"user\"\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,10\r\n", "\r\n+UWSC:0,10,\"user\"\r\n\r\nOK\r\n"},
                 // Keys are taken, never given back.
                 {"AT+UWSC=0,15,0\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,8,\"secret\"\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,8\r\n", "\r\nERROR\r\n"},
                 {"AT+UWSC=0,6,22736563726574 22\r\n", "\r\nERROR\r\n"},
                 {"AT+UWSC=0,6,2273656372657422\r\n", "\r\nOK\r\n"},
                 {"AT+UWCL=1,6,11\r\n", "\r\nOK\r\n"},
                 {"AT+UWCL?\r\n", "\r\n+UWCL:1,6,11\r\n\r\nOK\r\n"},
                 {"AT+UNHN=\"tool-7\"\r\n", "\r\nOK\r\n"},
                 {"AT+UNHN?\r\n", "\r\n+UNHN:\"tool-7\"\r\n\r\nOK\r\n"},
                 {"AT+UDDRP=0,\"tcp://192.168.0.1:5000/?flags=3&keepAlive=5000+1000+5\",2\r\n", "\r\nOK\r\n"},
                 {"AT+UDDRP=0\r\n",
                  "\r\n+UDDRP:0,\"tcp://192.168.0.1:5000/?flags=3&keepAlive=5000+1000+5\",2\r\n\r\nOK\r\n"},
                 {"AT+UDSC=0,0,1,0,0\r\n", "\r\nOK\r\n"},
                 {"AT+UDSC=0\r\n", "\r\n+UDSC:0,0\r\n\r\nOK\r\n"},
                 {"AT+UDSC=0,1,2000,1\r\n", "\r\nOK\r\n"},
                 {"AT+UDSC=0\r\n", "\r\n+UDSC:0,1,2000,1\r\n\r\nOK\r\n"},
                 {"AT+UWCFG=6,-70\r\n", "\r\nOK\r\n"},
                 {"AT+UWCFG=6\r\n", "\r\n+UWCFG:6,-70\r\n\r\nOK\r\n"},
                 {"AT+UWCFG=23,0\r\n", "\r\nOK\r\n"},
                 {"AT+UWCFG=23\r\n", "\r\n+UWCFG:23,0\r\n\r\nOK\r\n"},
                 {"AT+UWCFG=17,0x00404040\r\n", "\r\nOK\r\n"},
                 {"AT+UDCFG=104,1\r\n", "\r\nOK\r\n"},
                 {"AT+UBTCM=1\r\n", "\r\nOK\r\n"},
                 {"AT+CGMI\r\n", "\r\nu-blox\r\n\r\nOK\r\n"},
                 {"AT+CGMM\r\n", "\r\nODIN-W2\r\n\r\nOK\r\n"},
                 {"AT+CGMR\r\n", "\r\n7.2.0-19\r\n\r\nOK\r\n"},
                 {"AT+UWAPMACADDR\r\n", "\r\n+UWAPMACADDR:D4CA6E000001\r\n\r\nOK\r\n"},
                 {"AT+UWSSTAT=8\r\n", "\r\n+UWSSTAT:8,0\r\n\r\nOK\r\n"},
                 {"AT+UWSCA=0,4\r\n", "\r\nOK\r\n"},
                 {"AT+UWSCA=0,3\r\n", "\r\nOK\r\n"},
                 {"AT&W0\r\n", "\r\nOK\r\n"},
                 {"AT+NOSUCH\r\n", "\r\nERROR\r\n"},
                 {"ATI\r\n", "\r\nERROR\r\n"},
                 {"XYZ\r\n", "\r\nERROR\r\n"},
             });
    // A reset of configuration 0 brings its defaults back.
    run(sim, {
                 {"AT+UWSCA=0,0\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,2\r\n", "\r\n+UWSC:0,2,\"\"\r\n\r\nOK\r\n"},
                 {"AT+UWSC=0,100\r\n", "\r\n+UWSC:0,100,2\r\n\r\nOK\r\n"},
             });
    // The log shows no key.
    EXPECT_EQ(std::string::npos, sim.logText().find("secret"));
    // The key given as hex digits is a separate setting from the pass phrase, so its digits are
    // looked for separately.
    EXPECT_EQ(std::string::npos, sim.logText().find("2273656372657422"));
}

// The same writes are accepted or refused according to the firmware named at start. Builds
// 7.0.2-14 and 7.0.2-15 differ in AT+UWCFG=23, so the number behind the dash counts in the
// comparison too.
TEST(RadioAt, OdinFirmwareDecidesWhichSettingsItKnows)
{
    struct Case
    {
        const char* firmware;
        // Every row must fill all five places. A shorter row would leave null pointers, and run()
        // builds strings from them.
        Step steps[5];
    };
    const Case cases[] = {
        {"7.0.2-14",
         {{"AT+UWCFG=23,1\r\n", "\r\nERROR\r\n"},
          {"AT+UWCFG=27,1\r\n", "\r\nERROR\r\n"},
          {"AT+UDCFG=104,1\r\n", "\r\nERROR\r\n"},
          {"AT+UWCFG=11,0\r\n", "\r\nOK\r\n"},
          {"AT+CGMR\r\n", "\r\n7.0.2-14\r\n\r\nOK\r\n"}}},
        {"7.0.2-15",
         {{"AT+UWCFG=23,1\r\n", "\r\nOK\r\n"},
          {"AT+UWCFG=27,1\r\n", "\r\nERROR\r\n"},
          {"AT+UWCFG=2007,10000\r\n", "\r\nERROR\r\n"},
          {"AT+UDCFG=4,1000\r\n", "\r\nOK\r\n"},
          {"AT+UBTDM=1\r\n", "\r\nERROR\r\n"}}},
        {"4.0.0-1",
         {{"AT+UWCFG=11,0\r\n", "\r\nERROR\r\n"},
          {"AT+UDCFG=4,1000\r\n", "\r\nERROR\r\n"},
          {"AT+UWCFG=6,-70\r\n", "\r\nOK\r\n"},
          {"AT+UDCFG=2,1\r\n", "\r\nOK\r\n"},
          {"AT+CGMR\r\n", "\r\n4.0.0-1\r\n\r\nOK\r\n"}}},
    };
    for (const Case& c : cases)
    {
        // A new simulator for each firmware, so that no setting accepted by one version is still
        // there for the next.
        SimHarness sim;
        ASSERT_TRUE(RadioRoad::start(sim, "odin", {"--radio-firmware", c.firmware}));
        ASSERT_TRUE(RadioRoad::toBootLoader(sim));
        ASSERT_EQ("\r\nOK\r\n", RadioRoad::commandMode(sim, "+++"));
        run(sim, std::vector<Step>(std::begin(c.steps), std::end(c.steps)));
    }
}

// The last number of a "*A" write says whether to store and is not part of the value:
// AT*AGCL=1,6,11,36,1 reads back as 1,6,11,36.
TEST(RadioAt, ConnectBlueWritesReadBack)
{
    SimHarness sim;
    ASSERT_TRUE(RadioRoad::start(sim, "connectblue"));
    ASSERT_TRUE(RadioRoad::toBootLoader(sim));
    ASSERT_EQ("\r\nOK\r\n", RadioRoad::commandMode(sim, "///"));
    // Texts come back in the form they were given: the peer address without quotes reads back
    // bare, the quoted one with its quotes. The refused network name has 33 characters, one more
    // than the 32 bytes the odin test allows.
    run(sim,
        {
            {"AT*AGSSID=\"Brevandel_1\",1\r", "\r\nOK\r\n"},
            {"AT*AGSSID?\r", "\r\n*AGSSID:\"Brevandel_1\"\r\n\r\nOK\r\n"},
            {"AT*AGSSID=\"a\\5C\\22b\",1\r", "\r\nOK\r\n"},
            {"AT*AGSSID?\r", "\r\n*AGSSID:\"a\\5C\\22b\"\r\n\r\nOK\r\n"},
            // The store parameter closes every "*A" write.
            {"AT*AGSSID=\"Brevandel_1\"\r", "\r\nERROR\r\n"},
            {"AT*AGSSID=\"123456789012345678901234567890123\",1\r", "\r\nERROR\r\n"},
            {"AT*ANIP=192.168.0.10,255.255.255.0,192.168.0.1,1\r", "\r\nOK\r\n"},
            {"AT*ANIP?\r", "\r\n*ANIP:192.168.0.10,255.255.255.0,192.168.0.1\r\n\r\nOK\r\n"},
            {"AT*ANIP=a192.168.0.10,255.255.255.0,192.168.0.1,1\r", "\r\nERROR\r\n"},
            {"AT*ANDHCP=0,1\r", "\r\nOK\r\n"},
            {"AT*ANDHCP?\r", "\r\n*ANDHCP:0\r\n\r\nOK\r\n"},
            {"AT*AGAM=6,1\r", "\r\nOK\r\n"},
            {"AT*AGAM?\r", "\r\n*AGAM:6\r\n\r\nOK\r\n"},
            {"AT*AGAM=7,1\r", "\r\nERROR\r\n"},
            {"AT*AGEM=4,1\r", "\r\nOK\r\n"},
            {"AT*AGEM?\r", "\r\n*AGEM:4\r\n\r\nOK\r\n"},
            {"AT*AGCL=1,6,11,36,1\r", "\r\nOK\r\n"},
            {"AT*AGCL?\r", "\r\n*AGCL:1,6,11,36\r\n\r\nOK\r\n"},
            // A 2.4 GHz-only list padded with 0 entries, as the program writes it.
            {"AT*AGCL=1,6,11,0,0,0,0,0,0,0,0,0,0,0,1\r", "\r\nOK\r\n"},
            {"AT*AGCL?\r", "\r\n*AGCL:1,6,11,0,0,0,0,0,0,0,0,0,0,0\r\n\r\nOK\r\n"},
            {"AT*AGCL=1,197,1\r", "\r\nERROR\r\n"},
            {"AT*AMRD=133,1\r", "\r\nOK\r\n"},
            {"AT*AMRD?\r", "\r\n*AMRD:133\r\n\r\nOK\r\n"},
            {"AT*AGUN=\"user\",1\r", "\r\nOK\r\n"},
            {"AT*AGUN?\r", "\r\n*AGUN:\"user\"\r\n\r\nOK\r\n"},
            {"AT*AGDN=\"corp\",1\r", "\r\nOK\r\n"},
            {"AT*AGDN?\r", "\r\n*AGDN:\"corp\"\r\n\r\nOK\r\n"},
            {"AT*ANHN=\"tool-7\",1\r", "\r\nOK\r\n"},
            {"AT*ANHN?\r", "\r\n*ANHN:\"tool-7\"\r\n\r\nOK\r\n"},
            {"AT*AMTL=2000,1,1\r", "\r\nOK\r\n"},
            {"AT*AMTL?\r", "\r\n*AMTL:2000,1\r\n\r\nOK\r\n"},
            {"AT*ADWDRP=0,tcp://192.168.0.1:5000,2,0,\"KVR7\",1\r", "\r\nOK\r\n"},
            {"AT*ADRDRP=0\r", "\r\n*ADRDRP:tcp://192.168.0.1:5000,2,0,\"KVR7\"\r\n\r\nOK\r\n"},
            // The station's page sends the address as one quoted text.
            {"AT*ADWDRP=0,\"udp://10.0.0.5:4600\",2,0,\"KVR7\",1\r", "\r\nOK\r\n"},
            {"AT*ADRDRP=0\r", "\r\n*ADRDRP:\"udp://10.0.0.5:4600\",2,0,\"KVR7\"\r\n\r\nOK\r\n"},
            {"AT*ADWDRP=0,\"udp://10.0.0.5\"4600\",2,0,\"KVR7\",1\r", "\r\nERROR\r\n"},
            {"AT*AGRTE=12,1,1\r", "\r\nOK\r\n"},
            {"AT*AGRTE?\r", "\r\n*AGRTE:12,1\r\n\r\nOK\r\n"},
            {"AT*AGFP=\"k\\5Cey\",1\r", "\r\nOK\r\n"},
            {"AT*AGFP?\r", "\r\nERROR\r\n"},
            // Registers go without "AT" before their S and without the store parameter.
            {"ATS4012=58\r", "\r\nOK\r\n"},
            {"ATS4012?\r", "\r\nATS4012:58\r\n\r\nOK\r\n"},
            {"ATS3023=0\r", "\r\nOK\r\n"},
            {"ATS3023?\r", "\r\nATS3023:0\r\n\r\nOK\r\n"},
            {"ATS3003=50\r", "\r\nOK\r\n"},
            {"AT*ADNRP=0,1\r", "\r\nOK\r\n"},
            {"AT*AMPM=1,1\r", "\r\nOK\r\n"},
            {"AT*AMWS=0,0,0,0,0,1\r", "\r\nOK\r\n"},
            {"AT*AMWS?\r", "\r\n*AMWS:0,0,0,0,0\r\n\r\nOK\r\n"},
            {"AT*AGCERT=2,\"ClientCertificate.pem\",\"ClientPrivateKey.pem\",1\r", "\r\nOK\r\n"},
            {"AT*AGCERT?\r",
             "\r\n*AGCERT:2,\"ClientCertificate.pem\",\"ClientPrivateKey.pem\"\r\n\r\nOK\r\n"},
            {"AT*AILVI?\r", "\r\n*AILVI:\"connectBlue\",\"OWS451\",\"05\",\"0001\",\"4.1.0\"\r\n\r\nOK\r\n"},
            {"AT*AILBA?\r", "\r\n*AILBA:0012F3000001\r\n\r\nOK\r\n"},
            {"AT*NOSUCH=1,1\r", "\r\nERROR\r\n"},
        });
    // Searched in its escaped form, exactly as it went over the line.
    EXPECT_EQ(std::string::npos, sim.logText().find("k\\5Cey"));
}

TEST(RadioAt, TheStoreOutlivesModuleToolAndSimulatorRestarts)
{
    SimHarness first;
    ASSERT_TRUE(RadioRoad::start(first, "odin", {"--memory", first.path("tool.mem")}));
    // The module's store lies beside the tool's memory file, under the same name with ".radio"
    // added.
    const std::string store = first.path("tool.mem.radio");
    ASSERT_TRUE(RadioRoad::toBootLoader(first));
    ASSERT_EQ("\r\nOK\r\n", RadioRoad::commandMode(first, "+++"));
    // No separate save command follows these writes, so the restart below also shows that an
    // accepted write is kept by itself.
    run(first,
        {{"AT+UWSC=0,2,\"kept\"\r\n", "\r\nOK\r\n"}, {"AT+UWSC=0,8,\"hidden-key\"\r\n", "\r\nOK\r\n"}});
    // The module restarts: OK, then its start-up line, and it is back in data mode.
    EXPECT_EQ("\r\nOK\r\n", at(first, "AT+CPWROFF\r\n"));
    // Comes after the final OK, where at() has already stopped reading, so it has to be fetched on
    // its own.
    EXPECT_EQ("\r\n+STARTUP\r\n", text(first.readUntil("+STARTUP\r\n")));
    // The restart dropped command mode, so the full escape with its silence is needed again before
    // the next AT line.
    EXPECT_EQ("\r\nOK\r\n", RadioRoad::commandMode(first, "+++"));
    EXPECT_EQ("\r\n+UWSC:0,2,\"kept\"\r\n\r\nOK\r\n", at(first, "AT+UWSC=0,2\r\n"));
    // The tool's restart request takes it back to its application: the module is off.
    first.send(RadioRoad::kRestart);
    // The answer repeats the four bytes of the request's body; the application's banner of 15
    // characters follows behind it.
    EXPECT_EQ(TestWire::frame({0x2D, 0x02, 0x04, 0xF0}), first.readFrame());
    EXPECT_EQ("\r\nAppli Start\r\n", text(first.readBytes(15)));
    ASSERT_TRUE(first.waitForLog("radio: module off"));
    // The store is examined after the simulator has ended, so nothing can still be writing to it.
    EXPECT_EQ(0, first.stop());

    struct stat info
    {
    };
    ASSERT_EQ(0, stat(store.c_str(), &info));
    // The mask leaves out the file type and keeps the permission bits. The store holds keys, so
    // only its owner may read or write it.
    EXPECT_EQ(0600u, info.st_mode & 0777);
    EXPECT_NE(std::string::npos, fileText(store).find("UWSC.2=\"kept\"\n"));

    SimHarness second;
    // Cuts the six characters of ".radio" off again, because --memory expects the tool's file and
    // the suffix is added to it.
    ASSERT_TRUE(RadioRoad::start(second, "odin", {"--memory", store.substr(0, store.size() - 6)}));
    ASSERT_TRUE(RadioRoad::toBootLoader(second));
    ASSERT_EQ("\r\nOK\r\n", RadioRoad::commandMode(second, "+++"));
    EXPECT_EQ("\r\n+UWSC:0,2,\"kept\"\r\n\r\nOK\r\n", at(second, "AT+UWSC=0,2\r\n"));
    EXPECT_EQ(0, second.stop());
    // A store of the other module is refused, and left alone.
    SimHarness third;
    // Start must fail here, with exit status 1, since the file names odin as its module. The
    // module line still being there afterwards shows that it was not overwritten.
    EXPECT_FALSE(RadioRoad::start(third, "connectblue", {"--memory", store.substr(0, store.size() - 6)}));
    EXPECT_EQ(1, third.waitExit());
    EXPECT_NE(std::string::npos, fileText(store).find("module=odin\n"));
}

// A line the module does not know gets ERROR but does not disturb the ones after it: the settings
// sent before the comment line are still there after the restart.
TEST(RadioAt, ParameterFileLinesAreTakenOneByOne)
{
    SimHarness sim;
    ASSERT_TRUE(RadioRoad::start(sim, "odin"));
    ASSERT_TRUE(RadioRoad::toBootLoader(sim));
    ASSERT_EQ("\r\nOK\r\n", RadioRoad::commandMode(sim, "+++"));
    // An exported ODIN file as the write-from-file job sends it: every kept line with CR LF.
    run(sim, {
                 {"AT+UWSCA=0,0\r\n", "\r\nOK\r\n"},
                 {"AT+UWSCA=0,4\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,0,1\r\n", "\r\nOK\r\n"},
                 {"AT+UDDRP=0,\"\",2\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,100,1\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,2,\"Brevandel_1\"\r\n", "\r\nOK\r\n"},
                 {"AT+UWSC=0,5,2\r\n", "\r\nOK\r\n"},
                 {"AT+UWCL=1,6,11\r\n", "\r\nOK\r\n"},
                 {"AT+UNHN=\"\"\r\n", "\r\nOK\r\n"},
                 {"   # a comment behind blanks is sent too\r\n", "\r\nERROR\r\n"},
                 {"AT+UWSCA=0,1\r\n", "\r\nOK\r\n"},
                 {"AT+UWSCA=0,2\r\n", "\r\nOK\r\n"},
                 {"AT+UWSCA=0,3\r\n", "\r\nOK\r\n"},
                 {"AT&W0\r\n", "\r\nOK\r\n"},
             });
    // Restarting before reading back makes the values come from the store and not from what the
    // running module remembers.
    EXPECT_EQ("\r\nOK\r\n", at(sim, "AT+CPWROFF\r\n"));
    EXPECT_EQ("\r\n+STARTUP\r\n", text(sim.readUntil("+STARTUP\r\n")));
    EXPECT_EQ("\r\nOK\r\n", RadioRoad::commandMode(sim, "+++"));
    run(sim, {
                 {"AT+UWSC=0,2\r\n", "\r\n+UWSC:0,2,\"Brevandel_1\"\r\n\r\nOK\r\n"},
                 {"AT+UWSC=0,100\r\n", "\r\n+UWSC:0,100,1\r\n\r\nOK\r\n"},
                 {"AT+UDDRP=0\r\n", "\r\n+UDDRP:0,\"\",2\r\n\r\nOK\r\n"},
             });
}

TEST(RadioCertificates, OdinTakesRawPemAfterItsPromptAndListsIt)
{
    SimHarness sim;
    ASSERT_TRUE(RadioRoad::start(sim, "odin", {"--memory", sim.path("tool.mem")}));
    ASSERT_TRUE(RadioRoad::toBootLoader(sim));
    ASSERT_EQ("\r\nOK\r\n", RadioRoad::commandMode(sim, "+++"));
    const std::string pem = "-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIUQ\n-----END CERTIFICATE-----\n";
    // The announced length is how the module knows where the raw data ends, since nothing marks
    // its end. For this text it is 76.
    const std::string import =
        "AT+USECMNG=0,1,\"ClientCertificate.pem\"," + std::to_string(pem.size()) + "\r\n";
    sim.send(TestWire::text(import));
    // The prompt has no line end behind it, so at(), which reads line by line, cannot be used;
    // exactly three bytes are read instead.
    EXPECT_EQ("\r\n>", text(sim.readBytes(3)));
    // Sent only after the prompt has arrived; the module then counts these bytes instead of
    // reading them as an AT line.
    sim.send(TestWire::text(pem));
    EXPECT_EQ("\r\nOK\r\n", text(sim.readUntil("\r\nOK\r\n")));
    // Stored as it came: "-----BEGIN" is 2D 2D 2D 2D 2D 42 45 47 49 4E, and the last byte a line feed.
    ASSERT_TRUE(sim.sync());
    const std::string stored = fileText(sim.path("tool.mem.radio"));
    const size_t at = stored.find("USECMNG.1.ClientCertificate.pem=");
    // Must hold before the position is used in the arithmetic below.
    ASSERT_NE(std::string::npos, at);
    // 32 is the length of the entry's name including the equals sign; the value runs from there to
    // the end of the line.
    const std::string hex = stored.substr(at + 32, stored.find('\n', at) - at - 32);
    // Two hex digits for each byte, so 76 bytes give 152 digits.
    EXPECT_EQ(2 * pem.size(), hex.size());
    EXPECT_EQ("2D2D2D2D2D424547494E", hex.substr(0, 20));
    EXPECT_EQ("0A", hex.substr(hex.size() - 2));
    // A length of 8193 is refused at once, without a prompt. Removing the certificate empties the
    // list, and removing it a second time is an error.
    run(sim, {
                 {"AT+USECMNG=0,2,\"ClientPrivateKey.pem\",8193\r\n", "\r\nERROR\r\n"},
                 {"AT+USECMNG=3\r\n", "\r\nCC,\"ClientCertificate.pem\"\r\n\r\nOK\r\n"},
                 {"AT+USECMNG=2,1,\"ClientCertificate.pem\"\r\n", "\r\nOK\r\n"},
                 {"AT+USECMNG=3\r\n", "\r\nOK\r\n"},
                 {"AT+USECMNG=2,1,\"ClientCertificate.pem\"\r\n", "\r\nERROR\r\n"},
             });
}

namespace
{
// The sender's side of XMODEM-CRC, written for the test on its own.
uint16_t crcXmodem(const Bytes& data)
{
    // Starts at 0, takes the highest bit first and changes nothing at the end. The single byte
    // 0x01 gives 0x0100, which seven shifts bring to 0x8000; the eighth drops the top bit and
    // leaves 0x1021.
    uint16_t crc = 0;
    for (uint8_t b : data)
    {
        crc ^= uint16_t(b << 8);
        for (int i = 0; i < 8; ++i)
        {
            // The shift is done in int, so the cast is needed to cut the result back to 16 bits.
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
        }
    }
    return crc;
}

// Builds one packet of 133 bytes: start byte, block number, its complement, 128 data bytes and the
// CRC. The data must not be longer than 128, as the rest would be cut off.
Bytes packet(uint8_t block, Bytes data)
{
    data.resize(128, 0x00);
    Bytes p(3 + 128 + 2);
    p[0] = 0x01;
    p[1] = block;
    // Number and complement add up to 255, so block 1 carries 0xFE.
    p[2] = uint8_t(255 - block);
    std::copy(data.begin(), data.end(), p.begin() + 3);
    // Drops the two places reserved for the CRC, because push_back adds behind the end; without
    // this the packet would grow to 135 bytes.
    p.resize(131);
    // Covers the padded data and not the three header bytes, so a damaged header can be tested
    // with a CRC that is still right.
    const uint16_t crc = crcXmodem(data);
    // High byte first, as XMODEM sends it.
    p.push_back(uint8_t(crc >> 8));
    p.push_back(uint8_t(crc & 0xFF));
    return p;
}
} // namespace

TEST(RadioCertificates, ConnectBlueReceivesXmodemAcknowledgesAndListsTheFile)
{
    ASSERT_EQ(0x31C3, crcXmodem(TestWire::text("123456789"))); // the test's own encoder
    SimHarness sim;
    ASSERT_TRUE(RadioRoad::start(sim, "connectblue", {"--memory", sim.path("tool.mem")}));
    ASSERT_TRUE(RadioRoad::toBootLoader(sim));
    ASSERT_EQ("\r\nOK\r\n", RadioRoad::commandMode(sim, "///"));

    // 200 bytes need two packets: 128 in the first, 72 in the second with 56 zeros behind them.
    Bytes certificate(200);
    for (size_t i = 0; i < certificate.size(); ++i)
    {
        // Index 6 gives 0xFF and index 7 gives 'H'. No byte is zero, so padding taken into the
        // file by mistake would stand out.
        certificate[i] = uint8_t(i % 7 == 6 ? 0xFF : 'A' + i % 26); // FF bytes too: all of it is the upload's
    }
    sim.send(TestWire::text("AT*AFUUL=\"ClientCertificate.pem\",200,0\r"));
    // The receiver opens the transfer with "C", which asks the sender for CRC packets.
    EXPECT_EQ("C", text(sim.readBytes(1)));
    const Bytes first = packet(1, Bytes(certificate.begin(), certificate.begin() + 128));
    EXPECT_EQ((Bytes{0x01, 0x01, 0xFE}), Bytes(first.begin(), first.begin() + 3));
    sim.send(first);
    EXPECT_EQ(Bytes{0x06}, sim.readBytes(1));
    Bytes second = packet(2, Bytes(certificate.begin() + 128, certificate.end()));
    // Flips one bit in the low CRC byte. The same operation further down flips it back, so the
    // repeated packet is the correct one.
    second.back() ^= 0x01;
    sim.send(second);
    EXPECT_EQ(Bytes{0x15}, sim.readBytes(1)); // a bad CRC is refused
    second.back() ^= 0x01;
    sim.send(second);
    EXPECT_EQ(Bytes{0x06}, sim.readBytes(1));
    // End of transmission. It is acknowledged like a packet, and the module then takes AT lines
    // again.
    sim.send({0x04});
    EXPECT_EQ(Bytes{0x06}, sim.readBytes(1));
    EXPECT_EQ("\r\n*AFULS:\"ClientCertificate.pem\",200\r\n\r\nOK\r\n", at(sim, "AT*AFULS=\"/\"\r"));

    // The padding is not part of the file.
    std::string hex;
    for (uint8_t b : certificate)
    {
        const char digits[] = "0123456789ABCDEF";
        hex += digits[b >> 4];
        hex += digits[b & 0x0F];
    }
    ASSERT_TRUE(sim.sync());
    // The line feed directly behind the digits is what shows that the file ends after 200 bytes;
    // stored padding would put zeros in between.
    EXPECT_NE(std::string::npos,
              fileText(sim.path("tool.mem.radio")).find("FILE.ClientCertificate.pem=" + hex + "\n"));

    // After a refused packet the job starts the command over: the receiver gives up and asks again.
    const std::string key = "-----KEY-----";
    // The key has 13 characters, the size that the listing shows at the end.
    const std::string upload = "AT*AFUUL=\"ClientPrivateKey.pem\"," + std::to_string(key.size()) + ",0\r";
    sim.send(TestWire::text(upload));
    EXPECT_EQ("C", text(sim.readBytes(1)));
    Bytes bad = packet(1, TestWire::text(key));
    bad[2] = 0x00; // wrong complement
    sim.send(bad);
    EXPECT_EQ(Bytes{0x15}, sim.readBytes(1));
    // Sent while the receiver still waits for a good packet. It has to recognise the command there
    // and open a new transfer with "C".
    sim.send(TestWire::text(upload));
    EXPECT_EQ("C", text(sim.readBytes(1)));
    // The new transfer starts again at block 1; nothing of the refused one counts.
    sim.send(packet(1, TestWire::text(key)));
    EXPECT_EQ(Bytes{0x06}, sim.readBytes(1));
    sim.send({0x04});
    EXPECT_EQ(Bytes{0x06}, sim.readBytes(1));
    // Both files must be listed, which shows that the second upload left the first alone. As with
    // odin, removing a file twice and announcing 8193 bytes are errors.
    run(sim, {
                 {"AT*AFULS=\"/\"\r", "\r\n*AFULS:\"ClientCertificate.pem\",200\r\n\r\n*AFULS:"
                                      "\"ClientPrivateKey.pem\",13\r\n\r\nOK\r\n"},
                 {"AT*AFURM=\"ClientPrivateKey.pem\"\r", "\r\nOK\r\n"},
                 {"AT*AFURM=\"ClientPrivateKey.pem\"\r", "\r\nERROR\r\n"},
                 {"AT*AFUUL=\"big.pem\",8193,0\r", "\r\nERROR\r\n"},
             });
}
