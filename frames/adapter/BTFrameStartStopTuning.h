#pragma once

#include "RhpBinary.h"

// Frame of the motor tuning start or stop, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameStartStopTuning
{
public:
    virtual ~BTFrameStartStopTuning() = default;

    virtual bool build(RhpBinary& aBuffer, bool bStart) = 0;
};
