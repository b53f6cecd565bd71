#include "ClockChip.h"

#include "ReferenceTable.h"

namespace
{
Bytes registerBytes(const std::vector<uint16_t>& words)
{
    Bytes bytes;
    for (uint16_t w : words)
    {
        bytes.push_back(uint8_t(w >> 8));
        bytes.push_back(uint8_t(w & 0xFF));
    }
    return bytes;
}
} // namespace

ClockChip::ClockChip(ToolMemory& memory, FrameLog& log)
    : m_memory(memory), m_log(log), m_get(referenceNumber("HTR_Driver.Get()")),
      m_set(referenceNumber("HTR_Driver.Set()")), m_registers(referenceNumber("HTR_Driver.M41T60"))
{
    // A chip never set holds 2000-01-01 00:00:00, a Saturday: seconds, minutes, hours,
    // weekday, day, month, year and control, two to a word, the first in the high byte.
    if (m_memory.references.count(kChip) == 0)
    {
        m_memory.references[kChip] = ToolMemory::Reference{0, {0x0000, 0x0006, 0x0101, 0x0000}};
    }
}

void ClockChip::afterWrite(uint8_t number, size_t /*offset*/, size_t /*count*/, Clock::time_point /*now*/,
                           Reply& /*reply*/)
{
    if (number != m_get && number != m_set)
    {
        return;
    }
    std::vector<uint16_t>& chip = m_memory.references[kChip].words;
    std::vector<uint16_t>& registers = m_memory.references[m_registers].words;
    chip.resize(kWords, 0);
    registers.resize(kWords, 0);
    if (number == m_get)
    {
        registers = chip;
        m_log.note("clock chip read: " + FrameLog::hex(registerBytes(chip)));
    }
    else
    {
        chip = registers;
        m_log.note("clock chip set: " + FrameLog::hex(registerBytes(chip)));
    }
}
