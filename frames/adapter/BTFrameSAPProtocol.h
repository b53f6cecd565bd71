#pragma once

#include "RhpBinary.h"

#include <string>

// Frame of the battery's SAP protocol request and reply, whatever the tool's API version; the adapter owns
// one object of the newest version not above the tool's and calls it through this interface.
class BTFrameSAPProtocol
{
public:
    virtual ~BTFrameSAPProtocol() = default;

    virtual bool build(RhpBinary& aBuffer) = 0;
    virtual int extract(const RhpBinary& aBuffer, std::string& sText) = 0;
};
