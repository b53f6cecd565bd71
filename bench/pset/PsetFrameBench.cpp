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
#include "PsetV57Reference.h"
#include "RatioReporter.h"
#include "UniqueIdentifier.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

using namespace psetframetest;

namespace
{
// The largest V57 frame: ten tightening steps of five motor phases, each with
// every additional monitoring the frame writes, for a pulse tool whose gear ratio,
// calibration and torque coefficient are none of them 1 and differ from each other, so
// that a conversion that leaves one out, or takes one for another, changes the frame.
struct WorstCase
{
    FrameInputs in;
    WorstCase()
    {
        in.tool = makeTool(true);
        in.tool.getItsToolCharacteristics()->setRGearRatio(1.5);
        in.tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(0.5);
        in.tool.setTorqueCoefficient(1.25);
        in.tool.getItsTorqueConfiguration()->setRTorqueCurrentFactor(0.75);
        in.bundle.getItsCalibrationFactorsParameters()->setRTorqueCoefficient(1.75);
        // The number, description and identifier the stored record gives back: a number with
        // a high byte, a description that fills the field's 30 bytes, identifier bytes none
        // of them 0 and each unlike its neighbours.
        in.program.setIPsetId(0x0A3C);
        in.program.setSDescription("Worst case: ten steps, all 30!");
        in.program.setSPsetGUID("0123456789ABCDEF98112233F7EEDDC5");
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

// The first 76 bytes of the tool's stored record of the program, as the tool
// answers them: description at 28, number (little-endian) at 58, identifier at 60.
RhpBinary storedRecord(const SpindlePrgForBT& program)
{
    unsigned char record[76] = {};
    const std::string text = program.getSDescription().substr(0, 30);
    std::memcpy(record + 28, text.data(), text.size());
    const auto number = static_cast<std::uint16_t>(program.getIPsetId());
    record[58] = static_cast<unsigned char>(number);
    record[59] = static_cast<unsigned char>(number >> 8);
    UniqueIdentifier id;
    id.setFromUUIDString(program.getSPsetGUID());
    const std::uint32_t parts[4] = {id.getGuidPart1(), id.getGuidPart2(), id.getGuidPart3(),
                                    id.getGuidPart4()};
    for (int p = 0; p < 4; ++p)
    {
        for (int b = 0; b < 4; ++b)
        {
            record[60 + 4 * p + b] = static_cast<unsigned char>(parts[p] >> (8 * b));
        }
    }
    RhpBinary out;
    out.append(record, sizeof record);
    return out;
}

// Whether infos holds the number, description and identifier of the program.
bool readsBack(PSetBTInfos& infos, const SpindlePrgForBT& program)
{
    UniqueIdentifier expected;
    expected.setFromUUIDString(program.getSPsetGUID());
    const UniqueIdentifier* read = infos.getItsUniqueIdentifier();
    return !expected.isNull() && infos.getUiPSetId() == static_cast<std::uint32_t>(program.getIPsetId()) &&
           infos.getSDescription() == program.getSDescription() &&
           read->getGuidPart1() == expected.getGuidPart1() &&
           read->getGuidPart2() == expected.getGuidPart2() &&
           read->getGuidPart3() == expected.getGuidPart3() && read->getGuidPart4() == expected.getGuidPart4();
}

// The floor of reading the record: copying its bytes and checksumming them.
void BM_FloorCopyAndCrc(benchmark::State& state)
{
    WorstCase w;
    const RhpBinary record = storedRecord(w.in.program);
    unsigned char block[76];
    for (auto _ : state)
    {
        std::memcpy(block, record.getData(), sizeof block);
        benchmark::DoNotOptimize(block);
        const std::uint16_t crc = Crc16CCITTQzur::computeCRC(0, block, sizeof block);
        benchmark::DoNotOptimize(crc);
    }
}
BENCHMARK(BM_FloorCopyAndCrc);

// Where the built frame differs from the one the layout tables give for the program,
// written field by field apart from the frame's code; empty when it does not.
std::string differenceFromReference(const RhpBinary& frame, WorstCase& w)
{
    if (!bitwisekermit::givesCheckValue())
    {
        return "the reference's CRC-16/KERMIT does not give its check value 0x2189 for \"123456789\"";
    }
    psetv57reference::Reference expected;
    expected.build(w.in.program, w.in.bundle, w.in.runReverse, w.in.tool);
    if (frame.getSize() != expected.bytes.size())
    {
        return "the frame has " + std::to_string(frame.getSize()) + " bytes, not " +
               std::to_string(expected.bytes.size());
    }
    for (unsigned int i = 0; i < frame.getSize(); ++i)
    {
        if (frame.getData()[i] != expected.bytes[i])
        {
            char text[160];
            // The header, the ten steps of 299 bytes from 104, and the tail after them.
            const unsigned int tail = 104 + 10 * 299;
            const bool bStep = i >= 104 && i < tail;
            const char* part = bStep ? "step" : i < 104 ? "header" : "tail";
            const unsigned int offset = bStep ? (i - 104) % 299 : i < 104 ? i : i - tail;
            std::snprintf(text, sizeof text, "byte %u (%s %u, offset %u) is %u, the program gives %u", i,
                          part, bStep ? (i - 104) / 299 + 1 : 0, offset, frame.getData()[i],
                          expected.bytes[i]);
            return text;
        }
    }
    return std::string();
}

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
        {
            state.SkipWithError("the worst-case frame did not build");
            break;
        }
        benchmark::DoNotOptimize(out.getData());
    }
    // A figure is only one of a frame that holds every step of the program given.
    if (!state.error_occurred())
    {
        const std::string difference = differenceFromReference(out, w);
        if (!difference.empty())
        {
            state.SkipWithError(("the worst-case frame does not hold the program: " + difference).c_str());
        }
    }
}
BENCHMARK(BM_BuildV57TenSteps);

// The stored record of the worst-case program read back as the session reads it.
void BM_ExtractV57StoredRecord(benchmark::State& state)
{
    WorstCase w;
    BTFramePsetV57 frame;
    const RhpBinary record = storedRecord(w.in.program);
    // A failing or foreign path must not show as a figure.
    {
        PSetBTInfos fresh;
        if (frame.extract(record, &fresh) != 0 || !readsBack(fresh, w.in.program))
        {
            state.SkipWithError("the stored record did not read back");
            return;
        }
    }
    PSetBTInfos infos;
    for (auto _ : state)
    {
        if (frame.extract(record, &infos) != 0)
        {
            state.SkipWithError("the extract of the stored record failed");
            break;
        }
        benchmark::ClobberMemory();
    }
    if (!readsBack(infos, w.in.program))
    {
        state.SkipWithError("the stored record did not read back");
    }
}
BENCHMARK(BM_ExtractV57StoredRecord);
} // namespace

int main(int argc, char** argv)
{
    // The program's step limit has no controller service here and says so at
    // every build: keep the log out of the measure.
    Loggable::setLogLevel(Loggable::ERROR - 1);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("BM_BuildV57TenSteps", "BM_FloorZeroFillAndCrc",
                         "V57 10-step PSet build / zero-fill and CRC of 3122 bytes");
    reporter.printRatios("BM_ExtractV57StoredRecord", "BM_FloorCopyAndCrc",
                         "V57 PSet stored-record extract / copy and CRC of its 76 bytes");
    benchmark::Shutdown();
    return reporter.exitStatus();
}
