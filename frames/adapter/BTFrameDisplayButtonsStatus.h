#pragma once

#include "RhpBinary.h"

// Frame of the display buttons' status, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameDisplayButtonsStatus
{
public:
    virtual ~BTFrameDisplayButtonsStatus() = default;

    virtual bool build(RhpBinary& aBuffer) = 0;
    // The states of bits 4, 5, 6, 3, 2, 1 and 0, in that order.
    virtual int extract(const RhpBinary& aBuffer, bool& bBit4, bool& bBit5, bool& bBit6, bool& bBit3,
                        bool& bBit2, bool& bBit1, bool& bBit0) = 0;
};
