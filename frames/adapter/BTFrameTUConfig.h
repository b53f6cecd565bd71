#pragma once

#include "RhpBinary.h"

class TUConfig;

// Frame of the tightening-unit configuration, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameTUConfig
{
public:
    virtual ~BTFrameTUConfig() = default;

    // 1 when the block was appended, 0 when not.
    virtual int build(RhpBinary& aBuffer, TUConfig* pTUConfig) = 0;
    virtual int extract(const RhpBinary& aBuffer, TUConfig* pTUConfig) = 0;
};
