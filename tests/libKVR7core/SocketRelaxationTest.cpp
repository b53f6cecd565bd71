/*
 * Checks how the socket relaxation parameters of a spindle are validated against a tool, how their
 * defaults are worked out and how they are written and read back. The validation cases are rows of
 * a table: a row names a tool kind, a function that changes the spindle and the tool, the
 * report-all flag, the expected result bits, the expected messages and, in some rows, a text to
 * find in the output. The helpers build those functions, so a row shows just the value it is
 * about. Later tests call the check directly for the cases that need several calls on one object.
 */
#include "SpindleRecordTestTools.h"

#include <gtest/gtest.h>

using namespace spindletest;
using programtest::Battery;
using programtest::BatteryPulse;
using programtest::Cabled;
using B = CycleParameterPerSpindle;
using S = SocketRelaxationParameters;

namespace
{
// An enabled socket relaxation on a spindle with the remove-fastener limit 1000, changed by f.
template <class F> std::function<void(B&, ToolParameters&)> relax(F f)
{
    // The callable is captured by copy because the returned function is run later, after this
    // helper has ended. It is called last, so it can still override the limit or the enabled flag.
    // The limit of 1000 is far above the torque caps of the tools used here, 50 and 40, so the
    // tool decides the cap in the table.
    return [f](B& b, ToolParameters& t)
    {
        b.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(1000);
        b.getItsSocketRelaxationParameters()->setBSocketRelaxationEnabled(true);
        f(*b.getItsSocketRelaxationParameters(), t);
    };
}

// The extended-range flag is fixed for a whole table, while the report-all flag arrives with each
// row.
auto checkWith(bool extended)
{
    return [extended](const B& b, const ToolParameters& t, CheckReport& report, bool all)
    { return b.getItsSocketRelaxationParameters()->check(&t, &b, &report, all, extended); };
}

// The unused first parameter gives this the signature relax expects, yet the disabled case can
// also call it directly without enabling the relaxation.
void tubeNut(S&, ToolParameters& t)
{
    fitTubeNut(t);
}

// An entry is a result code, a message number, the lower bound and the upper bound, with code 0
// for a value in range. The rows below show which number belongs to which value: 11001
// acceleration time, 11002 release angle, 11003 speed, 11004 torque limit, 11005 release threshold
// and 11006 release timeout.
const std::vector<programtest::Msg> kAllInRange = {{0, 11001, 0.05, 99},  {0, 11002, 0, 60},
                                                   {0, 11003, 0.01, 800}, {0, 11004, 0.1, 50},
                                                   {0, 11005, 0, 50},     {0, 11006, 0, 10}};
} // namespace

