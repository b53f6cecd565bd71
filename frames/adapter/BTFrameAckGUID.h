#pragma once

#include "RhpBinary.h"
#include "UniqueIdentifier.h"

// Frame of the acknowledgement of a result or curve by its GUID, whatever the tool's API version; the adapter
// owns one object of the newest version not above the tool's and calls it through this interface.
class BTFrameAckGUID
{
public:
    virtual ~BTFrameAckGUID() = default;

    virtual bool build(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier) = 0;
};
