/*
 * Hooks around reference writes: beforeWrite may turn a write down with a fault status, and
 * afterWrite copies what was stored into the memory's journal. The two share the per-reference
 * counter m_writes, which beforeWrite raises and afterWrite reads, so a write has to pass through
 * them in that order.
 */
#include "WriteJournal.h"

#include "ReferenceTable.h"

#include <algorithm>

WriteJournal::WriteJournal(ToolMemory& memory, FrameLog& log, std::vector<Refusal> refusals,
                           std::vector<uint8_t> rebootAfter)
    : m_memory(memory), m_log(log), m_refusals(std::move(refusals)), m_rebootAfter(std::move(rebootAfter)),
      m_access(referenceNumber("AccessStoredData"))
{
}

uint8_t WriteJournal::beforeWrite(uint8_t number, size_t, const std::vector<uint16_t>&, Clock::time_point)
{
    // Counted before it is judged, so refused writes count too: with `from` = 2 the first write
    // passes and the second and later ones are refused.
    const unsigned write = ++m_writes[number];
    for (const Refusal& refusal : m_refusals)
    {
        if (refusal.reference == number && write >= refusal.from)
        {
            m_log.note("fault: write " + std::to_string(write) + " of reference " + std::to_string(number) +
                       " refused");
            return refusal.status;
        }
    }
    return 0;
}

void WriteJournal::afterWrite(uint8_t number, size_t offset, size_t count, Clock::time_point, Reply& reply)
{
    const auto it = m_memory.references.find(number);
    if (it == m_memory.references.end())
    {
        return;
    }
    // Copied from the memory, not from the request, so the new values must already be stored when
    // this runs.
    const std::vector<uint16_t>& words = it->second.words;
    ToolMemory::JournalEntry entry;
    entry.reference = number;
    entry.offset = static_cast<uint16_t>(offset);
    entry.words.assign(words.begin() + static_cast<long>(offset),
                       words.begin() + static_cast<long>(offset + count));
    // Opening or closing an access is a write of its kind and index alone; longer
    // writes of the reference are data of the kind already open.
    if (number == m_access && offset == 0 && count == 2)
    {
        m_kind = entry.words[0];
        m_index = entry.words[1];
    }
    entry.kind = m_kind;
    entry.index = m_index;
    m_memory.journal.push_back(std::move(entry));
    reply.memoryChanged = true;
    if (offset == 0 && m_writes[number] == 1 &&
        std::find(m_rebootAfter.begin(), m_rebootAfter.end(), number) != m_rebootAfter.end())
    {
        m_log.note("fault: the tool restarts after its write of reference " + std::to_string(number));
        reply.restart = Reply::Restart::ToApplication;
    }
}
