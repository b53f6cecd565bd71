#pragma once

#include "RhpBinary.h"

class RemovableAccessoryForBT;

// Frame of the parameters of a removable accessory, whatever the tool's API version; the adapter owns one
// object of the newest version not above the tool's and calls it through this interface.
class BTFrameRemovableAccessoryParameter
{
public:
    virtual ~BTFrameRemovableAccessoryParameter() = default;

    virtual bool build(RhpBinary& aBuffer, RemovableAccessoryForBT* pAccessory) = 0;
    virtual int extract(RemovableAccessoryForBT* pAccessory, const RhpBinary& aBuffer) = 0;
};
