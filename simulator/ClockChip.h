#pragma once

#include "FrameLog.h"
#include "ReferenceBehaviour.h"
#include "ToolMemory.h"

// The tool's real-time clock chip behind its driver's references: a write to
// "HTR_Driver.Get()" copies the chip's eight registers into "HTR_Driver.M41T60", a write
// to "HTR_Driver.Set()" copies "HTR_Driver.M41T60" into the chip. The chip keeps the
// registers as last set (it does not run), in the memory file's reference kChip.
class ClockChip : public ReferenceBehaviour
{
public:
    static constexpr uint8_t kChip = 252;
    static constexpr size_t kWords = 4;

    ClockChip(ToolMemory& memory, FrameLog& log);

    void afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point now,
                    Reply& reply) override;

private:
    ToolMemory& m_memory;
    FrameLog& m_log;
    const uint8_t m_get, m_set, m_registers;
};
