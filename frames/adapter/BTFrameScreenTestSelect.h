#pragma once

#include "RhpBinary.h"

// Frame of the screen test image selection, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameScreenTestSelect
{
public:
    virtual ~BTFrameScreenTestSelect() = default;

    virtual bool build(RhpBinary& aBuffer, int iImage) = 0;
};
