#pragma once

#include "FrameLog.h"
#include "ReferenceBehaviour.h"
#include "ToolMemory.h"

// The maintenance and legacy requests of the tool's "Mode" register. A request is a
// block written at word 0: 0x0100 then the 32-bit service mask (bit 30 enters, bits
// 28 - 2n the services) or 0xFF00 then 0x8000 (legacy on) or 0x0000 (legacy off).
// The words written stay in the register, so that a read answers the request back;
// the tool's state after them is kept in words 8 to 11 (8: 1 in maintenance mode,
// 9 and 10: the services, 11: 1 in legacy mode). Other requests are left to others.
class MaintenanceModeBehaviour : public ReferenceBehaviour
{
public:
    static constexpr size_t kStateWord = 8;

    MaintenanceModeBehaviour(ToolMemory& memory, FrameLog& log);

    void afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point now,
                    Reply& reply) override;

private:
    ToolMemory& m_memory;
    FrameLog& m_log;
    uint8_t m_mode;
};
