#pragma once

#include "RhpBinary.h"

// Frame of the motor tuning status, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameGetTuningStatus
{
public:
    virtual ~BTFrameGetTuningStatus() = default;

    virtual int extract(unsigned int& uiFirst, unsigned int& uiSecond, const RhpBinary& aBuffer) = 0;
};
