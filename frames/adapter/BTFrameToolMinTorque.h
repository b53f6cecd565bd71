#pragma once

#include "RhpBinary.h"

// Frame of the tool's minimum torques, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameToolMinTorque
{
public:
    virtual ~BTFrameToolMinTorque() = default;

    virtual bool build(RhpBinary& aBuffer, double rMin, double rMinLowVoltage) = 0;
    virtual int extract(const RhpBinary& aBuffer, double& rMin, double& rMinLowVoltage) = 0;
};
