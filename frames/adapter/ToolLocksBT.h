#pragma once

#include <cstdint>
#include <map>
#include <memory>

// One tool lock: an Enum_Tool_Lock identifier and its value.
class ToolLockBT
{
public:
    ToolLockBT() = default;
    ToolLockBT(std::int32_t id, std::int32_t value) : iId(id), iValue(value) {}
    virtual ~ToolLockBT() = default;

    std::int32_t getId() const { return iId; }
    void setId(std::int32_t id) { iId = id; }
    std::int32_t getValue() const { return iValue; }
    void setValue(std::int32_t value) { iValue = value; }

private:
    std::int32_t iId = 0;
    std::int32_t iValue = 0;
};

// A set of tool locks, at most one per identifier, owned, in ascending
// identifier order; the attribute qualifies the whole set. Copies are deep.
class ToolLocksBT
{
public:
    using Map = std::map<std::int32_t, std::unique_ptr<ToolLockBT>>;

    ToolLocksBT() = default;
    ToolLocksBT(const ToolLocksBT& other);
    ToolLocksBT& operator=(const ToolLocksBT& other);
    virtual ~ToolLocksBT() = default;

    unsigned int getNbLocks() const { return static_cast<unsigned int>(itsLocks.size()); }
    std::int32_t getAttribute() const { return iAttribute; }
    void setAttribute(std::int32_t attribute) { iAttribute = attribute; }
    // Takes ownership; an entry of the same identifier is deleted first.
    void addLock(ToolLockBT* lock);
    void removeLock(std::int32_t id) { itsLocks.erase(id); }
    ToolLockBT* findLock(std::int32_t id) const;
    void clear();

    Map::const_iterator begin() const { return itsLocks.begin(); }
    Map::const_iterator end() const { return itsLocks.end(); }

private:
    std::int32_t iAttribute = 0;
    Map itsLocks;
};
