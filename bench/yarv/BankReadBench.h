#pragma once

// The 2048-byte read of a tool's configuration memory that the bank-read benchmarks
// time (bank selection and 128-byte reads, as the application reads it), and its run
// through the stack over the tests' transport against ovik-dock-sim paced at 57600 baud.
#include "SimulatedDock.h"
#include "StackHarness.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <vector>

namespace yarvtest
{

struct BankReadFigures
{
    double measuredSeconds = 0;
    // 10 bits a byte at 57600 baud, for the bytes exchanged.
    double wireSeconds = 0;
    // Of this process (the stack and the transport), the simulator aside.
    double processorSeconds = 0;
};

inline double processorNow()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The read; false when a request failed.
inline bool readConfiguration(YarvStackSpecificationPkg::IYarvSession& session, std::vector<uint8_t>& bytes)
{
    for (uint32_t at = 0; at < 2048; at += 128)
    {
        if (session.selectBank(configuration + at, 1, 0) != 0 ||
            session.readBank(128, bytes.data() + at, 0) != 0)
        {
            return false;
        }
    }
    return true;
}

// Times the read once per iteration over the session; `bytes` counts what crossed the line.
template <class ByteCount>
void measureBankRead(benchmark::State& state, YarvStackSpecificationPkg::IYarvSession& session,
                     ByteCount bytes, BankReadFigures& figures)
{
    std::vector<uint8_t> memory(2048);
    size_t exchanged = 0;
    double elapsed = 0;
    double processor = 0;
    for (auto _ : state)
    {
        const size_t before = bytes();
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = processorNow();
        if (!readConfiguration(session, memory))
        {
            state.SkipWithError("bank read failed");
            break;
        }
        processor += processorNow() - processorStart;
        elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        exchanged += bytes() - before;
        benchmark::DoNotOptimize(memory.data());
    }
    const double iterations = static_cast<double>(state.iterations());
    if (iterations > 0 && exchanged > 0)
    {
        figures.measuredSeconds = elapsed / iterations;
        figures.wireSeconds = static_cast<double>(exchanged) * 10.0 / 57600.0 / iterations;
        figures.processorSeconds = processor / iterations;
        state.counters["wire_ms"] = figures.wireSeconds * 1000.0;
        state.counters["processor_ms"] = figures.processorSeconds * 1000.0;
    }
}

// The read through the stack over the tests' transport (a plain reader thread on the
// pseudo-terminal that hands every byte to the link layer as it arrives).
inline void benchBankReadOverTestsTransport(benchmark::State& state, const char* simulator,
                                            BankReadFigures& figures)
{
    StackHarness harness(14, 2500, 300);
    SimulatedDock dock(simulator, {"--pace", "--device-type", "8001"});
    PtyTransport transport(dock.path);
    transport.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8001));
    YarvStackSpecificationPkg::IYarvSession* session = harness.manager.waitSession();
    if (session == nullptr || !harness.log.waitFor("Status subscription failure."))
    {
        state.SkipWithError("no session with the simulator");
        return;
    }
    measureBankRead(
        state, *session, [&transport] { return transport.bytesWritten() + transport.bytesRead(); }, figures);
    harness.stack->deleteAllConnection();
    harness.log.waitFor("LinkLayerEth is in Terminate state.");
    transport.detach();
}

// "label / wire time of its bytes: ratio (measured against wire)".
inline void printAgainstWire(const char* label, const BankReadFigures& figures)
{
    if (figures.wireSeconds > 0)
    {
        std::printf("%s / wire time of its bytes: %.2f (%.1f ms against %.1f ms)\n", label,
                    figures.measuredSeconds / figures.wireSeconds, figures.measuredSeconds * 1000.0,
                    figures.wireSeconds * 1000.0);
    }
}

} // namespace yarvtest
