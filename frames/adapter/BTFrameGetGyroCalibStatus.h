#pragma once

#include "RhpBinary.h"

// Frame of the gyroscope calibration status, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameGetGyroCalibStatus
{
public:
    virtual ~BTFrameGetGyroCalibStatus() = default;

    virtual int extract(int& iStatus, int& iProgression, const RhpBinary& aBuffer) = 0;
};
