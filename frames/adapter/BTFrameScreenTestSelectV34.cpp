#include "BTFrameScreenTestSelectV34.h"

#include "BTModeRequest.h"

bool BTFrameScreenTestSelectV34::build(RhpBinary& aBuffer, int iImage)
{
    if (!BTModeRequest::fitsWord(iImage))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameScreenTestSelectV34", "build",
                    "Parameters values are not correct");
        return false;
    }
    BTModeRequest::append(aBuffer, 0x05, 0x00, static_cast<std::uint16_t>(iImage));
    return true;
}
