#include "BTFrameDisplayButtonsStatusV34.h"

#include "BTModeRequest.h"

bool BTFrameDisplayButtonsStatusV34::build(RhpBinary& aBuffer)
{
    BTModeRequest::append(aBuffer, 0x04, 0x00, 0);
    return true;
}

int BTFrameDisplayButtonsStatusV34::extract(const RhpBinary& aBuffer, bool& bBit4, bool& bBit5, bool& bBit6,
                                            bool& bBit3, bool& bBit2, bool& bBit1, bool& bBit0)
{
    std::uint16_t word = 0;
    if (!BTModeRequest::readAnswer(aBuffer, word))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameDisplayButtonsStatusV34", "extract",
                    "Incorrect data size, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    bBit4 = (word & 0x10) != 0;
    bBit5 = (word & 0x20) != 0;
    bBit6 = (word & 0x40) != 0;
    bBit3 = (word & 0x08) != 0;
    bBit2 = (word & 0x04) != 0;
    bBit1 = (word & 0x02) != 0;
    bBit0 = (word & 0x01) != 0;
    return 0;
}
