/*
 * Counts, per checksum group, the writes to its references since the last checksum update, and
 * reports on the seal through the log alone. beforeRead returns 0 on each path, so a stale
 * checksum is noted but does not refuse the read. Group 0 stands for no group and is skipped.
 */
#include "ChecksumGroups.h"

#include <string>

ChecksumGroups::ChecksumGroups(ToolMemory& memory, FrameLog& log) : m_memory(memory), m_log(log) {}

uint8_t ChecksumGroups::beforeRead(uint8_t number, Clock::time_point)
{
    const auto reference = m_memory.references.find(number);
    if (reference == m_memory.references.end() || reference->second.group == 0)
    {
        return 0;
    }
    const uint8_t group = reference->second.group;
    const auto sealed = m_memory.checksums.find(group);
    if (sealed != m_memory.checksums.end() && sealed->second != m_memory.groupChecksum(group))
    {
        m_log.note("checksum group " + std::to_string(group) + " does not match its references");
    }
    return 0;
}

void ChecksumGroups::afterWrite(uint8_t number, size_t, size_t, Clock::time_point, Reply&)
{
    const auto reference = m_memory.references.find(number);
    if (reference != m_memory.references.end() && reference->second.group != 0)
    {
        ++m_unsealedWrites[reference->second.group];
    }
}

void ChecksumGroups::afterChecksumUpdate(uint8_t group)
{
    // A group without counted writes gives 0 here. The count starts afresh after each update,
    // whether the checksum matches or not.
    const unsigned writes = m_unsealedWrites[group];
    m_unsealedWrites.erase(group);
    const auto sealed = m_memory.checksums.find(group);
    const bool matches =
        sealed != m_memory.checksums.end() && sealed->second == m_memory.groupChecksum(group);
    m_log.request("checksum " + std::to_string(group) + (matches ? " sealed" : " not sealed") + " after " +
                  std::to_string(writes) + " writes");
}
