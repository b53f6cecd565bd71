#include "RunReverseParam.h"
#include "MarkUpPSBuffer.h"
#include "ProgramTestTools.h"
#include "RhpBinary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

using programtest::makeTool;

namespace
{
std::string logged(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

std::int32_t wordAt(const RhpBinary& block, int word, bool bigEndian)
{
    const unsigned char* b = block.getData() + word * 4;
    const std::uint32_t v =
        bigEndian ? (std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3])
                  : (std::uint32_t(b[3]) << 24 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[1]) << 8 | b[0]);
    return static_cast<std::int32_t>(v);
}

ToolParameters cabled(bool pulse = false, bool winch = false)
{
    ToolParameters tool = makeTool(programtest::Cabled);
    tool.getItsToolCharacteristics()->setIsPulseSupported(pulse);
    tool.getItsToolCharacteristics()->setIsToolKVR2WithWinch(winch);
    return tool;
}
} // namespace

TEST(RunReverseParam, InitialDefaultsFromTheTool)
{
    RunReverseParam r;
    r.setRPulseThreshold(7.0);
    const ToolParameters wrench = makeTool(programtest::Wrench);
    r.initDefaultValue(&wrench, false);
    EXPECT_DOUBLE_EQ(r.getRMinAngle(), 3.0);
    EXPECT_DOUBLE_EQ(r.getRPulseThreshold(), 7.0);
    const ToolParameters pulse = makeTool(programtest::BatteryPulse, 50.0, 40.0);
    r.initDefaultValue(&pulse, false);
    EXPECT_DOUBLE_EQ(r.getRMinAngle(), 720.0);
    EXPECT_DOUBLE_EQ(r.getRPulseThreshold(), 40.0);
    r.setRPulseThreshold(5.0);
    r.initDefaultValue(nullptr, true);
    EXPECT_DOUBLE_EQ(r.getRPulseThreshold(), 5.0);
    r.initDefaultValue(nullptr, false);
    EXPECT_EQ(r, RunReverseParam());
}

TEST(RunReverseParam, FileFormRoundTripAndModes)
{
    RunReverseParam r;
    r.setRRunReverseSpeed(42.5);
    r.setIMaxNumberOfTurns(12);
    r.setUiPulseAmplitude(80);
    r.setRCurveDuration(1.25);
    MarkUpPSBuffer out("ConfigFile");
    ASSERT_EQ(r.Store(out), 0);
    const std::string text = out.getBuffer();
    EXPECT_NE(text.find("RunReverseParam"), std::string::npos) << text;
    EXPECT_LT(text.find("rPulseThreshold"), text.find("uiPulseAmplitude")) << text;
    EXPECT_LT(text.find("rCurveDuration"), text.find("iMaxNumberOfTurns")) << text;

    RunReverseParam back;
    MarkUpPSBuffer in;
    in.setBuffer(text);
    ASSERT_EQ(back.Load(in, 0), 0);
    EXPECT_EQ(back, r);

    RunReverseParam untouched;
    MarkUpPSBuffer again;
    again.setBuffer(text);
    EXPECT_EQ(untouched.Load(again, 2), 0);
    EXPECT_EQ(untouched, RunReverseParam());

    // A document without uiPulseAmplitude leaves it as it was.
    std::string without = text;
    const std::size_t at = without.find("uiPulseAmplitude");
    without.erase(at, without.find('\n', at) - at + 1);
    RunReverseParam kept;
    kept.setUiPulseAmplitude(7);
    MarkUpPSBuffer partial;
    partial.setBuffer(without);
    ASSERT_EQ(kept.Load(partial, 0), 0);
    EXPECT_EQ(kept.getUiPulseAmplitude(), 7u);
    EXPECT_EQ(kept.getIMaxNumberOfTurns(), 12);
}

TEST(RunReverseParam, ConvertRefusalsLeaveTheBufferAlone)
{
    RunReverseParam r;
    const ToolParameters battery = makeTool(programtest::Battery);
    const ToolParameters tool = cabled();
    CycleParameterPerSpindle cycle;
    RhpBinary out;
    struct Case
    {
        const ToolParameters* tool;
        const CycleParameterPerSpindle* cycle;
        int order, status;
    } cases[] = {{nullptr, &cycle, 1, 0x2000}, {nullptr, nullptr, 1, 0x2020}, {&battery, &cycle, 1, 0x2000},
                 {&tool, nullptr, 1, 0x20},    {&tool, &cycle, 3, 0x8000},    {&tool, nullptr, 0, 0x8020}};
    for (const Case& c : cases)
    {
        int status = -1;
        logged([&] { status = r.convert(c.tool, c.cycle, c.order, &out, 0, true); });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(out.getSize(), 0u);
    }
    const std::string log = logged([&] { r.convert(&tool, &cycle, 3, &out, 0, true); });
    EXPECT_NE(log.find("Endianness Undefined : cannot convert "), std::string::npos);
}

