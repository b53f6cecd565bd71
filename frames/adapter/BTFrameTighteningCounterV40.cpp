#include "BTFrameTighteningCounterV40.h"

#include "BTFrameFields.h"

namespace
{
const char* const kSource = "BTFrameTighteningCounterV40";
} // namespace

int BTFrameTighteningCounterV40::extract(const RhpBinary& aBuffer, int& iTightenings, int& iPulses)
{
    if (checkSize(kSource, aBuffer, 8) != 0)
    {
        iTightenings = 0;
        iPulses = 0;
        return 8;
    }
    iTightenings = static_cast<int>(BTFrameFields::getU32(aBuffer.getData()));
    iPulses = static_cast<int>(BTFrameFields::getU32(aBuffer.getData() + 4));
    return 0;
}
