#pragma once

#include "SimHarness.h"

#include <chrono>
#include <string>
#include <thread>

// The PC's road to the radio module, in the raw frames a Wi-Fi job writes: the
// module-information request, the boot-loader start, then the command-mode
// sequence with its guard times. The frames are typed byte by byte.
namespace RadioRoad
{
constexpr int kGuardMs = 60;

const Bytes kModuleInformation{0xFF, 0xFF, 0x33, 0x02, 0x03, 0x11, 0x01, 0x06, 0x1C, 0xC7, 0x00,
                               0x00, 0x01, 0x00, 0x00, 0x00, 0xAC, 0x2A, 0xFF, 0xFF, 0xFF};
const Bytes kBootLoaderStart{0xFF, 0xFF, 0x33, 0x02, 0x09, 0x11, 0x00, 0x04, 0x08,
                             0x00, 0x00, 0x00, 0xA3, 0xDF, 0xFF, 0xFF, 0xFF};
const Bytes kCommunicationInformation{0xFF, 0xFF, 0x2D, 0x02, 0x02, 0xC0, 0xD8, 0x44, 0xFF, 0xFF, 0xFF};
const Bytes kRestart{0xFF, 0xFF, 0x2D, 0x02, 0x04, 0xF0, 0x8B, 0x21, 0xFF, 0xFF, 0xFF};

inline std::string text(const Bytes& b)
{
    return std::string(b.begin(), b.end());
}

inline void quiet(int guards = 2)
{
    // The module asks for silence on the line around its escape sequence.
    std::this_thread::sleep_for(std::chrono::milliseconds(kGuardMs * guards));
}

// Starts a simulator whose tool carries `module`, with short guard and restart times.
inline bool start(SimHarness& sim, const std::string& module, std::vector<std::string> more = {})
{
    std::vector<std::string> args{"--radio",      module, "--guard-ms", std::to_string(kGuardMs),
                                  "--restart-ms", "20"};
    args.insert(args.end(), more.begin(), more.end());
    return sim.start(args);
}

// Module information, boot-loader start and its banner; true when all came as expected.
inline bool toBootLoader(SimHarness& sim)
{
    sim.send(kModuleInformation);
    if (sim.readBytes(21).size() != 21)
    {
        return false;
    }
    sim.send(kBootLoaderStart);
    return text(sim.readBytes(21)) == "\r\nBoot-Loader Start\r\n";
}

// The escape sequence with its guard times; the module's answer.
inline std::string commandMode(SimHarness& sim, const std::string& sequence)
{
    quiet();
    sim.send(Bytes(sequence.begin(), sequence.end()));
    return text(sim.readUntil("\r\nOK\r\n"));
}

// One AT line and its answer, up to its final line.
inline std::string at(SimHarness& sim, const std::string& line)
{
    sim.send(Bytes(line.begin(), line.end()));
    const Bytes answer = sim.readUntil("\r\n", SimHarness::kWait);
    std::string all = text(answer);
    while (all.find("\r\nOK\r\n") == std::string::npos && all.find("\r\nERROR\r\n") == std::string::npos)
    {
        const Bytes more = sim.readUntil("\r\n");
        if (more.empty())
        {
            break;
        }
        all += text(more);
    }
    return all;
}
} // namespace RadioRoad