TEST(SocketRelaxationParameters, Check)
{
    // Both lambdas copy the setter and the value, since they run long after set has returned.
    auto set = [](void (S::*setter)(double), double v)
    { return relax([=](S& s, ToolParameters&) { (s.*setter)(v); }); };
    std::vector<programtest::Msg> tubeAll = kAllInRange;
    // With report-all the refusal comes in front of the six in-range entries. It has no range of
    // its own, hence -1 for both bounds.
    tubeAll.insert(tubeAll.begin(), {0x2000, 207, -1, -1});
    // A value can have two upper bounds. Crossing the inner one sets a low bit and reports the
    // inner range: torque 10.001 is above 0.2 x 50 = 10 and gives 0x1 with the range 0.1 to 10.
    // Crossing the outer one gives another bit and the outer range: angle 7 is above 5 and gives
    // 0x2, angle 70 is above 60 and gives 0x200. The bits of several findings are combined, as in
    // the winch row with 0x4 | 0x1. On the pulse tool 45 would fit under 50 but not under 40.
    runCases<B>(
        {
            {"disabled on a tube-nut tool",
             Battery,
             [](B& b, ToolParameters& t) { tubeNut(*b.getItsSocketRelaxationParameters(), t); },
             true,
             0,
             {}},
            {"constructor values in range", Battery, relax([](S&, ToolParameters&) {}), true, 0, kAllInRange},
            {"tube nut: refused, the rest still checked",
             Battery,
             relax(tubeNut),
             false,
             0x2000,
             {{0x2000, 207, -1, -1}},
             "Socket relaxation cannot be performed with a tubenut"},
            {"tube nut with reportAll", Battery, relax(tubeNut), true, 0x2000, tubeAll},
            {"speed equal to the tool passes", Battery, set(&S::setRSpeed, 800), false, 0, {}},
            {"speed above the tool",
             Battery,
             set(&S::setRSpeed, 800.01),
             false,
             0x800,
             {{0x800, 11003, 0.01, 800}},
             "Speed: 800.01 must be < 800"},
            {"speed below 0.01",
             Battery,
             set(&S::setRSpeed, 0),
             false,
             0x800,
             {{0x800, 11003, 0.01, 800}},
             "Speed: 0 must be > 0.01"},
            {"timeout 10 passes", Battery, set(&S::setRReleaseTimeout, 10), false, 0, {}},
            {"timeout 10.001",
             Battery,
             set(&S::setRReleaseTimeout, 10.001),
             false,
             0x1000,
             {{0x1000, 11006, 0, 10}},
             "ReleaseTimeout: 10.001 must be <= 10"},
            {"angle 7 is a warning", Battery, set(&S::setRReleaseAngle, 7), false, 0x2, {{0x2, 11002, 0, 5}}},
            {"angle 70 without the extended range",
             Battery,
             set(&S::setRReleaseAngle, 70),
             false,
             0x200,
             {{0x200, 11002, 0, 60}},
             "ReleaseAngle: 70 must be <= 60"},
            {"acceleration time above 0.5",
             Battery,
             set(&S::setRAccelerationTime, 0.6),
             false,
             0x8,
             {{0x8, 11001, 0.05, 0.5}}},
            {"acceleration time below 0.05",
             Battery,
             set(&S::setRAccelerationTime, 0.04),
             false,
             0x1000,
             {{0x1000, 11001, 0.05, 99}}},
            {"torque limit above 0.2 x maximum",
             Battery,
             set(&S::setRTorqueLimit, 10.001),
             false,
             0x1,
             {{0x1, 11004, 0.1, 10}}},
            {"torque limit below 0.1",
             Battery,
             set(&S::setRTorqueLimit, 0.05),
             false,
             0x100,
             {{0x100, 11004, 0.1, 50}},
             "TorqueLimit: 0.05 must be >= 0.1"},
            {"pulse: continuous torque caps the torque limit",
             BatteryPulse,
             set(&S::setRTorqueLimit, 45),
             false,
             0x100,
             {{0x100, 11004, 0.1, 40}}},
            {"negative threshold",
             Battery,
             set(&S::setRReleaseThreshold, -1),
             false,
             0x100,
             {{0x100, 11005, 0, 50}},
             "ReleaseThresold: -1 must be >= 0"},
            {"winch: recommended speed and torque",
             Cabled,
             relax([](S&, ToolParameters& t)
                   { t.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true); }),
             false,
             0x4 | 0x1,
             {{0x4, 11003, 0.01, 16}, {0x1, 11004, 0.1, 0.5}}},
        },
        checkWith(false), "SocketRelaxationParameters", "check");

    // The same angle as in the table above, now with the extended flag: the limit of 60 no longer
    // refuses it, so the recommended 5 is the bound reported and 0x2 replaces 0x200.
    runCases<B>({{"angle 70 with the extended range",
                  Battery,
                  set(&S::setRReleaseAngle, 70),
                  false,
                  0x2,
                  {{0x2, 11002, 0, 5}}}},
                checkWith(true), "SocketRelaxationParameters", "check");
}

