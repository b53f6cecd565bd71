/*
 * Verifies the range checks, defaults, persistence and speed conversion of TighteningMotorCtrl.
 * Each check case builds a tool, a spindle and a motor control, runs them through runCheck, then
 * compares the status bits, the report entries and the log text. Tools flagged with a winch take a
 * separate check with speed windows that depend on torque, so they have their own table and need a
 * linked strategy. The remaining tests look at what initDefaultValue sets, which values count for
 * equality and serialization, and how speeds become tool units.
 */
#include "TighteningMotorCtrl.h"
#include "BrakeStrategy.h"
#include "ControlTorque.h"
#include "ProgramTestTools.h"
#include "TighteningStrategy.h"

#include <gtest/gtest.h>

using namespace programtest;

namespace
{
// Speed comes before torque here, while makeTool takes the torque first. The winch flag selects
// the check that the motor control runs; the continuous torque matters for the pulse tool case.
ToolParameters tool(Kind kind, double maxSpeed, double maxTorque, bool winch = false,
                    double continuous = 40.0)
{
    ToolParameters t = makeTool(kind, maxTorque, continuous);
    t.getItsToolCharacteristics()->setRToolMaximumSpeed(maxSpeed);
    t.getItsToolCharacteristics()->setIsToolKVR2WithWinch(winch);
    return t;
}

// Filled by position in the tables below, so a change in the field order silently shifts the
// numbers of every row.
struct Speeds
{
    int control;
    double rundown, downshift, finalSpeed, torque, target;
};

void setSpeeds(TighteningMotorCtrl& m, const Speeds& s)
{
    // Speed control selects which of the other values the checks look at: 0 is one stage, 1 two
    // stages, 2 three stages. With 4 the general check looks at none of the speeds or torques.
    m.setTEnumSpeedControl(s.control);
    m.setRRundownSpeed(s.rundown);
    m.setRDownshiftSpeed(s.downshift);
    m.setRFinalSpeed(s.finalSpeed);
    m.setRDownshiftTorque(s.torque);
    m.setRTargetTorque(s.target);
}
} // namespace

