#pragma once

#include "RhpBinary.h"

class CommModuleInfo;

// Frame of the communication-module block, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameCommModule
{
public:
    virtual ~BTFrameCommModule() = default;

    virtual bool build(RhpBinary& aBuffer, const CommModuleInfo& info) = 0;
    virtual int extract(const RhpBinary& aBuffer, CommModuleInfo& info) = 0;
};
