#include "BTFrameRemoteControlPsetLoadV33.h"

#include "BTModeRequest.h"

bool BTFrameRemoteControlPsetLoadV33::build(RhpBinary& aBuffer, int iPSetNumber)
{
    if (!BTModeRequest::fitsWord(iPSetNumber))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameRemoteControlPsetLoadV33", "build",
                    "Parameters values are not correct");
        return false;
    }
    BTModeRequest::append(aBuffer, 0x03, 0x00, static_cast<std::uint16_t>(iPSetNumber));
    return true;
}

int BTFrameRemoteControlPsetLoadV33::extract(int& iPSetNumber, const RhpBinary& aBuffer)
{
    std::uint16_t word = 0;
    if (!BTModeRequest::readAnswer(aBuffer, word))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameRemoteControlPsetLoadV33", "extract",
                    "Incorrect data size, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    iPSetNumber = word;
    return 0;
}