TEST(SocketRelaxationParameters, ThresholdWarningBelongsToTheReleaseStepAndInputsAreRequired)
{
    B bundle;
    bundle.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(1000);
    S* s = bundle.getItsSocketRelaxationParameters();
    s->setBSocketRelaxationEnabled(true);
    s->setRReleaseThreshold(11);
    const ToolParameters tool = programtest::makeTool(Battery);
    CheckReport report;
    testing::internal::CaptureStdout();
    // The table gets 0x1 for a high torque limit as well, so the bit alone does not tell which
    // value is meant. The message number 11005 does.
    EXPECT_EQ(s->check(&tool, &bundle, &report, false, true), 0x1);
    const std::string out = testing::internal::GetCapturedStdout();
    programtest::expectMessages(report, {{0x1, 11005, 0, 10}}, 6, "threshold warning");
    EXPECT_NE(out.find("|check|ReleaseThresold : 11 must be <= 10"), std::string::npos) << out;

    // The remove-fastener limit of the spindle caps the torque limit.
    bundle.getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(4);
    // The threshold goes back to 0 so that its warning bit does not mix with the result of the
    // torque limit.
    s->setRReleaseThreshold(0);
    // 4.5 is well under the 50 the tool allows, so the upper bound of 4 in the message can come
    // from nothing but the spindle.
    s->setRTorqueLimit(4.5);
    CheckReport capped;
    testing::internal::CaptureStdout();
    EXPECT_EQ(s->check(&tool, &bundle, &capped, false, true), 0x100);
    // The text is not needed, but the capture has to be ended here: GoogleTest allows one stdout
    // capture at a time and another one starts below.
    testing::internal::GetCapturedStdout();
    programtest::expectMessages(capped, {{0x100, 11004, 0.1, 4}}, -1, "capped");

    // A missing tool, spindle or report gives 0x2000, the same bit as the tube-nut refusal, but
    // without a message. The first two calls share this report, so the count of 0 at the end
    // covers both, even with report-all set.
    CheckReport none;
    testing::internal::CaptureStdout();
    EXPECT_EQ(s->check(&tool, nullptr, &none, true, true), 0x2000);
    EXPECT_EQ(s->check(nullptr, &bundle, &none, true, true), 0x2000);
    EXPECT_EQ(s->check(&tool, &bundle, nullptr, true, true), 0x2000);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Bad tool or cycle parameter"), std::string::npos);
    EXPECT_EQ(none.getMsgCount(), 0);
}

TEST(SocketRelaxationParameters, DefaultsEqualityAndPersistence)
{
    S s;
    EXPECT_EQ(s.getRReleaseTimeout(), 2.0);
    // Without an argument the defaults are cleared values: disabled and a timeout of 0, unlike the
    // 2.0 of the constructor. resetAttributes is the call that leads back to the constructed
    // state.
    s.initDefaultValue();
    EXPECT_FALSE(s.getBSocketRelaxationEnabled());
    EXPECT_EQ(s.getRReleaseTimeout(), 0.0);
    s.resetAttributes();
    EXPECT_TRUE(s == S());

    ToolParameters tool = programtest::makeTool(BatteryPulse);
    tool.getItsToolCharacteristics()->setTToolFamily(2);
    // Pulse and winch both have a say in the torque limit, so the order in which the defaults are
    // applied shows in the result, while the speed keeps the winch value of 16.
    tool.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
    s.initDefaultValue(&tool);
    EXPECT_TRUE(s.getBSocketRelaxationEnabled());
    EXPECT_EQ(s.getRAccelerationTime(), 0.3);
    EXPECT_DOUBLE_EQ(s.getRSpeed(), 16.0);
    EXPECT_EQ(s.getRReleaseTimeout(), 2.0);
    EXPECT_DOUBLE_EQ(s.getRTorqueLimit(), 2.0); // pulse: 0.05 x continuous 40 replaces the winch value
    // A null tool is not the same as no argument: it gives the general values 50 and 5 instead of
    // cleared ones.
    s.initDefaultValue(nullptr);
    EXPECT_EQ(s.getRSpeed(), 50.0);
    EXPECT_EQ(s.getRTorqueLimit(), 5.0);

    S to;
    s.setRReleaseThreshold(1.5);
    using Keys = std::vector<std::pair<int, std::string>>;
    // The ids are not in ascending order. Writing and reading are compared with this one list, so
    // a change of order on either side alone fails.
    const Keys order = {{3, "rReleaseAngle"},  {1, "bSocketRelaxationEnabled"}, {5, "rTorqueLimit"},
                        {4, "rSpeed"},         {2, "rAccelerationTime"},        {6, "rReleaseThreshold"},
                        {7, "rReleaseTimeout"}};
    RecordingSerializer rec;
    s.serializeAttributes(rec);
    to.unserializeAttributes(rec);
    EXPECT_EQ(rec.written, order);
    EXPECT_EQ(rec.read, order);
    EXPECT_TRUE(to == s);
    to.setRReleaseTimeout(0.5);
    EXPECT_TRUE(to != s);
}
