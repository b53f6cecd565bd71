#pragma once

#include "RhpBinary.h"

// Frame of the tool's maximum torques, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameToolMaxTorque
{
public:
    virtual ~BTFrameToolMaxTorque() = default;

    virtual bool build(RhpBinary& aBuffer, bool bPulse, double rMax, double rMaxLowVoltage,
                       double rContinuous, double rContinuousLowVoltage) = 0;
    virtual int extract(const RhpBinary& aBuffer, bool& bPulse, double& rMax, double& rMaxLowVoltage,
                        double& rContinuous, double& rContinuousLowVoltage) = 0;
};
