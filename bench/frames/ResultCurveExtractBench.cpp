// Reading the largest V57 result frame (1,894 bytes: ten steps, ten tight codes, a full custom block) as
// the session does, and extracting a V56 curve frame of 2,000 points, each against a floor measured in the
// same run: copying the same bytes and computing their CRC. The ratios are printed at the end.
#include "BTFrameCurveV56.h"
#include "BatteryToolAPIAdapter.h"
#include "Crc16CCITTQzur.h"
#include "RatioReporter.h"
#include "ResultFrames.h"

#include <benchmark/benchmark.h>

using namespace resultframes;

namespace
{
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

// The session's read of a stored result: the adapter's frame extracts it into the result the session
// keeps, the spindle's tool parameters are added, and the value is handed to the caller's result.
void ResultV57Largest(benchmark::State& state)
{
    const ResultSpec largest;
    const ToolUnits units;
    const std::vector<std::uint8_t> frame = resultFrame(largest);
    RhpBinary buffer;
    buffer.append(frame.data(), static_cast<unsigned>(frame.size()));
    ToolParameters tool;
    makeTool(tool, units);
    BatteryToolAPIAdapter adapter(BT_API_V57);
    Result kept;
    Result result;
    int corrupted = 0;
    for (auto _ : state)
    {
        if (adapter.extractFrameResult(&kept, buffer, &tool, units.tightUnit, units.spindle, &corrupted) !=
                0 ||
            corrupted != 0)
        {
            state.SkipWithError(corrupted != 0 ? "the sound frame was said corrupted" : "extract failed");
            break;
        }
        kept.updateResultFromToolParam(units.spindle, tool);
        result.exchangeValue(kept);
    }
    if (!state.error_occurred())
    {
        const std::string difference = differenceFromResult(result, largest, units);
        if (!difference.empty())
            state.SkipWithError(("the caller's result is not the frame's: " + difference).c_str());
    }
}

void ResultV57Floor(benchmark::State& state)
{
    floorOf(state, resultFrame(ResultSpec()));
}

void CurveV56Points2000(benchmark::State& state)
{
    const CurveSpec points2000;
    const ToolUnits units;
    const std::vector<std::uint8_t> frame = curveFrame(points2000);
    RhpBinary buffer;
    buffer.append(frame.data(), static_cast<unsigned>(frame.size()));
    ToolParameters tool;
    makeTool(tool, units);
    BTFrameCurveV56 v56;
    Curve curve;
    for (auto _ : state)
        if (v56.extract(&curve, buffer, &tool, units.tightUnit, units.spindle) != 0)
        {
            state.SkipWithError("extract failed");
            break;
        }
    if (!state.error_occurred())
    {
        const std::string difference = differenceFromCurve(curve, points2000, units);
        if (!difference.empty())
            state.SkipWithError(("the curve is not the frame's: " + difference).c_str());
    }
}

void CurveV56Floor(benchmark::State& state)
{
    floorOf(state, curveFrame(CurveSpec()));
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
    reporter.printRatio("CurveV56Points2000", "CurveV56Floor", "V56 curve of 2000 points / copy and CRC");
    return reporter.exitStatus();
}
