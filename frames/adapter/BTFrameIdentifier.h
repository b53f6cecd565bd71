#pragma once

#include "RhpBinary.h"

#include <string>

// Frame of an identifier scanned by the tool, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameIdentifier
{
public:
    virtual ~BTFrameIdentifier() = default;

    virtual int extract(std::string& sIdentifier, const RhpBinary& aBuffer) = 0;
};
