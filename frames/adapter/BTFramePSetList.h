#pragma once

#include "PSetListBT.h"
#include "RhpBinary.h"

// Frame of the tool's PSet list, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFramePSetList
{
public:
    virtual ~BTFramePSetList() = default;

    virtual int extract(PSetListBT* pList, const RhpBinary& aBuffer) = 0;
};