TEST(RunReverseParam, StepBlockWordsAndByteOrder)
{
    RunReverseParam r;
    r.setRCurveDuration(2.0);
    const ToolParameters tool = cabled();
    CycleParameterPerSpindle cycle;
    cycle.getItsCalibrationFactorsParameters()->setTRunReverseDirection(0);
    RhpBinary big, little;
    std::string log;
    log = logged([&] { EXPECT_EQ(r.convert(&tool, &cycle, 1, &big, 77, true), 0); });
    EXPECT_EQ(r.convert(&tool, &cycle, 2, &little, 77, false), 0);
    ASSERT_EQ(big.getSize(), 132u);
    ASSERT_EQ(little.getSize(), 132u);
    EXPECT_NE(log.find("RunReverseParam::convertCableTool, AOU MaxNumberOfTurns = "), std::string::npos);

    const std::int32_t time = tool.getTPMTime(30.0);
    EXPECT_EQ(big.getData()[0], static_cast<unsigned char>(static_cast<std::uint32_t>(time) >> 24));
    EXPECT_EQ(little.getData()[0], static_cast<unsigned char>(time & 0xFF));
    struct Word
    {
        int index;
        std::int32_t value;
    } words[] = {
        {0, time},
        {1, static_cast<std::int32_t>(tool.getTPMAngle(720.0))},
        {2, static_cast<std::int32_t>(tool.getTPMTorqueAsInteger(1.0))},
        {3, tool.getTPMSpeed(tool.getToolMaximumSpeed() * 0.5)},
        {4, 0},
        {5, static_cast<std::int32_t>(999 * tool.getTPMAngle(360))},
        {6, static_cast<std::int32_t>(tool.getTPMTorqueAsInteger(tool.getToolMaximumTorque() * 0.02))},
        {7, static_cast<std::int32_t>(tool.getTPMAngle(180))},
        {8, tool.getTPMTime(2.0)},
        {9, tool.getMotorRotationDirection(0)},
        {10, 0},
        {12, 77},
        {13, tool.getTPMSpeed(tool.getToolMaximumSpeed())},
        {15, static_cast<std::int32_t>(tool.getTPMTorqueAsInteger(tool.getToolMaximumTorque()))},
        {16, static_cast<std::int32_t>(tool.getTPMAngle(1))},
        {17, 0},
        {28, 0},
        {32, 0},
    };
    for (const Word& w : words)
    {
        EXPECT_EQ(wordAt(big, w.index, true), w.value) << w.index;
        const std::int32_t expectedLittle = w.index == 8 ? 0 : w.value; // no curve duration
        EXPECT_EQ(wordAt(little, w.index, false), expectedLittle) << w.index;
    }
}

TEST(RunReverseParam, WinchAndPulseWords)
{
    CycleParameterPerSpindle cycle;
    const ToolParameters winch = cabled(false, true);
    const double maxSpeed = winch.getToolMaximumSpeed();
    for (double percent : {60.0, 59.0})
    {
        RunReverseParam r;
        r.setRRunReverseSpeed(percent);
        RhpBinary out;
        logged([&] { r.convert(&winch, &cycle, 1, &out, 0, false); });
        ASSERT_EQ(out.getSize(), 132u);
        if (percent >= 60)
        {
            EXPECT_EQ(wordAt(out, 3, true), winch.getTPMSpeed(maxSpeed * 0.6 / 6.888));
            EXPECT_EQ(wordAt(out, 4, true), winch.getTPMSpeed(maxSpeed / 6.888));
        }
        else
            EXPECT_EQ(wordAt(out, 4, true), 0);
    }

    ToolParameters pulse = cabled(true);
    MotorParameters* motor = pulse.getItsToolCharacteristics()->getItsMotorParameters();
    motor->setPulseFullSpeed(3000);
    motor->setPulseModeCapable(1);
    motor->setPulseAngularShift(-12.9);
    motor->setPulseAngularShift(std::nan("")); // no number: the word is 0, never undefined
    pulse.getItsToolCharacteristics()->setUiToolMaximumAccelerationPulse(0);
    RunReverseParam r;
    r.setUiPulseAmplitude(50);
    r.setRPulseThreshold(2.0);
    RhpBinary out;
    logged([&] { EXPECT_EQ(r.convert(&pulse, &cycle, 2, &out, 0, false), 0); });
    ASSERT_EQ(out.getSize(), 132u);
    EXPECT_EQ(wordAt(out, 11, false), pulse.getTPMSpeed(1500));
    EXPECT_EQ(wordAt(out, 17, false), 1);
    EXPECT_EQ(wordAt(out, 18, false), pulse.getTPMSpeed(3000));
    EXPECT_EQ(wordAt(out, 20, false), 0); // no acceleration: no division by zero
    EXPECT_EQ(wordAt(out, 25, false), 0);
    EXPECT_EQ(wordAt(out, 29, false), 0);
}

