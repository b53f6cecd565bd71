#include "BTFrameToolOutputsV50.h"

#include "BTFrameFields.h"

bool BTFrameToolOutputsV50::build(RhpBinary& aBuffer, unsigned int uiValue)
{
    if (uiValue > 0xFFFF)
        return false;
    unsigned char block[4];
    BTFrameFields::putU16(block, 1);
    BTFrameFields::putU16(block + 2, uiValue);
    aBuffer.append(block, sizeof block);
    return true;
}
