#pragma once

#include "RhpBinary.h"
#include "ToolContextBT.h"

// Frame of the tool context block, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameToolContext
{
public:
    virtual ~BTFrameToolContext() = default;

    virtual bool build(RhpBinary& aBuffer, ToolContextBT* pContext) = 0;
    virtual int extract(ToolContextBT* pContext, const RhpBinary& aBuffer) = 0;
};