TEST(RunReverseParam, TurnsWordNeverWraps)
{
    ToolParameters tool = cabled();
    tool.getItsToolCharacteristics()->setRGearRatio(100000); // a huge angle per turn
    CycleParameterPerSpindle cycle;
    RunReverseParam r;
    r.setIMaxNumberOfTurns(999);
    RhpBinary out;
    logged([&] { r.convert(&tool, &cycle, 1, &out, 0, false); });
    const std::int64_t exact = 999LL * tool.getTPMAngle(360);
    ASSERT_GT(exact, INT32_MAX);
    EXPECT_EQ(wordAt(out, 5, true), INT32_MAX);
}

TEST(RunReverseParam, CheckRows)
{
    const ToolParameters tool = cabled(); // 50 N.m, not a pulse tool
    struct Case
    {
        std::function<void(RunReverseParam&)> set;
        const ToolParameters* tool;
        int status, parameter;
        double min, max;
        const char* log;
    };
    const ToolParameters winch = cabled(false, true);
    const ToolParameters wrench = makeTool(programtest::Wrench);
    const ToolParameters battery = makeTool(programtest::Battery);
    const std::vector<Case> cases = {
        {[](RunReverseParam& r) { r.setRMinTorque(50.0); }, &tool, 1, 603, 1, 5,
         "min torque = 50 (recommanded <= 5)"},
        {[](RunReverseParam& r) { r.setRMinTorque(50.001); }, &tool, 256, 603, 0, 50,
         "min torque = 50.001 (mandatory <= 50)"},
        {[](RunReverseParam& r) { r.setRMinTorque(-1); }, &tool, 256, 603, 0, 50, "(mandatory >= 0)"},
        {[](RunReverseParam& r) { r.setRMinTorque(0.5); }, &tool, 1, 603, 1, 5, "(recommanded >= 1)"},
        {[](RunReverseParam& r) { r.setRMinTorque(std::nan("")); }, &tool, 256, 603, 0, 50,
         "min torque = nan"},
        {[](RunReverseParam& r) { r.setRMinAngle(100); }, &tool, 2, 602, 180, 99999,
         "min angle = 100 (recommanded >= 180)"},
        {[](RunReverseParam& r) { r.setRMinAngle(100); }, &wrench, 0, 0, 0, 0, nullptr},
        {[](RunReverseParam& r) { r.setRMaxTime(0.05); }, &tool, 4096, 601, 0.1, 600,
         "max time = 0.05 (mandatory >= 0.1)"},
        {[](RunReverseParam& r) { r.setRMaxTime(100); }, &battery, 4096, 601, 0.1, 99,
         "max time = 100 (mandatory <= 99)"},
        {[](RunReverseParam& r) { r.setRRunReverseSpeed(0.5); }, &tool, 2048, 604, 1, 100,
         "run reverse speed = 0.5( mandatory >= 1 and <= 100)"},
        {[](RunReverseParam& r) { r.setRRunReverseSpeed(20); }, &tool, 4, 604, 30, 100,
         "(recommanded >= 30)"},
        {[](RunReverseParam& r) { r.setRRunReverseSpeed(30); }, &winch, 2048, 604, 60, 100,
         "run reverse speed = 30 (mandatory <= 14.52 and >= 60)"},
        {[](RunReverseParam& r) { r.setRRunReverseSpeed(14.52); }, &winch, 0, 0, 0, 0, nullptr},
        {[](RunReverseParam& r) { r.setRRunReverseSpeed(60); }, &winch, 0, 0, 0, 0, nullptr},
        {[](RunReverseParam& r) { r.setIMaxNumberOfTurns(0); }, &tool, 512, 600, 1,
         static_cast<double>(tool.getMaxNumberOfTurns()), "max number of turns = 0 (mandatory >= 1)"},
        {[](RunReverseParam& r) { r.setIMaxNumberOfTurns(1); }, &tool, 0, 0, 0, 0, nullptr},
        {[](RunReverseParam& r) { r.setRCurveDuration(301); }, &tool, 4096, 607, 0, 300,
         "Curve Duration = 301 must be less than 300"},
        {[](RunReverseParam& r) { r.setUiPulseAmplitude(0); }, &tool, 0, 0, 0, 0,
         nullptr}, // not a pulse tool
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        RunReverseParam r;
        c.set(r);
        CheckReport report;
        unsigned short status = 0;
        const std::string out = logged([&] { status = r.check(c.tool, &report, false); });
        EXPECT_EQ(status, c.status) << i;
        if (c.status == 0)
        {
            EXPECT_EQ(report.getMsgCount(), 0) << i;
            continue;
        }
        ASSERT_EQ(report.getMsgCount(), 1) << i << out;
        const CheckMsg* m = *report.beginCheckMsg();
        EXPECT_EQ(m->getParameter(), c.parameter) << i;
        EXPECT_DOUBLE_EQ(m->getMin(), c.min) << i;
        EXPECT_DOUBLE_EQ(m->getMax(), c.max) << i;
        EXPECT_EQ(m->getInformation(), 18);
        EXPECT_NE(out.find(c.log), std::string::npos) << i << out;
    }
}

