#pragma once

#include "GenericSingleton.h"

#include <cstdint>
#include <string>
#include <vector>

// Data collection. Looked up by its users, never registered in this program.
class IDataCollector : public GenericSingleton<IDataCollector>
{
public:
    ~IDataCollector() override = default;

    virtual bool getAPPosition(unsigned apId, int tightUnitId, int& position) = 0;
    // The process result as mark-up text, with its identifier, its time
    // (seconds since 1970) and the codes of its ten tight codes.
    virtual bool storeAPResult(int tightUnitId, const std::string& identifier, std::int64_t time,
                               unsigned apId, const std::string& processText,
                               const std::vector<std::string>& tightCodes) = 0;
    virtual void notifyLastAPRunChanged() = 0;
};
