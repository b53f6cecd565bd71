#include "BTFrameAckGUIDV32.h"

bool BTFrameAckGUIDV32::build(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier)
{
    unsigned char block[16] = {};
    if (!buildGUID(block, static_cast<const UniqueIdentifier*>(pIdentifier)))
        return false;
    aBuffer.append(block, sizeof block);
    return true;
}
