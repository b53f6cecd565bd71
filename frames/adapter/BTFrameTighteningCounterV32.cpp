#include "BTFrameTighteningCounterV32.h"

#include "BTFrameFields.h"

namespace
{
const char* const kSource = "BTFrameTighteningCounterV32";
} // namespace

int BTFrameTighteningCounterV32::extract(const RhpBinary& aBuffer, int& iTightenings, int& iPulses)
{
    iPulses = 0;
    if (checkSize(kSource, aBuffer, 4) != 0)
    {
        iTightenings = 0;
        return 8;
    }
    iTightenings = static_cast<int>(BTFrameFields::getU32(aBuffer.getData()));
    return 0;
}

int BTFrameTighteningCounterV32::checkSize(const char* source, const RhpBinary& aBuffer, unsigned int uiSize)
{
    if (aBuffer.getSize() == uiSize)
        return 0;
    KVR7_LOG_AT(*this, Loggable::ERROR, source, "extract",
                "Data size is not the expected one, aBuffer.getSize()=" << aBuffer.getSize());
    return 8;
}
