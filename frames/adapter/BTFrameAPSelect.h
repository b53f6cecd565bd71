#pragma once

#include "RhpBinary.h"
#include "SelectionRecordsBT.h"

// Frame of an assembly-process selection, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameAPSelect
{
public:
    virtual ~BTFrameAPSelect() = default;

    virtual bool build(RhpBinary& aBuffer, APSelectBT* pSelect) = 0;
    virtual int extract(APSelectBT* pSelect, const RhpBinary& aBuffer) = 0;
};
