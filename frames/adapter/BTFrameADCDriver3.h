#pragma once

#include "ADCDriver3BT.h"
#include "RhpBinary.h"

// Frame of the tool's ADC driver block, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameADCDriver3
{
public:
    virtual ~BTFrameADCDriver3() = default;

    virtual int extract(ADCDriver3BT* pRecord, const RhpBinary& aBuffer) = 0;
};
