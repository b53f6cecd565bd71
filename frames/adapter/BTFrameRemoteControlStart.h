#pragma once

#include "RhpBinary.h"

// Frame of the remote-control trigger press or release, whatever the tool's API version; the adapter owns one
// object of the newest version not above the tool's and calls it through this interface.
class BTFrameRemoteControlStart
{
public:
    virtual ~BTFrameRemoteControlStart() = default;

    virtual bool build(RhpBinary& aBuffer, bool bRelease, int iValue) = 0;
};
