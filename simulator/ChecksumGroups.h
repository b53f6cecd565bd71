#pragma once

#include "FrameLog.h"
#include "ReferenceBehaviour.h"
#include "ToolMemory.h"

#include <map>

// The tool's checksum groups: a write leaves its reference's group unsealed until the
// group's checksum is computed anew; each seal goes into the request log ("checksum
// <group> sealed after <n> writes"), and a group member read while its stored checksum
// no longer matches its references is told in the log.
class ChecksumGroups : public ReferenceBehaviour
{
public:
    ChecksumGroups(ToolMemory& memory, FrameLog& log);

    uint8_t beforeRead(uint8_t number, Clock::time_point now) override;
    void afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point now,
                    Reply& reply) override;
    void afterChecksumUpdate(uint8_t group) override;

private:
    ToolMemory& m_memory;
    FrameLog& m_log;
    std::map<uint8_t, unsigned> m_unsealedWrites; // by group
};
