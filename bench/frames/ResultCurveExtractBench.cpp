// Reading the largest V57 result frame (1,894 bytes: ten steps, ten tight codes, a full custom block) as
// the session does, and extracting a V56 curve frame of 2,000 points, each against a floor measured in the
// same run: copying the same bytes and computing their CRC. The ratios are printed at the end.
#include "ActionResult.h"
#include "BTFrameCurveV56.h"
#include "BatteryToolAPIAdapter.h"
#include "Crc16CCITTQzur.h"
#include "Curve.h"
#include "RatioReporter.h"
#include "Result.h"
#include "ToolCharacteristics.h"
#include "TightCode.h"
#include "TighteningResult.h"
#include "TighteningResultByStep.h"
#include "TighteningStepResultBySpindle.h"
#include "ToolParameters.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
void put16(std::vector<std::uint8_t>& f, std::size_t at, unsigned v)
{
    f[at] = static_cast<std::uint8_t>(v >> 8);
    f[at + 1] = static_cast<std::uint8_t>(v);
}
void put32(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v)
{
    put16(f, at, v >> 16);
    put16(f, at + 2, v & 0xFFFF);
}
void accessory(std::vector<std::uint8_t>& f, std::size_t at)
{
    put32(f, at, 65536);
    put32(f, at + 4, 65536);
    put32(f, at + 8, 10000);
    put16(f, at + 12, 10000);
}
void seal(std::vector<std::uint8_t>& f)
{
    put16(f, 0, static_cast<unsigned>(f.size()));
    put16(f, f.size() - 2, Crc16CCITTQzur::computeCRC(0, f.data(), f.size() - 2));
}

std::vector<std::uint8_t> largestResult()
{
    std::vector<std::uint8_t> f(1894, 0);
    put16(f, 34, 1);
    put32(f, 98, 2 * 65536);
    accessory(f, 106);
    put16(f, 128, 10);
    for (unsigned i = 0; i < 10; ++i)
    {
        const std::size_t r = 218 + 86 * i;
        put32(f, r + 1, 100 + i);
        put32(f, r + 5, 6);
        put32(f, r + 29, 1000 * i);
        put16(f, r + 33, 200 + i);
    }
    put16(f, 1078, 10);
    for (unsigned k = 0; k < 10; ++k)
        std::memcpy(&f[1080 + 30 * k], "TIGHTCODE", 9);
    put16(f, 1380, 512);
    put16(f, 1380 + 18, 1);
    put16(f, 1380 + 510, Crc16CCITTQzur::computeCRC(0, &f[1380], 510));
    seal(f);
    return f;
}

std::vector<std::uint8_t> curve2000()
{
    const unsigned ring = 2000 * 16;
    std::vector<std::uint8_t> f(514 + ring, 0);
    put32(f, 66, 65536);
    accessory(f, 74);
    put16(f, 96, 2000);
    put16(f, 100, ring);
    put16(f, 102, 0x1234);
    put16(f, 144, 2000);
    put16(f, 146, 2001);
    for (unsigned i = 0; i < 2000; ++i)
    {
        put16(f, 512 + 16 * i, i);
        put32(f, 512 + 16 * i + 2, 10 * i);
    }
    put16(f, 104, Crc16CCITTQzur::computeCRC(0x1234, &f[512], ring));
    seal(f);
    return f;
}

void makeTool(ToolParameters& tool)
{
    tool.getItsToolCharacteristics()->setTToolFamily(4);
    tool.getItsToolCharacteristics()->setRGearRatio(10);
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(50);
}

void floorOf(benchmark::State& state, const std::vector<std::uint8_t>& frame)
{
    std::vector<std::uint8_t> copy(frame.size());
    for (auto _ : state)
    {
        std::memcpy(copy.data(), frame.data(), frame.size());
        benchmark::DoNotOptimize(Crc16CCITTQzur::computeCRC(0, copy.data(), copy.size()));
        benchmark::ClobberMemory();
    }
}

// Whether a value read is the one written, in the float the result keeps.
bool same(double read, double written)
{
    return std::fabs(read - written) <= 1e-5 * std::max(1.0, std::fabs(written));
}

std::string mismatch(const char* what, unsigned index, double read, double written)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s %u is %g, the frame gives %g", what, index, read, written);
    return text;
}

