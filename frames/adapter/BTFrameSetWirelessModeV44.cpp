#include "BTFrameSetWirelessModeV44.h"

#include "BTModeRequest.h"

bool BTFrameSetWirelessModeV44::build(RhpBinary& aBuffer, bool bStandAlone)
{
    BTModeRequest::append(aBuffer, 0x00, 0x10, bStandAlone ? 0x0001 : 0x0000);
    return true;
}

int BTFrameSetWirelessModeV44::extract(const RhpBinary& aBuffer, bool& bStandAlone)
{
    std::uint16_t word = 0;
    if (!BTModeRequest::readAnswer(aBuffer, word))
        return 8;
    bStandAlone = word != 0;
    return 0;
}
