#pragma once

#include "RhpBinary.h"

// Frame of a batch action request, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameBatchAction
{
public:
    virtual ~BTFrameBatchAction() = default;

    virtual bool build(RhpBinary& aBuffer, int iAction, int iParameter) = 0;
};
