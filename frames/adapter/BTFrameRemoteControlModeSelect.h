#pragma once

#include "RhpBinary.h"

// Frame of the remote-control mode selection, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameRemoteControlModeSelect
{
public:
    virtual ~BTFrameRemoteControlModeSelect() = default;

    virtual bool build(RhpBinary& aBuffer, const int& iMode) = 0;
};
