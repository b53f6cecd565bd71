// 100 stored results and their 100 curves (written by the simulator's generator) read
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

// The stored items of `kind` in the memory file, by index ("KK N: XX XX ..." lines of its
// [stored] section).
std::map<int, std::vector<uint8_t>> storedItems(const std::string& path, int kind)
{
    std::map<int, std::vector<uint8_t>> items;
    for (const std::string& line : memorySection(path, "[stored]"))
    {
        std::istringstream fields(line);
        std::string kindText, indexText;
        if (!(fields >> kindText >> indexText) || std::stoi(kindText, nullptr, 16) != kind)
            continue;
        std::vector<uint8_t>& bytes = items[std::stoi(indexText)];
        for (std::string byte; fields >> byte;)
            bytes.push_back(static_cast<uint8_t>(std::stoul(byte, nullptr, 16)));
    }
    return items;
}

RhpBinary binaryOf(const std::vector<uint8_t>& bytes)
{
    RhpBinary binary;
    binary.append(bytes.data(), static_cast<unsigned>(bytes.size()));
    return binary;
}

using StoredItems = std::map<int, std::vector<uint8_t>>;

// Where the results and curves read differ from those the stored bytes give (read from the
// memory file before the simulator took its stores), extracted straight from them with
// the session's own tool parameters, tool number and identifiers; empty when every one is
// the same.
std::string differenceFromStored(const StoredItems& storedResults, const StoredItems& storedCurves,
                                 BatteryToolManagerYarvSession& session, int toolId,
                                 std::vector<Result>& results, std::vector<Curve>& curves)
{
    if (storedResults.size() != static_cast<size_t>(kRecords) ||
        storedCurves.size() != static_cast<size_t>(kRecords))
        return "the memory file holds " + std::to_string(storedResults.size()) + " results and " +
               std::to_string(storedCurves.size()) + " curves";
    BatteryToolAPIAdapter adapter(BT_API_V57);
    for (int i = 0; i < kRecords; ++i)
    {
        ToolParameters tool = session.getItsToolParameters();
        Result expected;
        int corrupted = 0;
        if (adapter.extractFrameResult(&expected, binaryOf(storedResults.at(i)), &tool,
                                       static_cast<unsigned>(session.getMToolNumber()),
                                       static_cast<unsigned>(session.getMToolId()), &corrupted) != 0)
            return "stored result " + std::to_string(i) + " does not extract";
        expected.updateResultFromToolParam(session.getMToolId(), tool);
        Result& read = results[static_cast<size_t>(i)];
        // The generator numbers its results from 1, each with identifier words from
        // 0x10000000 + 16 x its number and an additional number 1000 above it.
        const uint32_t number = static_cast<uint32_t>(i + 1);
        if (read.getUiIdRes() != number || read.getUiAdditionalId() != number + 1000 ||
            read.getItsUid()->getGuidPart1() != 0x10000000u + number * 16 ||
            read.getItsUid()->getGuidPart4() != 0x10000000u + number * 16 + 3)
            return "result " + std::to_string(i) + " read is number " + std::to_string(read.getUiIdRes()) +
                   ", not the generator's " + std::to_string(number);
        if (!(read == expected) || read.getUiAdditionalId() != expected.getUiAdditionalId())
        {
            const auto shown = [](const Result& r)
            {
                return "number " + std::to_string(r.getUiIdRes()) + ", unit " +
                       std::to_string(r.getUiIdTightStation()) + ", assembly process " +
                       std::to_string(r.getUiIdAP()) + ", batch count " +
                       std::to_string(r.getUiBatchCount()) + " of " + std::to_string(r.getUiBatchSize());
            };
            return "result " + std::to_string(i) + " read (" + shown(read) + ") is not the one stored (" +
                   shown(expected) + ")";
        }
    }
    for (int i = 0; i < kRecords; ++i)
    {
        ToolParameters tool = session.getItsToolParameters();
        Curve expected;
        if (adapter.extractFrameCurve(&expected, binaryOf(storedCurves.at(i)), &tool,
                                      session.getMToolNumber(), static_cast<unsigned>(toolId)) != 0)
            return "stored curve " + std::to_string(i) + " does not extract";
        Curve& read = curves[static_cast<size_t>(i)];
        // Curves come oldest first: the i-th read is the generator's curve i + 1.
        if (read.getCurveGUID().getGuidPart1() != 0xC0000000u + static_cast<uint32_t>(i + 1) * 16)
            return "curve " + std::to_string(i) + " read is not the generator's curve " +
                   std::to_string(i + 1);
        if (!(read == expected))
            return "curve " + std::to_string(i) + " read (" + std::to_string(read.getUiCurvePointCount()) +
                   " points, first torque " + std::to_string(read.getTorqueAt(0)) +
                   ") is not the one stored (" + std::to_string(expected.getUiCurvePointCount()) +
                   " points, first torque " + std::to_string(expected.getTorqueAt(0)) + ")";
    }
    return std::string();
}

// Reads every result, then every curve with its acknowledgement, into `results` and
// `curves`; false at the first failure.
bool readAll(BatteryToolManagerYarvSession& session, std::vector<Result>& results, std::vector<Curve>& curves)
{
    for (int i = 0; i < kRecords; ++i)
    {
        Result& result = results[static_cast<size_t>(i)];
        int corrupted = 0;
        if (session.readNANDResult(result, corrupted, uint16_t(i)) != 0)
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
        state.SkipWithError("no memory file for the simulator (python3 runs its generator)");
        return;
    }
    // The reads take the stores from the file: what the tool holds is read before.
    const StoredItems storedResults = storedItems(memory, 0x52);
    const StoredItems storedCurves = storedItems(memory, 0x43);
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
        const std::string difference = differenceFromStored(storedResults, storedCurves, *session,
                                                            callback.getToolId(), results, curves);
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
