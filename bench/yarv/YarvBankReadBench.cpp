// A 2048-byte read of a tool's configuration memory through the whole stack (bank
// selection and 128-byte reads, as the application reads it) against ovik-dock-sim
// paced at 57600 baud. The baseline is the wire time of the bytes exchanged in the
// same run (10 bits a byte at 57600 baud); their ratio is printed at the end.
#include "../ErrorTrackingReporter.h"
#include "BankReadBench.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace yarvtest;

namespace
{

BankReadFigures figures;

void BM_BankRead2048(benchmark::State& state)
{
    benchBankReadOverTestsTransport(state, OVIK_DOCK_SIM, figures);
}
BENCHMARK(BM_BankRead2048)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ErrorTrackingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printAgainstWire("2048-byte bank read", figures);
    benchmark::Shutdown();
    return reporter.exitStatus();
}
