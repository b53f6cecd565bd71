#include "BTFrameStartStopTuningV34.h"

bool BTFrameStartStopTuningV34::build(RhpBinary& aBuffer, bool bStart)
{
    const unsigned char request = bStart ? 0x01 : 0x00;
    aBuffer.append(&request, 1);
    return true;
}
