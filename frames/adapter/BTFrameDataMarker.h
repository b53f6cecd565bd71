#pragma once

#include "RhpBinary.h"
#include "UniqueIdentifier.h"

// Frame of the GUID that marks the state of a list held by the tool, whatever the tool's API version; the
// adapter owns one object of the newest version not above the tool's and calls it through this interface.
class BTFrameDataMarker
{
public:
    virtual ~BTFrameDataMarker() = default;

    // 0 built, 1 not.
    virtual int build(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier) = 0;
    virtual int extract(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer) = 0;
};