// Where the caller's result differs from what largestResult() wrote: each step's
// identifier, angle and torque (tool units 1000 * i and 200 + i, calibration 2), and the
// ten tight codes; empty when it holds them all.
std::string differenceFromLargestResult(const Result& result, const ToolParameters& tool)
{
    const TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr)
        return "no tightening result";
    const std::vector<TighteningResultByStep*> steps = tightening->getItsTighteningResultByStep();
    if (steps.size() != 10)
        return mismatch("step count", 0, static_cast<double>(steps.size()), 10);
    for (unsigned i = 0; i < 10; ++i)
    {
        if (steps[i]->getIIdStep() != static_cast<int>(100 + i))
            return mismatch("identifier of step", i + 1, steps[i]->getIIdStep(), 100 + i);
        const std::vector<TighteningStepResultBySpindle*> spindles =
            steps[i]->getItsTighteningStepResultBySpindle();
        if (spindles.size() != 1)
            return mismatch("spindle count of step", i + 1, static_cast<double>(spindles.size()), 1);
        const SpindleActionResult* action = spindles[0]->getItsSpindleActionResult();
        const double angle = tool.getITMAngle(static_cast<int>(1000 * i));
        if (!same(action->getRAngle(), angle))
            return mismatch("angle of step", i + 1, action->getRAngle(), angle);
        const double torque = tool.getITMTorque(static_cast<int>(200 + i), 2.0);
        if (!same(action->getRTorque(), torque))
            return mismatch("torque of step", i + 1, action->getRTorque(), torque);
    }
    const std::vector<TightCode*> codes = result.getItsTightCode();
    if (codes.size() != 10)
        return mismatch("tight code count", 0, static_cast<double>(codes.size()), 10);
    for (unsigned k = 0; k < 10; ++k)
        if (codes[k] == nullptr || codes[k]->getSCode() != "TIGHTCODE")
            return "tight code " + std::to_string(k + 1) + " is \"" +
                   (codes[k] == nullptr ? std::string() : codes[k]->getSCode()) + "\", the frame gives \"TIGHTCODE\"";
    return std::string();
}

// Where the curve differs from what curve2000() wrote: 2000 points, point i of torque i
// and angle 10 * i in tool units (calibration 1); empty when it holds them all.
std::string differenceFromCurve2000(const Curve& curve, const ToolParameters& tool)
{
    if (curve.getUiCurvePointCount() != 2000)
        return mismatch("point count", 0, curve.getUiCurvePointCount(), 2000);
    const double torqueUnit = tool.getITMTorque(1, 1.0);
    const double angleUnit = tool.getITMAngle(1);
    for (unsigned i = 0; i < 2000; ++i)
    {
        if (!same(curve.getTorqueAt(i), i * torqueUnit))
            return mismatch("torque of point", i, curve.getTorqueAt(i), i * torqueUnit);
        if (!same(curve.getAngleAt(i), 10.0 * i * angleUnit))
            return mismatch("angle of point", i, curve.getAngleAt(i), 10.0 * i * angleUnit);
    }
    return std::string();
}

// The session's read of a stored result: the adapter's frame extracts it into the result the session
// keeps, the spindle's tool parameters are added, and the value is handed to the caller's result.
void ResultV57Largest(benchmark::State& state)
{
    const std::vector<std::uint8_t> frame = largestResult();
    RhpBinary buffer;
    buffer.append(frame.data(), static_cast<unsigned>(frame.size()));
    ToolParameters tool;
    makeTool(tool);
    BatteryToolAPIAdapter adapter(BT_API_V57);
    Result kept;
    Result result;
    int corrupted = 0;
    for (auto _ : state)
    {
        if (adapter.extractFrameResult(&kept, buffer, &tool, 1, 1, &corrupted) != 0)
        {
            state.SkipWithError("extract failed");
            break;
        }
        kept.updateResultFromToolParam(1, tool);
        result.exchangeValue(kept);
    }
    if (!state.error_occurred())
    {
        const std::string difference = differenceFromLargestResult(result, tool);
        if (!difference.empty())
            state.SkipWithError(("the caller's result is not the frame's: " + difference).c_str());
    }
}

void ResultV57Floor(benchmark::State& state)
{
    floorOf(state, largestResult());
}

void CurveV56Points2000(benchmark::State& state)
{
    const std::vector<std::uint8_t> frame = curve2000();
    RhpBinary buffer;
    buffer.append(frame.data(), static_cast<unsigned>(frame.size()));
    ToolParameters tool;
    makeTool(tool);
    BTFrameCurveV56 v56;
    Curve curve;
    for (auto _ : state)
        if (v56.extract(&curve, buffer, &tool, 1, 1) != 0)
        {
            state.SkipWithError("extract failed");
            break;
        }
    if (!state.error_occurred())
    {
        const std::string difference = differenceFromCurve2000(curve, tool);
        if (!difference.empty())
            state.SkipWithError(("the curve is not the frame's: " + difference).c_str());
    }
}

void CurveV56Floor(benchmark::State& state)
{
    floorOf(state, curve2000());
}
} // namespace

BENCHMARK(ResultV57Largest);
BENCHMARK(ResultV57Floor);
BENCHMARK(CurveV56Points2000);
BENCHMARK(CurveV56Floor);

int main(int argc, char** argv)
{
    // The custom block's process data have no serializer here: its log line is not what is measured.
    Loggable::setLogLevel(0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("ResultV57Largest", "ResultV57Floor",
                        "largest V57 result read into the caller's / copy and CRC");
    reporter.printRatio("CurveV56Points2000", "CurveV56Floor",
                        "V56 curve of 2000 points / copy and CRC");
    return reporter.exitStatus();
}
