#pragma once

#include "APListBT.h"
#include "RhpBinary.h"

// Frame of the tool's assembly-process list, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameAPList
{
public:
    virtual ~BTFrameAPList() = default;

    virtual int extract(APListBT* pList, const RhpBinary& aBuffer) = 0;
};
