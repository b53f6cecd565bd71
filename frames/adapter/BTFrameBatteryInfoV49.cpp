#include "BTFrameBatteryInfoV49.h"

int BTFrameBatteryInfoV49::extract(const RhpBinary& aBuffer, int& iType, int& iVersion, int& iInfo3,
                                   int& iInfo4)
{
    const unsigned int expected = 6;
    if (aBuffer.getSize() != expected)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameBatteryInfoV49", "extract",
                    "Data size (" << aBuffer.getSize() << ") is not the expected one (" << expected << ")");
        iType = 0;
        iVersion = 0;
        return 8;
    }
    const unsigned char* data = aBuffer.getData();
    iType = data[0];
    iVersion = data[1];
    iInfo3 = data[2];
    iInfo4 = data[3];
    return 0;
}
