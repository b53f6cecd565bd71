#include "BTFrameRemoteControlModeSelectV33.h"

#include "BTModeRequest.h"

bool BTFrameRemoteControlModeSelectV33::build(RhpBinary& aBuffer, const int& iMode)
{
    if (!BTModeRequest::fitsWord(iMode))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameRemoteControlModeSelectV33", "build",
                    "Parameters values are not correct");
        return false;
    }
    BTModeRequest::append(aBuffer, 0x02, 0x00, static_cast<std::uint16_t>(iMode));
    return true;
}
