#pragma once

#include "RhpBinary.h"

// Frame of the remote-control PSet load, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameRemoteControlPsetLoad
{
public:
    virtual ~BTFrameRemoteControlPsetLoad() = default;

    virtual bool build(RhpBinary& aBuffer, int iPSetNumber) = 0;
    virtual int extract(int& iPSetNumber, const RhpBinary& aBuffer) = 0;
};
