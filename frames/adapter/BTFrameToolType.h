#pragma once

#include "RhpBinary.h"

// Frame of the tool family and type, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameToolType
{
public:
    virtual ~BTFrameToolType() = default;

    virtual bool build(RhpBinary& aBuffer, int& iFamily, int& iType, bool bSameDirection, bool bPulse,
                       bool bSoundNotSupported, bool bDisplayNotSupported) = 0;
    virtual int extract(const RhpBinary& aBuffer, int& iFamily, int& iType, bool& bSameDirection,
                        bool& bPulse, bool& bSoundNotSupported, bool& bDisplayNotSupported) = 0;
};