TEST(TighteningMotorCtrl, GeneralCheckTable)
{
    struct Case
    {
        const char* name;
        ToolParameters tool;
        // The removal limit caps the downshift torque apart from the target. With target 10, a
        // torque of 4.5 is under half the target but above a limit of 4, so it sets 0x100 instead
        // of 0x1. In the pulse case 2.5 is under the continuous torque 3 and under half the
        // target, so the threshold 2 is what stops it.
        double removeLimit, pulseThreshold;
        // Limits derive from the maximum speed of 1000: one stage needs a rundown of at least 200,
        // and a downshift has to lie between 30 and 400. Neighbouring stages tighten this. With
        // rundown 300, downshift 320 and final speed 50, the rundown must reach 320 and the
        // downshift must stay within 50 to 300, so one wrong order yields two entries.
        Speeds speeds;
        bool reportAll;
        // Bits gather over all findings. The rundown of 0.004 rounds to 0, falls under the
        // smallest speed of 0.01 and sets 0x800, whereas a value merely outside its stage limits
        // sets 0x4.
        int status;
        // Each entry holds the status bit, the parameter identifier, and the lower and upper
        // bound. The identifiers are those of getParameterValue: 216 rundown speed, 213 downshift
        // speed, 214 downshift torque, 215 final speed. With reportAll, parameters in range are
        // listed too, with bit 0 and their widest range.
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"one stage below a fifth of the maximum",
         tool(Cabled, 1000, 20),
         20,
         0,
         {0, 100, 0, 0, 0, 0},
         false,
         0x4,
         {{0x4, 216, 200, 1000}},
         "RundownSpeed : 100 should be >= 200"},
        {"rundown rounding to 0, error bits at level 3",
         tool(Cabled, 1000, 20),
         20,
         0,
         {1, 0.004, 100, 0, 2, 10},
         false,
         0x800,
         {{0x800, 216, 0.01, 1000}},
         "RundownSpeed : 0 should be >= 0.01"},
        {"downshift above 40 %",
         tool(Cabled, 1000, 20),
         20,
         0,
         {1, 500, 500, 0, 2, 10},
         false,
         0x4,
         {{0x4, 213, 30, 400}},
         "DownshiftSpeed : 500 should be <= 400"},
        {"downshift below 3 %",
         tool(Cabled, 1000, 20),
         20,
         0,
         {1, 500, 20, 0, 2, 10},
         false,
         0x4,
         {{0x4, 213, 30, 1000}},
         "DownshiftSpeed : 20 should be >= 30"},
        {"three stages bounded by the neighbours",
         tool(Cabled, 1000, 20),
         20,
         0,
         {2, 300, 320, 50, 2, 10},
         false,
         0x4,
         {{0x4, 216, 320, 1000}, {0x4, 213, 50, 300}},
         "DownshiftSpeed : 320 should be <= 300"},
        {"final speed above the downshift speed",
         tool(Cabled, 1000, 20),
         20,
         0,
         {2, 500, 300, 310, 2, 10},
         false,
         0x4,
         {{0x4, 213, 310, 400}, {0x4, 215, 0.01, 300}},
         "FinalSpeed : 310 should be <= 300"},
        {"downshift torque above half the target",
         tool(Cabled, 1000, 20),
         20,
         0,
         {1, 500, 100, 0, 6, 10},
         false,
         0x1,
         {{0x1, 214, 1, 5}},
         "DownshiftTorque : 6 should be <= 5"},
        {"downshift torque above the removal limit",
         tool(Cabled, 1000, 20),
         4,
         0,
         {1, 500, 100, 0, 4.5, 10},
         false,
         0x100,
         {{0x100, 214, 0, 4}},
         "DownshiftTorque : 4.5 should be <= 4"},
        {"downshift torque below a tenth of the target",
         tool(Cabled, 1000, 20),
         20,
         0,
         {1, 500, 100, 0, 0.5, 10},
         false,
         0x1,
         {{0x1, 214, 1, 5}},
         "DownshiftTorque : 0.5 should be >= 1"},
        {"pulse tool bounds by continuous torque and threshold",
         tool(BatteryPulse, 1000, 20, false, 3),
         20,
         2,
         {1, 500, 100, 0, 2.5, 10},
         false,
         0x1,
         {{0x1, 214, 1, 2}},
         "DownshiftTorque : 2.5 should be <= 2"},
        {"all in range, reported",
         tool(Cabled, 1000, 20),
         20,
         0,
         {1, 500, 100, 0, 2, 10},
         true,
         0,
         {{0, 216, 0.01, 1000}, {0, 213, 0.01, 1000}, {0, 214, 0, 20}, {0, 205, 0.05, 600}},
         ""},
        {"speed control 4 checks the transition time only",
         tool(Cabled, 1000, 20),
         20,
         0,
         {4, 5000, 5000, 0, 99, 0},
         true,
         0,
         {{0, 205, 0.05, 600}},
         ""},
        {"torque wrench: nothing", tool(Wrench, 1000, 20), 20, 0, {1, 5000, 5000, 0, 99, 0}, true, 0, {}, ""},
    };
    for (Case& c : cases)
    {
        // The spindle is rebuilt for each row because the removal limit and pulse threshold vary
        // with it.
        CycleParameterPerSpindle spindle = makeSpindle(c.removeLimit);
        spindle.getItsMeasurementControl()->setRPulseThreshold(c.pulseThreshold);
        TighteningMotorCtrl m;
        m.setTEnumSpindleAction(0);
        setSpeeds(m, c.speeds);
        CheckRun run;
        runCheck(run, &m, c.tool, spindle, c.reportAll, 0x40000);
        // The run starts with 0x40000 already set, which proves that the check adds its bits and
        // does not overwrite what earlier checks left.
        EXPECT_EQ(run.status, 0x40000 | c.status) << c.name;
        expectMessages(run.report, c.msgs, 0, c.name);
        expectCheckLog(run.out, "TighteningMotorCtrl", "checkMotorControlCompatibility", c.log, c.name);
    }
}

