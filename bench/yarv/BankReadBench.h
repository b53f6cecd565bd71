#pragma once

// The 2048-byte read of a tool's configuration memory that the bank-read benchmarks
// time (bank selection and 128-byte reads, as the application reads it), and its run
// through the stack over the tests' transport against ovik-dock-sim paced at 57600 baud.
#include "SimulatedDock.h"
#include "StackHarness.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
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

// The configuration block's bytes in the simulator's memory file at `path` (its "[bank 1]"
// lines "ADDRESS: XX XX ..."); empty when the file does not hold all 2048 of them.
inline std::vector<uint8_t> configurationInMemoryFile(const std::string& path)
{
    std::vector<uint8_t> block(2048);
    std::vector<bool> seen(2048, false);
    std::ifstream in(path);
    bool inBank = false;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line[0] == '[')
        {
            inBank = line == "[bank 1]";
            continue;
        }
        const size_t colon = line.find(':');
        if (!inBank || colon == std::string::npos)
        {
            continue;
        }
        uint32_t address = static_cast<uint32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
        std::istringstream bytes(line.substr(colon + 1));
        for (std::string byte; bytes >> byte; ++address)
        {
            if (address >= configuration && address < configuration + 2048)
            {
                block[address - configuration] = static_cast<uint8_t>(std::stoul(byte, nullptr, 16));
                seen[address - configuration] = true;
            }
        }
    }
    for (bool b : seen)
    {
        if (!b)
        {
            return {};
        }
    }
    return block;
}

// Writes the memory file the simulator starts from at `path`, its configuration block
// filled with bytes that differ from one 128-byte read to the next and within each (none
// left at 0), and gives the block as the file holds it; empty on failure.
inline std::vector<uint8_t> writePatternedConfiguration(const std::string& simulator, const std::string& path)
{
    {
        SimulatedDock first(simulator, {"--memory", path});
        if (first.path.empty())
        {
            return {};
        }
    }
    std::ifstream in(path);
    std::string memory;
    bool inBank = false;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line[0] == '[')
        {
            inBank = line == "[bank 1]";
        }
        else if (inBank && line.find(':') != std::string::npos)
        {
            const uint32_t address =
                static_cast<uint32_t>(std::stoul(line.substr(0, line.find(':')), nullptr, 16));
            if (address >= configuration && address < configuration + 2048)
            {
                continue;
            }
        }
        memory += line + "\n";
        if (line == "[bank 1]")
        {
            for (uint32_t at = 0; at < 2048; at += 16)
            {
                char text[16];
                std::snprintf(text, sizeof text, "%08X:", configuration + at);
                memory += text;
                for (uint32_t i = at; i < at + 16; ++i)
                {
                    std::snprintf(text, sizeof text, " %02X",
                                  static_cast<unsigned>((i * 37 + (i >> 7) * 11 + 1) % 255 + 1));
                    memory += text;
                }
                memory += "\n";
            }
        }
    }
    in.close();
    std::ofstream(path) << memory;
    return configurationInMemoryFile(path);
}

// Where `read` differs from the simulator's block `expected`; empty when it holds it.
inline std::string differenceFromMemory(const std::vector<uint8_t>& read,
                                        const std::vector<uint8_t>& expected)
{
    if (read.size() != expected.size())
    {
        return std::to_string(read.size()) + " bytes read, the memory holds " +
               std::to_string(expected.size());
    }
    for (size_t i = 0; i < read.size(); ++i)
    {
        if (read[i] != expected[i])
        {
            char text[120];
            std::snprintf(text, sizeof text,
                          "byte %zu of the block (read %zu) is %02X, the memory holds %02X", i, i / 128 + 1,
                          read[i], expected[i]);
            return text;
        }
    }
    return std::string();
}

// Times the read once per iteration over the session; `bytes` counts what crossed the line.
// With `expected` given, the bytes of every read are compared with it after the timed loop.
template <class ByteCount>
void measureBankRead(benchmark::State& state, YarvStackSpecificationPkg::IYarvSession& session,
                     ByteCount bytes, BankReadFigures& figures,
                     const std::vector<uint8_t>* expected = nullptr)
{
    std::vector<std::vector<uint8_t>> reads;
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
        if (expected != nullptr)
        {
            reads.push_back(memory);
            // Each read fills the whole block again: a byte it skips must not show the last one's.
            std::fill(memory.begin(), memory.end(), 0);
        }
    }
    for (size_t i = 0; expected != nullptr && !state.error_occurred() && i < reads.size(); ++i)
    {
        const std::string difference = differenceFromMemory(reads[i], *expected);
        if (!difference.empty())
        {
            state.SkipWithError(
                ("read " + std::to_string(i + 1) + " is not the simulator's memory: " + difference).c_str());
            return;
        }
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
    // Removed once the simulator, made after it, has ended.
    struct Scratch
    {
        char folder[32] = "/tmp/ovik-bench-bank-XXXXXX";
        bool made = mkdtemp(folder) != nullptr;
        std::string memory = std::string(folder) + "/tool-memory.txt";
        ~Scratch()
        {
            unlink(memory.c_str());
            rmdir(folder);
        }
    } scratch;
    if (!scratch.made)
    {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string& memoryFile = scratch.memory;
    const std::vector<uint8_t> expected = writePatternedConfiguration(simulator, memoryFile);
    if (expected.empty())
    {
        state.SkipWithError("no memory file for the simulator");
        return;
    }
    StackHarness harness(14, 2500, 300);
    SimulatedDock dock(simulator, {"--pace", "--device-type", "8001", "--memory", memoryFile});
    PtyTransport transport(dock.path);
    transport.attach(harness.stack->registerEthOverRs232Connection(&transport, 0, 0x8001));
    YarvStackSpecificationPkg::IYarvSession* session = harness.manager.waitSession();
    if (session == nullptr || !harness.log.waitFor("Status subscription failure."))
    {
        state.SkipWithError("no session with the simulator");
        return;
    }
    measureBankRead(
        state, *session, [&transport] { return transport.bytesWritten() + transport.bytesRead(); }, figures,
        &expected);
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
