#pragma once

#include "BTFrameSetMaintenanceMode.h"
#include "Loggable.h"

// Maintenance mode request of API 33, written to the "Mode" item: 01 00 and a
// big-endian service word, bit 30 when entering and bit 28 - 2k for each
// service k asked; 0 when leaving. Stateless.
class BTFrameSetMaintenanceModeV33 : public BTFrameSetMaintenanceMode, public virtual Loggable
{
public:
    ~BTFrameSetMaintenanceModeV33() override = default;

    // Appends the 6-byte request; services outside 0 to 11 are ignored.
    bool build(RhpBinary& aBuffer, bool bEnter,
               const std::list<Enum_BTMaintenanceService>& services) override;
};
