#pragma once

#include "RhpBinary.h"

// Frame of the control of the tool's outputs, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameToolOutputs
{
public:
    virtual ~BTFrameToolOutputs() = default;

    virtual bool build(RhpBinary& aBuffer, unsigned int uiValue) = 0;
};
