#pragma once

#include "BTFrameToolType.h"
#include "Loggable.h"

#include <cstdint>

// Tool type of API 32 to 36: one big-endian word 0x80400000 | family << 16 |
// type << 6 | flag bits; this version carries only the same-direction flag
// (bit 0) and refuses a pulse tool. Stateless.
class BTFrameToolTypeV32 : public BTFrameToolType, public virtual Loggable
{
public:
    ~BTFrameToolTypeV32() override = default;

    // Replaces the buffer's content by the block; false (logged, buffer empty)
    // for a pulse tool, or a family or type outside the 6 bits of its field.
    bool build(RhpBinary& aBuffer, int& iFamily, int& iType, bool bSameDirection, bool bPulse,
               bool bSoundNotSupported, bool bDisplayNotSupported) override;
    // 0; 8 (logged) for a block that is not 4 bytes: family 0, type -1, flags false.
    int extract(const RhpBinary& aBuffer, int& iFamily, int& iType, bool& bSameDirection, bool& bPulse,
                bool& bSoundNotSupported, bool& bDisplayNotSupported) override;

protected:
    // The word with the given flag bits; false (logged under source, buffer empty)
    // for a family or type that does not fit.
    bool buildWord(const char* source, RhpBinary& aBuffer, int iFamily, int iType, std::uint32_t flags);
    int extractWord(const char* source, const RhpBinary& aBuffer, int& iFamily, int& iType,
                    bool& bSameDirection, bool& bPulse, bool& bSoundNotSupported, bool& bDisplayNotSupported,
                    std::uint32_t& word);
};
