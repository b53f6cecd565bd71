#pragma once

#include "RhpBinary.h"

// Frame of the tool's maximum accelerations, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameToolMaxAcceleration
{
public:
    virtual ~BTFrameToolMaxAcceleration() = default;

    virtual bool build(RhpBinary& aBuffer, int iAcceleration, int iAccelerationLowVoltage,
                       int iPulseAcceleration, int iPulseAccelerationLowVoltage) = 0;
    virtual int extract(const RhpBinary& aBuffer, int& iAcceleration, int& iAccelerationLowVoltage,
                        int& iPulseAcceleration, int& iPulseAccelerationLowVoltage) = 0;
};
