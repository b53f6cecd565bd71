// A 2048-byte read of a tool's configuration memory through the whole stack (bank
// selection and 128-byte reads, as the application reads it) against ovik-dock-sim
// paced at 57600 baud. The baseline is the wire time of the bytes exchanged in the
// same run (10 bits a byte at 57600 baud); their ratio is printed at the end.
#include "SimulatedDock.h"
#include "StackHarness.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace yarvtest;

namespace
{

constexpr uint32_t configuration = 0x10000000;
double measuredSeconds = 0;
double wireSeconds = 0;

void BM_BankRead2048(benchmark::State& state)
{
    StackHarness harness(14, 2500, 300);
    SimulatedDock dock(OVIK_DOCK_SIM, {"--pace", "--device-type", "8001"});
    PtyTransport transport(dock.path);
    transport.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8001));
    YarvStackSpecificationPkg::IYarvSession* session = harness.manager.waitSession();
    if (session == nullptr || !harness.log.waitFor("Status subscription failure."))
    {
        state.SkipWithError("no session with the simulator");
        return;
    }
    std::vector<uint8_t> bytes(2048);
    size_t exchanged = 0;
    double elapsed = 0;
    for (auto _ : state)
    {
        const size_t before = transport.bytesWritten() + transport.bytesRead();
        const auto start = std::chrono::steady_clock::now();
        for (uint32_t at = 0; at < 2048; at += 128)
        {
            if (session->selectBank(configuration + at, 1, 0) != 0 ||
                session->readBank(128, bytes.data() + at, 0) != 0)
            {
                state.SkipWithError("bank read failed");
                break;
            }
        }
        elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        exchanged += transport.bytesWritten() + transport.bytesRead() - before;
        benchmark::DoNotOptimize(bytes.data());
    }
    const double iterations = static_cast<double>(state.iterations());
    if (iterations > 0)
    {
        measuredSeconds = elapsed / iterations;
        wireSeconds = static_cast<double>(exchanged) * 10.0 / 57600.0 / iterations;
        state.counters["wire_ms"] = wireSeconds * 1000.0;
    }
    harness.stack->deleteAllConnection();
    harness.log.waitFor("LinkLayerEth is in Terminate state.");
    transport.detach();
}
BENCHMARK(BM_BankRead2048)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (wireSeconds > 0)
    {
        std::printf("2048-byte bank read / wire time of its bytes: %.2f (%.1f ms against %.1f ms)\n",
                    measuredSeconds / wireSeconds, measuredSeconds * 1000.0, wireSeconds * 1000.0);
    }
    benchmark::Shutdown();
    return 0;
}
