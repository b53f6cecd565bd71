#pragma once

#include "RhpBinary.h"

// Frame of the stand-alone (wireless) mode, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameSetWirelessMode
{
public:
    virtual ~BTFrameSetWirelessMode() = default;

    virtual bool build(RhpBinary& aBuffer, bool bStandAlone) = 0;
    virtual int extract(const RhpBinary& aBuffer, bool& bStandAlone) = 0;
};
