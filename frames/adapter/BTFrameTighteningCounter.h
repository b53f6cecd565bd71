#pragma once

#include "RhpBinary.h"

// Frame of the tightening and pulse counters, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameTighteningCounter
{
public:
    virtual ~BTFrameTighteningCounter() = default;

    virtual int extract(const RhpBinary& aBuffer, int& iTightenings, int& iPulses) = 0;
};
