#include "BTFrameToolTypeV46.h"

namespace
{
const char* const kSource = "BTFrameToolTypeV46";
} // namespace

bool BTFrameToolTypeV46::build(RhpBinary& aBuffer, int& iFamily, int& iType, bool bSameDirection, bool bPulse,
                               bool bSoundNotSupported, bool bDisplayNotSupported)
{
    const std::uint32_t flags = (bSameDirection ? 0x01u : 0u) | (bPulse ? 0x02u : 0u) |
                                (bDisplayNotSupported ? 0x04u : 0u) | (bSoundNotSupported ? 0x08u : 0u);
    return buildWord(kSource, aBuffer, iFamily, iType, flags);
}

int BTFrameToolTypeV46::extract(const RhpBinary& aBuffer, int& iFamily, int& iType, bool& bSameDirection,
                                bool& bPulse, bool& bSoundNotSupported, bool& bDisplayNotSupported)
{
    std::uint32_t word = 0;
    const int status = extractWord(kSource, aBuffer, iFamily, iType, bSameDirection, bPulse,
                                   bSoundNotSupported, bDisplayNotSupported, word);
    if (status != 0)
        return status;
    bPulse = (word & 0x02) != 0;
    bDisplayNotSupported = (word & 0x04) != 0;
    bSoundNotSupported = (word & 0x08) != 0;
    return 0;
}
