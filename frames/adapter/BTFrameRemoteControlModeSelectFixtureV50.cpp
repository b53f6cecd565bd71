#include "BTFrameRemoteControlModeSelectFixtureV50.h"

#include "BTFrameFields.h"

bool BTFrameRemoteControlModeSelectFixtureV50::build(RhpBinary& aBuffer, const int& iMode)
{
    unsigned char block[6] = {6, 0x00};
    BTFrameFields::putU16(block + 2, static_cast<std::uint32_t>(iMode));
    aBuffer.append(block, sizeof block);
    return true;
}
