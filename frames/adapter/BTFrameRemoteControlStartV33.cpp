#include "BTFrameRemoteControlStartV33.h"

#include "BTModeRequest.h"

bool BTFrameRemoteControlStartV33::build(RhpBinary& aBuffer, bool bRelease, int iValue)
{
    const int word = bRelease ? 0 : iValue;
    if (!BTModeRequest::fitsWord(word))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameRemoteControlStartV33", "build",
                    "Parameters values are not correct");
        return false;
    }
    BTModeRequest::append(aBuffer, 0x02, 0x10, static_cast<std::uint16_t>(word));
    return true;
}
