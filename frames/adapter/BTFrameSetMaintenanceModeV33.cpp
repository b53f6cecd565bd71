#include "BTFrameSetMaintenanceModeV33.h"

#include "BTFrameEnumerationValues.h"
#include "BTFrameFields.h"

bool BTFrameSetMaintenanceModeV33::build(RhpBinary& aBuffer, bool bEnter,
                                         const std::list<Enum_BTMaintenanceService>& services)
{
    std::uint32_t word = 0;
    if (bEnter)
    {
        word = 0x40000000;
        for (Enum_BTMaintenanceService service : services)
        {
            const int k = static_cast<int>(service);
            if (k >= Enum_BT_MAINTENANCE_LED_PATTERN && k <= Enum_BT_MAINTENANCE_NO_SLEEP)
                word |= std::uint32_t(1) << (28 - 2 * k);
        }
    }
    unsigned char block[6] = {0x01, 0x00};
    BTFrameFields::putU32(block + 2, word);
    aBuffer.append(block, sizeof block);
    return true;
}
