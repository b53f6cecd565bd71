#pragma once

#include "BTFrameEnumerations.h"
#include "RhpBinary.h"

#include <list>

// Frame of entering and leaving maintenance mode, whatever the tool's API version; the adapter owns one
// object of the newest version not above the tool's and calls it through this interface.
class BTFrameSetMaintenanceMode
{
public:
    virtual ~BTFrameSetMaintenanceMode() = default;

    virtual bool build(RhpBinary& aBuffer, bool bEnter,
                       const std::list<Enum_BTMaintenanceService>& services) = 0;
};
