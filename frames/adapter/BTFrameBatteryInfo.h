#pragma once

#include "RhpBinary.h"

// Frame of the battery information block, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameBatteryInfo
{
public:
    virtual ~BTFrameBatteryInfo() = default;

    virtual int extract(const RhpBinary& aBuffer, int& iType, int& iVersion, int& iInfo3, int& iInfo4) = 0;
};
