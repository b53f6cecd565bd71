#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the tool answers to its tuning, calibration and trace requests, and the faults
// of those answers ("--diag-fault KIND:REFERENCE[:MS]").
struct ToolDiagnostics
{
    enum class FaultKind
    {
        Short,   // a read answers half the words asked
        Wrong,   // a read answers every word inverted
        Slow,    // every request of the reference is answered MS ms late
        Refused, // every request of the reference is refused
    };

    struct Fault
    {
        FaultKind kind = FaultKind::Refused;
        std::string reference;
        unsigned ms = 0;
    };

    // The task status a torque check command is answered with (0: accepted).
    uint8_t commandStatus = 0;
    // Bytes 2 and 3 of "Command" after a tuning or a gyroscope calibration command.
    std::optional<uint16_t> tuningStatus, gyroStatus;
    std::vector<Fault> faults;

    // One --diag-fault argument; false with a reason when it is not understood.
    bool addFault(const std::string& text, std::string& error);
};
