#include "BTFrameToolTypeV40.h"

namespace
{
const char* const kSource = "BTFrameToolTypeV40";
} // namespace

bool BTFrameToolTypeV40::build(RhpBinary& aBuffer, int& iFamily, int& iType, bool bSameDirection, bool bPulse,
                               bool bSoundNotSupported, bool bDisplayNotSupported)
{
    const std::uint32_t flags = (bSameDirection ? 0x01u : 0u) | (bPulse ? 0x02u : 0u);
    return buildWord(kSource, aBuffer, iFamily, iType, flags);
}

int BTFrameToolTypeV40::extract(const RhpBinary& aBuffer, int& iFamily, int& iType, bool& bSameDirection,
                                bool& bPulse, bool& bSoundNotSupported, bool& bDisplayNotSupported)
{
    std::uint32_t word = 0;
    const int status = extractWord(kSource, aBuffer, iFamily, iType, bSameDirection, bPulse,
                                   bSoundNotSupported, bDisplayNotSupported, word);
    if (status != 0)
        return status;
    bPulse = (word & 0x02) != 0;
    return 0;
}
