#pragma once

#include "RhpBinary.h"

// Frame of the legacy mode switch, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameSetLegacyMode
{
public:
    virtual ~BTFrameSetLegacyMode() = default;

    virtual bool build(RhpBinary& aBuffer, bool bLegacy) = 0;
};
