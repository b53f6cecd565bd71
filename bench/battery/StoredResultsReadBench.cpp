// 100 stored results and their 100 curves (built by hand, every field a value of its own) read
// by the tool session through the whole stack from ovik-dock-sim paced at 57600 baud: each result selected by
// index, each curve read from the head of its store and acknowledged so that the next one comes first. The
// baseline is the wire time of the bytes exchanged in the same run (10 bits a byte at
// 57600 baud); their ratio is printed at the end.
#include "../ErrorTrackingReporter.h"
#include "ActionResult.h"
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "Curve.h"
#include "Result.h"
#include "ResultFrames.h"
#include "SessionTestDevices.h"
#include "SimulatedDock.h"
#include "StackHarness.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;
using namespace yarvtest;

namespace
{

constexpr int kRecords = 100;
double measuredSeconds = 0;
double wireSeconds = 0;

// The stored results and curves the tool holds, built by hand: result i is a V57 tightening
// result of one to three steps (so that the reference step is the last of several) and one
// tight code numbered i, its LED word alternating between 0x5 and 0xA so that each LED is
// read beside one of the other state; curve i is a V56 curve of eight points numbered i + 1,
// its global report set on every other curve, its speeds of both signs.
resultframes::ResultSpec storedResult(int i)
{
    resultframes::ResultSpec spec;
    spec.number = static_cast<std::uint32_t>(i);
    spec.leds = i % 2 == 0 ? 0x5 : 0xA;
    spec.steps = 1 + static_cast<unsigned>(i) % 3;
    spec.codes = 1;
    return spec;
}
// The index result i is stored under: spread over the 16 bits of the index, each but the
// first with a high byte and a low byte alone that is no stored result's index, the last
// one 0xFFFF.
std::uint16_t resultIndex(int i)
{
    return i == kRecords - 1 ? std::uint16_t(0xFFFF) : static_cast<std::uint16_t>(661 * i);
}
resultframes::CurveSpec storedCurve(int i)
{
    resultframes::CurveSpec spec;
    spec.number = static_cast<std::uint32_t>(i + 1);
    spec.points = 8;
    spec.globalReport = i % 2 == 1;
    return spec;
}

// A [stored] line of the simulator's memory file: "KK N: XX XX ...".
std::string storedLine(int kind, int index, const std::vector<std::uint8_t>& bytes)
{
    std::string line;
    char text[16];
    std::snprintf(text, sizeof text, "%02X %d:", kind, index);
    line = text;
    for (std::uint8_t byte : bytes)
    {
        std::snprintf(text, sizeof text, " %02X", byte);
        line += text;
    }
    return line;
}

// The simulator's memory with its default references, then the stores the bench built.
bool writeMemory(const std::string& path)
{
    if (!writeMemoryWithReferences(OVIK_DOCK_SIM, path, ""))
        return false;
    std::ofstream out(path, std::ios::app);
    out << "[stored]\n";
    for (int i = 0; i < kRecords; ++i)
        out << storedLine(0x52, resultIndex(i), resultframes::resultFrame(storedResult(i))) << "\n";
    for (int i = 0; i < kRecords; ++i)
        out << storedLine(0x43, i, resultframes::curveFrame(storedCurve(i))) << "\n";
    return static_cast<bool>(out.flush());
}

// Where the results and curves read differ from those the bench stored, field by field,
// converted by hand for the session's tool (the battery tool the bench made it, its tool
// number and identifier); empty when every one is the one stored, curves oldest first.
std::string differenceFromStored(BatteryToolManagerYarvSession& session, int toolId,
                                 std::vector<Result>& results, std::vector<Curve>& curves)
{
    resultframes::ToolUnits units;
    units.tightUnit = static_cast<unsigned>(session.getMToolNumber());
    units.spindle = static_cast<unsigned>(session.getMToolId());
    for (int i = 0; i < kRecords; ++i)
    {
        const std::string difference =
            resultframes::differenceFromResult(results[static_cast<size_t>(i)], storedResult(i), units);
        if (!difference.empty())
            return "result " + std::to_string(i) + ": " + difference;
    }
    units.spindle = static_cast<unsigned>(toolId);
    for (int i = 0; i < kRecords; ++i)
    {
        const std::string difference =
            resultframes::differenceFromCurve(curves[static_cast<size_t>(i)], storedCurve(i), units);
        if (!difference.empty())
            return "curve " + std::to_string(i) + ": " + difference;
    }
    return std::string();
}

// Reads every result by its index, then every curve with its acknowledgement, into `results` and
// `curves`; false at the first failure.
bool readAll(BatteryToolManagerYarvSession& session, std::vector<Result>& results, std::vector<Curve>& curves)
{
    for (int i = 0; i < kRecords; ++i)
    {
        Result& result = results[static_cast<size_t>(i)];
        int corrupted = 0;
        // Every stored result is sound: one said corrupted is a failed read.
        if (session.readNANDResult(result, corrupted, resultIndex(i)) != 0 || corrupted != 0)
            return false;
        benchmark::DoNotOptimize(result);
    }
    for (int i = 0; i < kRecords; ++i)
    {
        Curve& curve = curves[static_cast<size_t>(i)];
        if (session.readCurve(true, curve, 0) != 0)
            return false;
        benchmark::DoNotOptimize(curve);
        // Curves are numbered from the newest: the oldest is the count left.
        if (session.sendAccessStoredData(0x43, 0) != 0 || session.setCurveAckByIndex(kRecords - i) != 0 ||
            session.sendAccessStoredData(0, 0) != 0)
            return false;
    }
    return true;
}

void BM_StoredResultsAndCurves100(benchmark::State& state)
{
    char folder[] = "/tmp/ovik-bench-battery-XXXXXX";
    if (mkdtemp(folder) == nullptr)
    {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string memory = std::string(folder) + "/tool-memory.txt";
    if (!writeMemory(memory))
    {
        state.SkipWithError("no memory file for the simulator");
        return;
    }
    Loggable::setLogLevel(0);
    StackHarness harness(14, 2500, 300);
    const std::string simulatorLog = std::string(folder) + "/tool.log";
    SimulatedDock dock(OVIK_DOCK_SIM,
                       {"--pace", "--memory", memory, "--device-type", "8001", "--log", simulatorLog});
    PtyTransport transport(dock.path);
    transport.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8001));
    YarvStackSpecificationPkg::IYarvSession* device = harness.manager.waitSession();
    if (device == nullptr)
    {
        state.SkipWithError("no session with the simulator");
        return;
    }
    sessiontest::RecordingLogger logger;
    sessiontest::NumberedCallback callback{4, 2};
    std::unique_ptr<BatteryToolManagerYarvSession> session(new BatteryToolManagerYarvSession(
        &harness.log, &logger, &callback, device, 1300, OVIK_REFERENCE_TABLES "/", 0));
    session->updateAlpRefXMLFile(57);
    session->init();
    session->instanciateBatteryToolAPIAdapter(57);
    // The tool as its identification would give it: a battery tool of gear ratio 10 and
    // maximum torque 50 N.m, in whose units the stored frames are converted by hand.
    resultframes::makeTool(session->getItsToolParameters(), resultframes::ToolUnits());
    size_t exchanged = 0;
    double elapsed = 0;
    std::vector<Result> results(kRecords);
    std::vector<Curve> curves(kRecords);
    for (auto _ : state)
    {
        const size_t before = transport.bytesWritten() + transport.bytesRead();
        const auto start = std::chrono::steady_clock::now();
        if (!readAll(*session, results, curves))
        {
            state.SkipWithError("a stored read failed");
            break;
        }
        elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        exchanged += transport.bytesWritten() + transport.bytesRead() - before;
    }
    const double iterations = static_cast<double>(state.iterations());
    if (iterations > 0 && exchanged > 0)
    {
        measuredSeconds = elapsed / iterations;
        wireSeconds = static_cast<double>(exchanged) * 10.0 / 57600.0 / iterations;
        state.counters["wire_ms"] = wireSeconds * 1000.0;
    }
    if (!state.error_occurred())
    {
        const std::string difference = differenceFromStored(*session, callback.getToolId(), results, curves);
        if (!difference.empty())
        {
            state.SkipWithError(("the reads are not what the tool stored: " + difference).c_str());
            measuredSeconds = 0;
            wireSeconds = 0;
        }
    }
    session.reset();
    harness.stack->deleteAllConnection();
    harness.log.waitFor("LinkLayerEth is in Terminate state.");
    transport.detach();
    unlink(memory.c_str());
    unlink(simulatorLog.c_str());
    rmdir(folder);
}
// The stores are taken by the reads: one pass per run.
BENCHMARK(BM_StoredResultsAndCurves100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ErrorTrackingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (wireSeconds > 0)
    {
        std::printf(
            "100 stored results and curves / wire time of their bytes: %.2f (%.1f ms against %.1f ms)\n",
            measuredSeconds / wireSeconds, measuredSeconds * 1000.0, wireSeconds * 1000.0);
    }
    benchmark::Shutdown();
    return reporter.exitStatus();
}