TEST(RunReverseParam, CheckCorrectsOnlyASpeedAbove100AndReportsAll)
{
    const ToolParameters tool = cabled();
    RunReverseParam r;
    r.setRRunReverseSpeed(150);
    CheckReport report;
    const std::string out = logged([&] { EXPECT_EQ(r.check(&tool, &report, false), 2048); });
    EXPECT_NE(out.find("RunReverseSpeed set default max tool speed"), std::string::npos);
    EXPECT_DOUBLE_EQ(r.getRRunReverseSpeed(), 100.0);

    RunReverseParam fine;
    CheckReport all;
    EXPECT_EQ(fine.check(&tool, &all, true), 0);
    EXPECT_EQ(all.getMsgCount(), 6);
    const ToolParameters pulse = cabled(true);
    RunReverseParam pulseFine;
    pulseFine.setRPulseThreshold(1.0);
    CheckReport pulseAll;
    EXPECT_EQ(pulseFine.check(&pulse, &pulseAll, true), 0);
    EXPECT_EQ(pulseAll.getMsgCount(), 8);
    CheckReport none;
    EXPECT_EQ(fine.check(&tool, &none, false), 0);
    EXPECT_EQ(none.getMsgCount(), 0);
    logged([&] { EXPECT_EQ(fine.check(nullptr, &none, true), 0x2000); });
    EXPECT_EQ(fine.check(&tool, nullptr, true), 0x2000);
}

namespace
{
// A support whose positioning answers a fixed code and that records every read.
class FailingSupport : public MarkUpPSBuffer
{
public:
    explicit FailingSupport(int code) : code(code) {}
    int loadRootObject(PersistentItem*, int) override { return code; }
    void getDouble(const std::string& key, double& value) override
    {
        ++reads;
        MarkUpPSBuffer::getDouble(key, value);
    }
    int reads = 0;

private:
    int code;
};
} // namespace

TEST(RunReverseParam, EveryNegativePositioningCodeStopsTheLoad)
{
    struct Case
    {
        int code;
        const char* log;
    } cases[] = {{-1, "can not open the file"},
                 {-2, "Parse error"},
                 {-5, "Reading file error"},
                 {-3, "Load error -3"},
                 {-7, "Load error -7"}};
    for (const Case& c : cases)
    {
        FailingSupport support(c.code);
        RunReverseParam r;
        r.setRMinTorque(4.0);
        const std::string out = logged([&] { EXPECT_EQ(r.Load(support, 0), c.code); });
        EXPECT_NE(out.find(c.log), std::string::npos) << out;
        EXPECT_EQ(support.reads, 0);
        EXPECT_DOUBLE_EQ(r.getRMinTorque(), 4.0);
    }
}
