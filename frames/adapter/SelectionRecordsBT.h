#pragma once

#include "TimeValue.h"
#include "UniqueIdentifier.h"

#include <cstdint>

// One PSet selection, sent to or reported by a tool. The ids keep their full
// width here; only the frames cut them to 16 bits.
class PSetSelectBT
{
public:
    PSetSelectBT() : tDate(0) {}
    virtual ~PSetSelectBT() = default;

    TimeValue* getTDate() { return &tDate; }
    int getTSource() const { return tSource; }
    void setTSource(int source) { tSource = source; }
    std::uint32_t getUiPSetId() const { return uiPSetId; }
    void setUiPSetId(std::uint32_t id) { uiPSetId = id; }
    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }

private:
    TimeValue tDate;
    int tSource = 0;
    std::uint32_t uiPSetId = 0;
    UniqueIdentifier itsUniqueIdentifier;
};

// One assembly-process selection.
class APSelectBT
{
public:
    APSelectBT() = default;
    virtual ~APSelectBT() = default;

    std::uint32_t getUiAPId() const { return uiAPId; }
    void setUiAPId(std::uint32_t id) { uiAPId = id; }
    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }

private:
    std::uint32_t uiAPId = 0;
    UniqueIdentifier itsUniqueIdentifier;
};
