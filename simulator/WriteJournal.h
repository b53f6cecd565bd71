#pragma once

#include "FrameLog.h"
#include "ReferenceBehaviour.h"
#include "ToolMemory.h"

#include <map>
#include <vector>

// The tool's record of what it was written: every reference write it took goes into
// the memory's journal with the stored-data kind and index open at the time (the
// last two-word write of "AccessStoredData"; kind 0 when none is open). Writes asked
// to be refused (--refuse-write) are answered with their status and not stored.
class WriteJournal : public ReferenceBehaviour
{
public:
    // Refuses the writes of one reference from its `from`-th write on (counted from 1).
    struct Refusal
    {
        uint8_t reference = 0;
        unsigned from = 1;
        uint8_t status = kRefused;
    };
    static constexpr uint8_t kRefused = 0x49;

    // `rebootAfter`: references whose first write the tool takes, answers and then
    // restarts (--reboot-after-write).
    WriteJournal(ToolMemory& memory, FrameLog& log, std::vector<Refusal> refusals,
                 std::vector<uint8_t> rebootAfter = {});

    uint8_t beforeWrite(uint8_t number, size_t offset, const std::vector<uint16_t>& values,
                        Clock::time_point now) override;
    void afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point now,
                    Reply& reply) override;

private:
    ToolMemory& m_memory;
    FrameLog& m_log;
    std::vector<Refusal> m_refusals;
    std::vector<uint8_t> m_rebootAfter;
    std::map<uint8_t, unsigned> m_writes; // writes asked for so far, by reference
    uint8_t m_access = 0;
    uint16_t m_kind = 0;
    uint16_t m_index = 0;
};
