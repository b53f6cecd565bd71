#include "BTFrameStartStopTuningV32.h"

bool BTFrameStartStopTuningV32::build(RhpBinary& aBuffer, bool bStart)
{
    if (!bStart)
        return false;
    const unsigned char start = 0x01;
    aBuffer.append(&start, 1);
    return true;
}
