#pragma once

#include "RhpBinary.h"

// Frame of the network parameters sent to the tool, whatever the tool's API version; the adapter owns one
// object of the newest version not above the tool's and calls it through this interface.
class BTFrameSendNetworkParameters
{
public:
    virtual ~BTFrameSendNetworkParameters() = default;

    virtual bool build(RhpBinary& aBuffer, unsigned int uiValue1, unsigned int uiValue2,
                       unsigned int uiValue3) = 0;
};
