#pragma once

#include "RhpBinary.h"

class MotorParameters;
class ToolParameters;

// Frame of the motor-controller parameters, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameMotorParameters
{
public:
    virtual ~BTFrameMotorParameters() = default;

    virtual bool build(RhpBinary& aBuffer, const MotorParameters& params, const ToolParameters& tool) = 0;
    virtual int extract(const RhpBinary& aBuffer, MotorParameters& params, const ToolParameters& tool) = 0;
};
