/*
 * Copies, fills and searches a set of owned locks, cloning each lock so that two sets share none.
 */
#include "ToolLocksBT.h"

ToolLocksBT::ToolLocksBT(const ToolLocksBT& other) : iAttribute(other.iAttribute)
{
    for (const auto& entry : other.itsLocks)
        addLock(new ToolLockBT(*entry.second));
}

ToolLocksBT& ToolLocksBT::operator=(const ToolLocksBT& other)
{
    // Without this test, clear would empty the source before it is copied.
    if (this == &other)
        return *this;
    clear();
    iAttribute = other.iAttribute;
    for (const auto& entry : other.itsLocks)
        addLock(new ToolLockBT(*entry.second));
    return *this;
}

void ToolLocksBT::addLock(ToolLockBT* lock)
{
    if (!lock)
        return;
    // The pointer must not already belong to a set.
    itsLocks[lock->getId()].reset(lock);
}

ToolLockBT* ToolLocksBT::findLock(std::int32_t id) const
{
    auto it = itsLocks.find(id);
    return it == itsLocks.end() ? nullptr : it->second.get();
}

void ToolLocksBT::clear()
{
    iAttribute = 0;
    itsLocks.clear();
}
