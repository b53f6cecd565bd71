#include "BTFrameGetTuningStatusV33.h"

int BTFrameGetTuningStatusV33::extract(unsigned int& uiFirst, unsigned int& uiSecond,
                                       const RhpBinary& aBuffer)
{
    if (aBuffer.getSize() != 4)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameGetTuningStatusV33", "extract",
                    "Incorrect data size, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    uiFirst = aBuffer.getData()[2];
    uiSecond = aBuffer.getData()[3];
    return 0;
}
