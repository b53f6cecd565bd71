#pragma once

#include "UniqueIdentifier.h"

#include <cstdint>
#include <string>

// What is read back about one PSet stored in a tool: identifier, description, number.
class PSetBTInfos
{
public:
    PSetBTInfos() = default;
    virtual ~PSetBTInfos() = default;

    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }
    std::string getSDescription() const { return sDescription; }
    void setSDescription(const std::string& text) { sDescription = text; }
    std::uint32_t getUiPSetId() const { return uiPSetId; }
    void setUiPSetId(std::uint32_t id) { uiPSetId = id; }

private:
    UniqueIdentifier itsUniqueIdentifier;
    std::string sDescription;
    std::uint32_t uiPSetId = 0;
};
