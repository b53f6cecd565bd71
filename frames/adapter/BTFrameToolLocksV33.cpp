#include "BTFrameToolLocksV33.h"

#include "BTFrameFields.h"

#include <vector>

namespace
{
const char* const kSource = "BTFrameToolLocksV33";

void appendEntry(std::vector<unsigned char>& entries, std::int32_t id, std::int32_t value)
{
    unsigned char e[4];
    BTFrameFields::putU16(e, static_cast<std::uint32_t>(id));
    BTFrameFields::putU16(e + 2, static_cast<std::uint32_t>(value));
    entries.insert(entries.end(), e, e + 4);
}
} // namespace

bool BTFrameToolLocksV33::isOutOfRange(std::int32_t id) const
{
    const std::uint32_t low = static_cast<std::uint32_t>(id) & 0xFFFF;
    return low > (static_cast<std::uint32_t>(m_highestLockId) & 0xFFFF) || low == iFoldedLockId;
}

bool BTFrameToolLocksV33::buildFromSet(RhpBinary& aBuffer, const ToolLocksBT& locks)
{
    unsigned char attribute = static_cast<unsigned char>(locks.getAttribute() & 0xFF);
    std::vector<unsigned char> entries;
    bool bCleared = false;
    for (const auto& entry : locks)
    {
        const ToolLockBT& lock = *entry.second;
        if (attribute == 1 && isOutOfRange(lock.getId()))
        {
            if (m_pendingOutOfRangeLocks.getNbLocks() == 0)
                appendEntry(entries, iFoldedLockId, lock.getValue());
            m_pendingOutOfRangeLocks.addLock(new ToolLockBT(lock.getId(), lock.getValue()));
        }
        else if (attribute == 0 && isOutOfRange(lock.getId()))
        {
            m_pendingOutOfRangeLocks.removeLock(lock.getId());
            bCleared = true;
            if (m_pendingOutOfRangeLocks.getNbLocks() == 0)
                appendEntry(entries, iFoldedLockId, 0);
        }
        else
            appendEntry(entries, lock.getId(), lock.getValue());
    }
    if (bCleared && entries.empty() && m_pendingOutOfRangeLocks.getNbLocks() != 0)
    {
        attribute = 1;
        appendEntry(entries, iFoldedLockId, m_pendingOutOfRangeLocks.begin()->second->getValue());
    }
    if (entries.empty())
        return false;
    const unsigned char head[2] = {attribute, static_cast<unsigned char>(entries.size() / 4)};
    aBuffer.append(head, 2);
    aBuffer.append(entries.data(), static_cast<unsigned int>(entries.size()));
    return true;
}

bool BTFrameToolLocksV33::build(std::list<RhpBinary>& frames, const ToolLocksBT& locks)
{
    ToolLocksBT group;
    group.setAttribute(locks.getAttribute());
    unsigned int inGroup = 0;
    auto flush = [&]
    {
        RhpBinary frame;
        if (buildFromSet(frame, group))
            frames.push_back(frame);
        group.clear();
        group.setAttribute(locks.getAttribute());
        inGroup = 0;
    };
    for (const auto& entry : locks)
    {
        group.addLock(new ToolLockBT(entry.second->getId(), entry.second->getValue()));
        if (++inGroup == uiMaxLocksPerFrame)
            flush();
    }
    // An empty set, or the last partial group.
    if (inGroup != 0 || locks.getNbLocks() == 0)
        flush();
    return !frames.empty();
}

int BTFrameToolLocksV33::extract(ToolLocksBT& locks, const RhpBinary& aBuffer)
{
    const unsigned int size = aBuffer.getSize();
    if (size < 2)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract", "Data size < 2, aBuffer.getSize()=" << size);
        return 8;
    }
    if (size > 2 + 4 * uiMaxLocksPerFrame)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Data size > 122, aBuffer.getSize()=" << size);
        return 8;
    }
    if ((size - 2) % 4 != 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract", "Incorrect aBuffer.getSize()=" << size);
        return 8;
    }
    const unsigned char* data = aBuffer.getData();
    const unsigned int count = data[1];
    // A count beyond the entries received would read past the block.
    if (count > (size - 2) / 4)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Lock count > entries received, count=" << count << ", aBuffer.getSize()=" << size);
        return 8;
    }
    locks.clear();
    locks.setAttribute(data[0]);
    for (unsigned int k = 0; k < count; ++k)
        locks.addLock(
            new ToolLockBT(BTFrameFields::getU16(data + 2 + 4 * k), BTFrameFields::getU16(data + 4 + 4 * k)));
    return 0;
}
