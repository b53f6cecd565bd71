// 100 stored results and their 100 curves (written by the simulator's generator) read
// by the tool session through the whole stack from ovik-dock-sim paced at 57600 baud: each result selected by
// index, each curve read from the head of its store and acknowledged so that the next one comes first. The
// baseline is the wire time of the bytes exchanged in the same run (10 bits a byte at
// 57600 baud); their ratio is printed at the end.
#include "../ErrorTrackingReporter.h"
#include "ActionResult.h"
#include "BatteryToolManagerYarvSession.h"
#include "Curve.h"
#include "Result.h"
#include "SessionTestDevices.h"
#include "SimulatedDock.h"
#include "StackHarness.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <unistd.h>

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;
using namespace yarvtest;

namespace
{

constexpr int kRecords = 100;
double measuredSeconds = 0;
double wireSeconds = 0;

// The simulator's memory with its default references, then the stores that the
// generator beside the simulator writes.
bool writeMemory(const std::string& path)
{
    if (!writeMemoryWithReferences(OVIK_DOCK_SIM, path, ""))
        return false;
    const std::string command = "python3 " OVIK_STORED_DATA_GENERATOR " --results " +
                                std::to_string(kRecords) + " --curves-ok " + std::to_string(kRecords) +
                                " >> " + path + " 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// Reads every result, then every curve with its acknowledgement; false at the first failure.
bool readAll(BatteryToolManagerYarvSession& session)
{
    for (int i = 0; i < kRecords; ++i)
    {
        Result result;
        int corrupted = 0;
        if (session.readNANDResult(result, corrupted, uint16_t(i)) != 0 ||
            result.getUiIdRes() != uint32_t(i + 1))
            return false;
        benchmark::DoNotOptimize(result);
    }
    for (int i = 0; i < kRecords; ++i)
    {
        Curve curve;
        if (session.readCurve(true, curve, 0) != 0 ||
            curve.getCurveGUID().getGuidPart1() != 0xC0000000u + (i + 1) * 16)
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
        state.SkipWithError("no memory file for the simulator (python3 runs its generator)");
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
    size_t exchanged = 0;
    double elapsed = 0;
    for (auto _ : state)
    {
        const size_t before = transport.bytesWritten() + transport.bytesRead();
        const auto start = std::chrono::steady_clock::now();
        if (!readAll(*session))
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
