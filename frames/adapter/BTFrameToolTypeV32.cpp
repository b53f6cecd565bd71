#include "BTFrameToolTypeV32.h"

#include "BTFrameFields.h"

namespace
{
const char* const kSource = "BTFrameToolTypeV32";
const std::uint32_t kFixedBits = 0x80400000;

bool fitsSixBits(int v)
{
    return v >= 0 && v <= 63;
}
} // namespace

bool BTFrameToolTypeV32::build(RhpBinary& aBuffer, int& iFamily, int& iType, bool bSameDirection, bool bPulse,
                               bool, bool)
{
    if (bPulse)
    {
        aBuffer.clear();
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "build", "Parameters values are not correct");
        return false;
    }
    return buildWord(kSource, aBuffer, iFamily, iType, bSameDirection ? 0x01 : 0x00);
}

int BTFrameToolTypeV32::extract(const RhpBinary& aBuffer, int& iFamily, int& iType, bool& bSameDirection,
                                bool& bPulse, bool& bSoundNotSupported, bool& bDisplayNotSupported)
{
    std::uint32_t word = 0;
    return extractWord(kSource, aBuffer, iFamily, iType, bSameDirection, bPulse, bSoundNotSupported,
                       bDisplayNotSupported, word);
}

bool BTFrameToolTypeV32::buildWord(const char* source, RhpBinary& aBuffer, int iFamily, int iType,
                                   std::uint32_t flags)
{
    aBuffer.clear();
    // A wider family would land on the fixed bit 22, a wider type on the family.
    if (!fitsSixBits(iFamily) || !fitsSixBits(iType))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "build", "Parameters values are not correct");
        return false;
    }
    const std::uint32_t word = kFixedBits | (static_cast<std::uint32_t>(iFamily) << 16) |
                               (static_cast<std::uint32_t>(iType) << 6) | flags;
    unsigned char block[4];
    BTFrameFields::putU32(block, word);
    aBuffer.append(block, sizeof block);
    return true;
}

int BTFrameToolTypeV32::extractWord(const char* source, const RhpBinary& aBuffer, int& iFamily, int& iType,
                                    bool& bSameDirection, bool& bPulse, bool& bSoundNotSupported,
                                    bool& bDisplayNotSupported, std::uint32_t& word)
{
    bPulse = false;
    bSoundNotSupported = false;
    bDisplayNotSupported = false;
    if (aBuffer.getSize() != 4)
    {
        iFamily = 0;
        iType = -1;
        bSameDirection = false;
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "extract",
                    "Data size is not the expected one, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    word = BTFrameFields::getU32(aBuffer.getData());
    iFamily = static_cast<int>(getBitField(&word, 16, 21));
    iType = static_cast<int>(getBitField(&word, 6, 11));
    bSameDirection = (word & 0x01) != 0;
    return 0;
}
