#include "BTFrameSetLegacyModeV42.h"

#include "BTModeRequest.h"

bool BTFrameSetLegacyModeV42::build(RhpBinary& aBuffer, bool bLegacy)
{
    BTModeRequest::append(aBuffer, 0xFF, 0x00, bLegacy ? 0x8000 : 0x0000);
    return true;
}