TEST(TighteningMotorCtrl, MissingArgumentsSetBit0x2000)
{
    ToolParameters cabled = tool(Cabled, 1000, 20);
    CycleParameterPerSpindle spindle = makeSpindle();
    TighteningMotorCtrl m;
    // The 0x4 set beforehand must survive, hence 0x2004 after the call.
    int status = 0x4;
    testing::internal::CaptureStdout();
    m.check(nullptr, &spindle, &status, nullptr, true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|check|Bad tool parameter"), std::string::npos);
    EXPECT_EQ(status, 0x2004);
    status = 0;
    testing::internal::CaptureStdout();
    // With a tool present, check goes on to the general check, and it is there that the null
    // fourth argument is refused. The function name in the log tells the two places apart.
    m.check(&cabled, &spindle, &status, nullptr, true);
    EXPECT_NE(
        testing::internal::GetCapturedStdout().find("|checkMotorControlCompatibility|Bad tool parameter"),
        std::string::npos);
    EXPECT_EQ(status, 0x2000);
}

// Maximum speed 1000 and torque 40: A = 145.18, B = 600, L = 3.
TEST(TighteningMotorCtrl, WinchToolCheckTable)
{
    // A and B bound two speed windows, a low one up to 145.18 and a high one from 600 to 1000; L
    // is the torque that separates them. A torque up to 3 asks for the high window, a larger one
    // for the low window. 145.18 is 1000 / 6.888, the same divisor as in the conversion test.
    struct Case
    {
        const char* name;
        // With speed control 3 this torque picks the window for the rundown speed: at 2 a speed of
        // 800 passes, at 10 only speeds up to 145.18 do. With two stages it judges the downshift
        // speed instead.
        double stopTorque; // the stop condition's target torque, T
        // With several stages the rundown window follows the downshift torque. At 3.5 a rundown of
        // 1000 is refused although T is 2. In the three-stage row 0.8 x 3.5 = 2.8 stays under 3,
        // so a downshift of 700 passes, while the final speed of 650 is refused.
        Speeds speeds;
        // At low torque the gap between the windows counts as worse than being too slow: 300 sets
        // 0x800, 100 only 0x4.
        int status;
        // A speed over the maximum and over the low window gives two entries, but one that rounds
        // to 0 gives only the first. The two-stage row with rundown 100 and downshift 110 also
        // gives two: the rundown misses the high window, and the downshift, though under 145.18,
        // exceeds the rundown.
        std::vector<Msg> msgs;
        const char* log;
    } cases[] = {
        {"low torque, between the windows",
         2,
         {3, 300, 0, 0, 0, 0},
         0x800,
         {{0x800, 216, 600, 1000}},
         "rRundownSpeed cannot be [145.18 ; 600]"},
        {"low torque, under the high window",
         2,
         {3, 100, 0, 0, 0, 0},
         0x4,
         {{0x4, 216, 600, 1000}},
         "rRundownSpeed should be [600 ; 1000]"},
        {"low torque, in the high window", 2, {3, 800, 0, 0, 0, 0}, 0, {}, ""},
        {"high torque, above the low window",
         10,
         {3, 200, 0, 0, 0, 0},
         0x800,
         {{0x800, 216, 0.01, 145.18}},
         "rRundownSpeed cannot be greater than 145.18"},
        {"high torque, in the low window", 10, {3, 100, 0, 0, 0, 0}, 0, {}, ""},
        {"above the maximum, low torque",
         2,
         {3, 1200, 0, 0, 0, 0},
         0x800,
         {{0x800, 216, 0.01, 1000}},
         "rRundownSpeed must be [0.01 ; 1000]"},
        {"above the maximum, high torque",
         10,
         {3, 1200, 0, 0, 0, 0},
         0x800,
         {{0x800, 216, 0.01, 1000}, {0x800, 216, 0.01, 145.18}},
         "rRundownSpeed cannot be greater than 145.18"},
        {"rounding to 0: the must-be error only",
         10,
         {3, 0.004, 0, 0, 0, 0},
         0x800,
         {{0x800, 216, 0.01, 1000}},
         "rRundownSpeed must be [0.01 ; 1000]"},
        {"two stages, downshift torque above L",
         2,
         {1, 1000, 700, 0, 3.5, 0},
         0x801,
         {{0x800, 216, 0.01, 145.18}, {0x1, 214, 0, 3}},
         "rDownshiftTorque should be [0 ; 3]"},
        {"two stages in their windows", 2, {1, 900, 700, 0, 1, 0}, 0, {}, ""},
        {"two stages, downshift bounded by the rundown speed",
         10,
         {1, 100, 110, 0, 1, 0},
         0x4,
         {{0x4, 216, 600, 1000}, {0x4, 213, 0.01, 100}},
         "rDownshiftSpeed should be [0.01 ; 100]"},
        {"three stages: downshift judged on 0.8 x target",
         10,
         {2, 1000, 700, 650, 0.5, 3.5},
         0x800,
         {{0x800, 215, 0.01, 145.18}},
         "rFinalSpeed cannot be greater than 145.18"},
        {"one stage: nothing but the transition time", 2, {0, 5000, 0, 0, 0, 0}, 0, {}, ""},
    };
    ToolParameters winch = tool(Cabled, 1000, 40, true);
    for (const Case& c : cases)
    {
        // A removal limit of 100 lies far above every torque in the table, so it cannot cause a
        // finding.
        CycleParameterPerSpindle spindle = makeSpindle(100);
        // Declared before the motor control, so the strategy outlives the pointer that the motor
        // control keeps to it.
        TighteningStrategy strategy(0);
        ControlTorque* stop = new ControlTorque();
        stop->setRTargetTorque(c.stopTorque);
        strategy.setItsStopCondition(stop);
        TighteningMotorCtrl m;
        m.setTEnumSpindleAction(9); // the entries carry step type 0 all the same
        m.setItsTighteningStrategy(&strategy);
        // The transition time is checked in every row, even for one stage, so it needs a value
        // within 0.05 to 600.
        m.setRTransitionTime(0.4);
        setSpeeds(m, c.speeds);
        CheckRun run;
        runCheck(run, &m, winch, spindle, false);
        EXPECT_EQ(run.status, c.status) << c.name;
        expectMessages(run.report, c.msgs, 0, c.name);
        expectCheckLog(run.out, "TighteningMotorCtrl", "checkMotorControlCompatibilityForVOSKA", c.log,
                       c.name);
    }
}

TEST(TighteningMotorCtrl, WinchToolCheckOfABrakeStepMotorControl)
{
    ToolParameters winch = tool(Cabled, 1000, 40, true);
    CycleParameterPerSpindle spindle = makeSpindle(100);
    TighteningMotorCtrl m;
    setSpeeds(m, {3, 800, 0, 0, 0, 0});
    // Without a strategy link there is no torque to choose a window by, so the check stops with
    // 0x2000 before judging the speed of 800.
    CheckRun unlinked;
    runCheck(unlinked, &m, winch, spindle, false);
    EXPECT_EQ(unlinked.status, 0x2000);
    expectCheckLog(unlinked.out, "TighteningMotorCtrl", "checkMotorControlCompatibilityForVOSKA",
                   "Bad tool parameter", "no strategy linked");

    // A brake step links its brake strategy only; its motor control is checked.
    BrakeStrategy brake;
    m.setItsBrakeStrategy(&brake);
    CheckRun linked;
    runCheck(linked, &m, winch, spindle, false);
    EXPECT_EQ(linked.status, 0);
    EXPECT_EQ(linked.report.getMsgCount(), 0);
    // A brake step has no target torque to offer and is judged by the high window: 800 passed,
    // while 300 falls in the gap and is reported with 600 to 1000.
    m.setRRundownSpeed(300);
    CheckRun between;
    runCheck(between, &m, winch, spindle, false);
    expectMessages(between.report, {{0x800, 216, 600, 1000}}, 0, "brake: between the windows");
}

TEST(TighteningMotorCtrl, Defaults)
{
    struct Case
    {
        const char* name;
        bool withTool;
        ToolParameters tool;
        bool keep;
        // Torque stands before final speed here, unlike in Speeds. For the 800 / 50 tool the
        // speeds 160, 80 and 40 are a fifth, a tenth and a twentieth of 800, and 2.5 is a
        // twentieth of 50. Family 7 runs rundown and downshift at the full 800 but keeps the final
        // speed of 40.
        double rundown, downshift, torque, finalSpeed, startUp;
        unsigned rundownTurns, startUpTurns;
        bool logged;
    } cases[] = {
        {"tool 800 / 50", true, tool(Cabled, 800, 50), false, 160, 80, 2.5, 40, 800, 0, 50, false},
        {"winch 1000 / 40", true, tool(Cabled, 1000, 40, true), false, 1000, 116, 3, 50, 1000, 0, 50, false},
        {"family 7", true,
         []
         {
             ToolParameters t = tool(Cabled, 800, 50);
             t.getItsToolCharacteristics()->setTToolFamily(7);
             return t;
         }(),
         false, 800, 800, 2.5, 40, 800, 0, 50, false},
        {"no tool", false, ToolParameters(), false, 100, 50, 5, 25, 50, 1, 1, true},
        {"no tool, kept", false, ToolParameters(), true, 7, 7, 7, 7, 7, 7, 7, false},
    };
    for (const Case& c : cases)
    {
        TighteningMotorCtrl m;
        // Every number starts at 7, which no default in the table uses, so a field left alone is
        // told apart from one that was set. The target torque of 12 has to survive in all rows.
        setSpeeds(m, {3, 7, 7, 7, 7, 12});
        m.setRStartUpSpeed(7);
        m.setUiRundownNbTurns(7);
        m.setUiStartUpNbTurns(7);
        m.setBHoldDownshiftTorque(true);
        m.setBAccelerationRampUpEnabled(false);
        testing::internal::CaptureStdout();
        // Without a tool, keep decides: false writes fixed fallback values and logs the missing
        // tool, true leaves the numbers at 7 and logs nothing.
        m.initDefaultValue(c.withTool ? &c.tool : nullptr, c.keep);
        const std::string out = testing::internal::GetCapturedStdout();
        // The speed control and the two flags are reset in every row, even when the numbers are
        // kept.
        EXPECT_EQ(m.getTEnumSpeedControl(), 1) << c.name;
        EXPECT_FALSE(m.getBHoldDownshiftTorque()) << c.name;
        EXPECT_TRUE(m.getBAccelerationRampUpEnabled()) << c.name;
        EXPECT_DOUBLE_EQ(m.getRRundownSpeed(), c.rundown) << c.name;
        EXPECT_DOUBLE_EQ(m.getRDownshiftSpeed(), c.downshift) << c.name;
        EXPECT_DOUBLE_EQ(m.getRDownshiftTorque(), c.torque) << c.name;
        EXPECT_DOUBLE_EQ(m.getRFinalSpeed(), c.finalSpeed) << c.name;
        EXPECT_DOUBLE_EQ(m.getRStartUpSpeed(), c.startUp) << c.name;
        EXPECT_EQ(m.getUiRundownNbTurns(), c.rundownTurns) << c.name;
        EXPECT_EQ(m.getUiStartUpNbTurns(), c.startUpTurns) << c.name;
        EXPECT_DOUBLE_EQ(m.getRTargetTorque(), 12) << c.name;
        EXPECT_EQ(out.find("TighteningMotorCtrl|L") != std::string::npos &&
                      out.find("|initDefaultValue|no tool parameter") != std::string::npos,
                  c.logged)
            << c.name;
    }
}

TEST(TighteningMotorCtrl, EqualityCopyPersistenceAndIdentifiers)
{
    TighteningStrategy strategy(0);
    TighteningMotorCtrl a;
    setSpeeds(a, {2, 300, 100, 40, 2, 10});
    a.setUiNbTurns(7);
    a.setItsTighteningStrategy(&strategy);
    a.setTEnumSpindleAction(0);

    TighteningMotorCtrl b(a);
    // A copy takes the values but not the link, so it has to be linked to a strategy again before
    // a winch tool check.
    EXPECT_EQ(b.getItsTighteningStrategy(), nullptr);
    EXPECT_EQ(b.getTEnumSpindleAction(), 0);
    EXPECT_TRUE(a == b);
    b.setRSpeed(1); // base values and links take no part
    EXPECT_TRUE(a == b);
    b.setUiStartUpNbTurns(3);
    EXPECT_FALSE(a == b);
    b.resetToDefaults();
    // The start-up turn count is not touched by resetToDefaults and stays at 3.
    EXPECT_EQ(b.getUiStartUpNbTurns(), 3u);

    RecordingSerializer s;
    a.serializeAttributes(s);
    // Keys 1 to 5 belong to the base values and those from 101 on to this class. The order matters
    // too, as the whole list is compared.
    const std::vector<std::pair<int, std::string>> keys = {{1, "rSpeed"},
                                                           {2, "rTransitionTime"},
                                                           {3, "tEnumExternalStop"},
                                                           {4, "tEnumExternalStopResult"},
                                                           {5, "tEnumRotationDirection"},
                                                           {101, "bHoldDownshiftTorque"},
                                                           {102, "rDownshiftSpeed"},
                                                           {103, "rDownshiftTorque"},
                                                           {104, "rFinalSpeed"},
                                                           {105, "rRundownSpeed"},
                                                           {106, "rTargetTorque"},
                                                           {107, "tEnumSpeedControl"},
                                                           {108, "bAccelerationRampUpEnabled"},
                                                           {109, "rStartUpSpeed"},
                                                           {110, "uiNbTurns"},
                                                           {111, "uiRundownNbTurns"},
                                                           {112, "uiStartUpNbTurns"}};
    EXPECT_EQ(s.written, keys);
    TighteningMotorCtrl back;
    back.unserializeAttributes(s);
    // Equality leaves out the base values, so this confirms only the values stored under the keys
    // from 101 on.
    EXPECT_TRUE(back == a);

    RecordingSerializer links;
    a.serializeLinks(links);
    ASSERT_EQ(links.relations.size(), 1u);
    EXPECT_EQ(links.relations[0].first, "itsTighteningStrategy");
    EXPECT_TRUE(back.unserializeSetLink("itsTighteningStrategy", "TighteningStrategy", &strategy));
    EXPECT_EQ(back.getItsTighteningStrategy(), &strategy);
    BrakeStrategy brake;
    // The relation name is known, so the call returns true, but an object of another type clears
    // the link. Only an unknown relation name returns false.
    EXPECT_TRUE(back.unserializeSetLink("itsTighteningStrategy", "BrakeStrategy", &brake));
    EXPECT_EQ(back.getItsTighteningStrategy(), nullptr);
    EXPECT_FALSE(back.unserializeSetLink("itsOther", "BrakeStrategy", &brake));

    struct Id
    {
        unsigned id;
        bool found;
        double value;
    } ids[] = {{212, true, 0}, {213, true, 100}, {214, true, 2},   {215, true, 40}, {216, true, 300},
               {217, true, 2}, {221, true, 7},   {222, true, 0},   {223, true, 0},  {224, true, 50},
               {225, true, 1}, {204, true, 50},  {208, false, -1}, {200, false, -1}};
    for (const Id& i : ids)
    {
        // An identifier that is not found must leave the output alone, so those rows expect -1
        // again.
        double v = -1;
        EXPECT_EQ(a.getParameterValue(i.id, v), i.found) << i.id;
        EXPECT_DOUBLE_EQ(v, i.value) << i.id;
    }
    // Identifier 217 is the speed control, which has no value to hand out once it is 4; both the
    // double and the int overload refuse it.
    a.setTEnumSpeedControl(4);
    double v = -1;
    int n = -1;
    EXPECT_FALSE(a.getParameterValue(217u, v));
    EXPECT_FALSE(a.getParameterValue(217u, n));
    // The largest unsigned count does not fit an int and comes out as -1, with the call still
    // reporting success.
    a.setUiNbTurns(0xFFFFFFFFu);
    EXPECT_TRUE(a.getParameterValue(221u, n));
    EXPECT_EQ(n, -1);
}

TEST(TighteningMotorCtrl, VoskaSpeedConversion)
{
    ToolParameters winch = tool(Battery, 1000, 40);
    winch.getItsToolCharacteristics()->setTToolFamily(2);
    winch.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
    ToolParameters plain = tool(Cabled, 1000, 40);
    TighteningMotorCtrl m;
    const double unit = winch.getTPMSpeed(100); // tool units of 100
    VoskaSpeedSetting high;
    m.convertVoskaSpeed(&winch, high, 600, 1.0);
    EXPECT_EQ(high.iHighWindow, 1);
    // In the high window the tool units are cut to an integer, divided by 6.888 and cut again, so
    // the order of the casts decides the last digit.
    EXPECT_EQ(high.iToolSpeed, static_cast<int>(static_cast<int>(winch.getTPMSpeed(600)) / 6.888));
    VoskaSpeedSetting low;
    m.convertVoskaSpeed(&winch, low, 100, 0.5);
    EXPECT_EQ(low.iHighWindow, 0);
    // In the low window the units are only multiplied by the factor, here halved, with no division
    // by 6.888.
    EXPECT_EQ(low.iToolSpeed, static_cast<int>(unit * 0.5));
    VoskaSpeedSetting other;
    // A tool without a winch gets its plain tool units, and the window field keeps whatever the
    // caller had put there, here 7.
    other.iHighWindow = 7;
    m.convertVoskaSpeed(&plain, other, 600, 1.0);
    EXPECT_EQ(other.iHighWindow, 7);
    EXPECT_EQ(other.iToolSpeed, plain.getTPMSpeed(600));
}
