#pragma once

#include "RhpBinary.h"
#include "SelectionRecordsBT.h"

// Frame of a PSet selection, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFramePSetSelect
{
public:
    virtual ~BTFramePSetSelect() = default;

    virtual bool build(RhpBinary& aBuffer, PSetSelectBT* pSelect) = 0;
    virtual int extract(PSetSelectBT* pSelect, const RhpBinary& aBuffer) = 0;
};
