#pragma once

#include "FaultPlan.h"
#include "WriteJournal.h"

#include <array>
#include <optional>
#include <string>

// The command line of ovik-dock-sim.
struct SimOptions
{
    std::string memoryFile;
    std::string toolTypeFile;
    std::string linkPath;
    std::string logFile;
    bool pace = false;
    bool startInBootLoader = false;
    // A boot request whose counter repeats the last one: carried out again, or answered
    // again with the last answer.
    bool answerRepeatedCounterAgain = false;
    std::optional<uint16_t> deviceType, deviceId, syncOptions, maxGicLength;
    std::optional<uint8_t> toolType, hardwareType, apiOption;
    std::optional<uint8_t> apiCode; // the API version in its decimal-in-hex code, 57 -> 0x57
    std::optional<std::array<uint8_t, 4>> serialNumber, firmware;
    std::optional<std::array<uint8_t, 3>> bootLoader;
    unsigned busyMs = 200;
    unsigned restartMs = 100;
    std::string radio; // "odin" or "connectblue"; empty: no radio module
    std::string radioFirmware;
    std::optional<uint8_t> radioRevision;
    unsigned guardMs = 1000;
    bool radioCompact = false;
    FaultPlan faults;
    // Reference writes the tool refuses (--refuse-write).
    std::vector<WriteJournal::Refusal> refusedWrites;
    bool help = false;

    bool parse(int argc, char** argv, std::string& error);
    static const char* usage();
};
