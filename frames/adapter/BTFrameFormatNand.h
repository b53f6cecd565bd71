#pragma once

#include "RhpBinary.h"

#include <cstdint>
#include <list>

// Frame of the request that formats the tool's NAND, whatever the tool's API version; the adapter owns one
// object of the newest version not above the tool's and calls it through this interface.
class BTFrameFormatNand
{
public:
    virtual ~BTFrameFormatNand() = default;

    virtual bool build(std::list<RhpBinary>& frames, std::uint16_t usValue) = 0;
};
