#pragma once

#include "BootResponder.h"
#include "FileWriter.h"
#include "FrameLog.h"
#include "GicPacket.h"
#include "ToolMemory.h"

#include <array>

// The tool's display board at its own address (10): like the main board it holds
// its boot loader or its application. A GIC start of its boot loader switches it into
// the boot loader, a start of task 0 back into its application; its boot loader
// answers the boot requests (its version, its banks 0 and 1). The link stays with the main
// board meanwhile: the display board restarts without banner. With a store file its banks
// are kept there (load, save), like the tool's own memory.
class DisplayBoard
{
public:
    static constexpr uint8_t kAddress = 10;
    // Where the display board's application keeps its identification.
    static constexpr uint32_t kIdentificationBase = 0x08010000;
    // Where its bank 1 begins.
    static constexpr uint32_t kSecondBankBase = 0x08020000;

    // `ownRecord`: its boot loader answers the communication information with its own record.
    DisplayBoard(FrameLog& log, const std::array<uint8_t, 3>& bootLoader, bool ownRecord);

    // Takes the banks of the store file when it exists, else writes them there; false with
    // a reason when the file cannot be read or written. No path: nothing is kept.
    bool setUp(const std::string& storePath, std::string& error);
    // Later saves of the store go through the writer (not waited on).
    void setWriter(FileWriter* writer) { m_writer = writer; }
    // What its boot loader does with a request whose counter repeats the last one.
    void setAnswerRepeatedCounterAgain(bool again) { m_boot.setAnswerRepeatedCounterAgain(again); }

    bool inBootLoader() const { return m_inBootLoader; }
    // A GIC request to the board: only the start of its boot loader is taken (no answer).
    Reply handleGic(const GicPacket& packet);
    Reply handleBoot(const Bytes& request, BootResponder::Clock::time_point now);

private:
    void save();

    FrameLog& m_log;
    ToolMemory m_memory;
    std::string m_storePath;
    FileWriter* m_writer = nullptr;
    BootResponder m_boot;
    bool m_inBootLoader = false;
    bool m_ownRecord = false;
};
