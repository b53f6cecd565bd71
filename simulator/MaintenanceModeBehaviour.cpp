/*
 * Decodes a request written to the start of the "Mode" register and records the resulting state
 * further along in the same register, with a note in the log.
 */
#include "MaintenanceModeBehaviour.h"

#include "ReferenceTable.h"

#include <cstdio>

MaintenanceModeBehaviour::MaintenanceModeBehaviour(ToolMemory& memory, FrameLog& log)
    : m_memory(memory), m_log(log), m_mode(referenceNumber("Mode"))
{
}

void MaintenanceModeBehaviour::afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point,
                                          Reply&)
{
    auto it = m_memory.references.find(number);
    if (number != m_mode || offset != 0 || it == m_memory.references.end())
    {
        return;
    }
    std::vector<uint16_t>& words = it->second.words;
    // The state takes the four words from kStateWord on, so the register needs 8 + 4 = 12 words; a
    // shorter one is left as it is.
    if (words.size() < kStateWord + 4)
    {
        return;
    }
    const uint16_t request = words[0];
    char text[80];
    // The count must cover the mask as well, or words left by an earlier request would be read as
    // part of this one.
    if (request == 0x0100 && count >= 3)
    {
        const uint32_t mask = (uint32_t(words[1]) << 16) | words[2];
        const bool enter = (mask & 0x40000000) != 0;
        // Mask 0x50000000 has bit 30 set and stores 1, 0x5000, 0x0000; mask 0x10000000 has not and
        // stores three zeros.
        words[kStateWord] = enter ? 1 : 0;
        words[kStateWord + 1] = enter ? words[1] : 0;
        words[kStateWord + 2] = enter ? words[2] : 0;
        std::snprintf(text, sizeof text,
                      enter ? "maintenance mode on, services %08X" : "maintenance mode off",
                      static_cast<unsigned>(mask));
        m_log.note(text);
    }
    else if (request == 0xFF00 && count >= 2)
    {
        words[kStateWord + 3] = words[1] == 0x8000 ? 1 : 0;
        m_log.note(words[1] == 0x8000 ? "legacy mode on" : "legacy mode off");
    }
}
