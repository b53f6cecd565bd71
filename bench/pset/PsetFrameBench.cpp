#include "BTFramePsetV57.h"
#include "Crc16CCITTQzur.h"
#include "Monitoring2ndPartAngle.h"
#include "Monitoring2ndSensor.h"
#include "MonitoringCurrent.h"
#include "MonitoringPulses.h"
#include "MonitoringRehit.h"
#include "MonitoringRundownAngle.h"
#include "MonitoringSlipOff.h"
#include "MonitoringStickSlip.h"
#include "MonitoringTime.h"
#include "MonitoringTorqueRatio.h"
#include "MonitoringYieldPoint.h"
#include "PSetBTInfos.h"
#include "PsetFrameFixtures.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstring>

using namespace psetframetest;

namespace
{
// The largest V57 frame: ten tightening steps of five motor phases, each with
// every additional monitoring the frame writes.
struct WorstCase
{
    FrameInputs in;
    WorstCase()
    {
        in.tool = makeTool(true);
        for (int i = 0; i < 10; ++i)
        {
            TighteningStep* s = makeTightening(3, 0);
            StopCondition* sc = s->getItsTighteningStrategy()->getItsStopCondition();
            auto* current = new MonitoringCurrent();
            current->setTEnumCurrentMode(1);
            sc->addItsAdditionalMonitoringCondition(current);
            sc->addItsAdditionalMonitoringCondition(new MonitoringSlipOff());
            sc->addItsAdditionalMonitoringCondition(new MonitoringStickSlip());
            sc->addItsAdditionalMonitoringCondition(new MonitoringYieldPoint());
            sc->addItsAdditionalMonitoringCondition(new Monitoring2ndPartAngle());
            sc->addItsAdditionalMonitoringCondition(new Monitoring2ndSensor(1, 0.0, 0.5, 5.0, 1));
            sc->addItsAdditionalMonitoringCondition(new MonitoringRehit());
            sc->addItsAdditionalMonitoringCondition(new MonitoringTime());
            sc->addItsAdditionalMonitoringCondition(new MonitoringTorqueRatio());
            sc->addItsAdditionalMonitoringCondition(new MonitoringRundownAngle());
            sc->addItsAdditionalMonitoringCondition(new MonitoringPulses());
            in.program.addItsSpindleAction(s);
        }
    }
};

void BM_FloorZeroFillAndCrc(benchmark::State& state)
{
    unsigned char block[3122];
    for (auto _ : state)
    {
        std::memset(block, 0, sizeof block);
        benchmark::DoNotOptimize(block);
        const std::uint16_t crc = Crc16CCITTQzur::computeCRC(0, block, 3120);
        benchmark::DoNotOptimize(crc);
    }
}
BENCHMARK(BM_FloorZeroFillAndCrc);

void BM_BuildV57TenSteps(benchmark::State& state)
{
    WorstCase w;
    BTFramePsetV57 frame;
    RhpBinary out;
    for (auto _ : state)
    {
        out.clear();
        const int status = frame.build(out, &w.in.program, &w.in.runReverse, &w.in.bundle, &w.in.tool);
        if (status != 0 || out.getSize() != 3122)
            state.SkipWithError("the worst-case frame did not build");
        benchmark::DoNotOptimize(out.getData());
    }
}
BENCHMARK(BM_BuildV57TenSteps);

void BM_ExtractV57TenSteps(benchmark::State& state)
{
    WorstCase w;
    BTFramePsetV57 frame;
    RhpBinary built;
    if (frame.build(built, &w.in.program, &w.in.runReverse, &w.in.bundle, &w.in.tool) != 0)
        state.SkipWithError("the worst-case frame did not build");
    PSetBTInfos infos;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(frame.extract(built, &infos));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ExtractV57TenSteps);
} // namespace

int main(int argc, char** argv)
{
    // The program's step limit has no controller service here and says so at
    // every build: keep the log out of the measure.
    Loggable::setLogLevel(Loggable::ERROR - 1);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_BuildV57TenSteps", "BM_FloorZeroFillAndCrc",
                        "V57 10-step PSet build / zero-fill and CRC of 3122 bytes (goal <= 3)");
    reporter.printRatio("BM_ExtractV57TenSteps", "BM_FloorZeroFillAndCrc",
                        "V57 PSet extract / zero-fill and CRC of 3122 bytes (goal <= 3)");
    benchmark::Shutdown();
    return 0;
}
