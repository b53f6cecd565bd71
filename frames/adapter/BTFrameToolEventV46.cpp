#include "BTFrameToolEventV46.h"

#include "BTFrameFields.h"

int BTFrameToolEventV46::readCounters(const char* operation, int& iCounter1, int& iCounter2, int& iCounter3,
                                      unsigned char& ucHasCounter3, const RhpBinary& aBuffer)
{
    ucHasCounter3 = 1;
    if (aBuffer.getSize() != 8)
    {
        iCounter1 = 0;
        iCounter2 = 0;
        iCounter3 = 0;
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameToolEventV46", operation,
                    "Data size (" << aBuffer.getSize() << ") is not the expected one (" << 8 << ")");
        return 8;
    }
    iCounter1 = BTFrameFields::getU16(aBuffer.getData() + 2);
    iCounter2 = BTFrameFields::getU16(aBuffer.getData() + 4);
    iCounter3 = BTFrameFields::getU16(aBuffer.getData() + 6);
    return 0;
}
