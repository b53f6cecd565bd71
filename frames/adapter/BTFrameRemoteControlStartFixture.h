#pragma once

#include "RhpBinary.h"

// Frame of the remote-control trigger press or release of a fixture, whatever the tool's API version; the
// adapter owns one object of the newest version not above the tool's and calls it through this interface.
class BTFrameRemoteControlStartFixture
{
public:
    virtual ~BTFrameRemoteControlStartFixture() = default;

    virtual bool build(RhpBinary& aBuffer, bool bRelease) = 0;
};
