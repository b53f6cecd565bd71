#include "BTFrameRemoteControlStartFixtureV50.h"

bool BTFrameRemoteControlStartFixtureV50::build(RhpBinary& aBuffer, bool bRelease)
{
    const unsigned char block[6] = {6, 0x10, 0, static_cast<unsigned char>(bRelease ? 0 : 1), 0, 0};
    aBuffer.append(block, sizeof block);
    return true;
}
