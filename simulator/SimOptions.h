#pragma once

#include "FaultPlan.h"
#include "StoredData.h"
#include "SubscriptionPush.h"
#include "ToolDiagnostics.h"
#include "WriteJournal.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the tool's remote control, status words and battery answer, and how they fail.
struct ToolStateOptions
{
    enum class Fault
    {
        RefuseRead,  // refuse-read:NAME   every read of the reference is refused
        RefuseWrite, // refuse-write:NAME  every write of the reference is refused
        Wrong,       // wrong:SAPProtocol  the serial-number answer is of another kind
        Long,        // long:SAPProtocol   the serial number's length byte passes its field
        Slow,        // slow:MS            answers and trigger states appear MS after the request
        Stuck,       // stuck              the tightening goes on running after a trigger release
        KeepPSet,    // keep-pset:N        PSet N stays the loaded one whatever PSet is loaded
    };
    struct Entry
    {
        Fault fault;
        uint8_t reference = 0; // for the faults that name one
        unsigned number = 0;   // slow: the delay in ms; keep-pset: the PSet kept
    };
    uint16_t displayButtons = 0;
    std::string batterySerial = "BT2-0001234567";
    std::vector<Entry> faults;

    // One --tool-state-fault value; false with a reason.
    bool add(const std::string& text, std::string& error);
    bool has(Fault fault, uint8_t reference = 0) const;
    unsigned slowMs() const;
    // The PSet a load leaves loaded under keep-pset; false without that fault.
    bool keptPSet(uint16_t& pset) const;
};

// The command line of ovik-dock-sim.
struct SimOptions
{
    std::string memoryFile;
    std::string toolTypeFile;
    std::string linkPath;
    std::string logFile;
    bool pace = false;
    bool startInBootLoader = false;
    // A boot request whose counter repeats the last one: answered again with the last
    // answer (a resend of a request whose answer was lost), or carried out again.
    bool answerRepeatedCounterAgain = true;
    std::optional<uint16_t> deviceType, deviceId, syncOptions, maxGicLength;
    std::optional<uint8_t> toolType, hardwareType, apiOption;
    std::optional<uint8_t> apiCode; // the API version in its decimal-in-hex code, 57 -> 0x57
    std::optional<std::array<uint8_t, 4>> serialNumber, firmware;
    std::optional<std::array<uint8_t, 3>> bootLoader;
    // The display board (address 10) and its boot-loader version; none without it.
    std::optional<std::array<uint8_t, 3>> displayBootLoader;
    // The boot loaders answer the communication information with their own record
    // (00 E1 00 00 CC 00) in place of the line settings.
    bool bootLoaderRecord = false;
    unsigned busyMs = 200;
    unsigned restartMs = 100;
    // Whether the application sends its start line once started, and how long after.
    bool appliStartLine = true;
    // The one start of the application without its start line, counted from 1 (0: none,
    // or every start when appliStartLine is false).
    unsigned appliStartLineMissingAt = 0;
    unsigned appliStartLateMs = 0;
    // The start of the application that is late, counted from 1 (0: every start).
    unsigned appliStartLateOnly = 0;
    std::string radio; // "odin" or "connectblue"; empty: no radio module
    std::string radioFirmware;
    std::optional<uint8_t> radioRevision;
    unsigned guardMs = 1000;
    bool radioCompact = false;
    FaultPlan faults;
    ToolStateOptions toolState;
    SubscriptionOptions subscriptions;
    // Tuning, calibration and trace answers and their faults.
    ToolDiagnostics diagnostics;
    // Stored data: how long a deletion takes, and the window's refusals.
    StoredData::Options stored;
    // Named references of the tool's table whose reads answer only their first words
    // ("--short-reference NAME:WORDS") or are refused ("--refuse-reference NAME").
    std::vector<std::pair<std::string, unsigned>> shortReferences;
    std::vector<std::string> refusedReferences;
    // Reference writes the tool refuses (--refuse-write).
    std::vector<WriteJournal::Refusal> refusedWrites;
    // References whose first write is followed by a restart (--reboot-after-write).
    std::vector<uint8_t> rebootAfterWrites;
    bool help = false;

    bool parse(int argc, char** argv, std::string& error);
    static const char* usage();
};
