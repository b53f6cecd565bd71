#include "BTFrameGetGyroCalibStatusV57.h"

int BTFrameGetGyroCalibStatusV57::extract(int& iStatus, int& iProgression, const RhpBinary& aBuffer)
{
    if (aBuffer.getSize() != 4)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameGetGyroCalibStatusV57", "extract",
                    "Incorrect data size, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    iStatus = aBuffer.getData()[2];
    iProgression = aBuffer.getData()[3];
    return 0;
}
