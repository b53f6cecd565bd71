#pragma once

#include "RhpBinary.h"

class TightCode;

// Frame of a tight code, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameTightCode
{
public:
    virtual ~BTFrameTightCode() = default;

    virtual int build(RhpBinary& aBuffer, TightCode* pTightCode) = 0;
    virtual int extract(const RhpBinary& aBuffer, TightCode* pTightCode) = 0;
};
