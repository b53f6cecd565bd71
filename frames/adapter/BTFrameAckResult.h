#pragma once

#include "RhpBinary.h"

// Frame of the acknowledgement of a result by its index, whatever the tool's API version; the adapter owns
// one object of the newest version not above the tool's and calls it through this interface.
class BTFrameAckResult
{
public:
    virtual ~BTFrameAckResult() = default;

    virtual bool build(RhpBinary& aBuffer, int* pIndex) = 0;
};
