#pragma once

#include "BTFrameToolTypeV32.h"

// Tool type of API 40 to 45: the V32 word with the pulse flag in bit 1.
class BTFrameToolTypeV40 : public BTFrameToolTypeV32
{
public:
    ~BTFrameToolTypeV40() override = default;

    // False (logged, buffer empty) for a family or type outside 0 to 63.
    bool build(RhpBinary& aBuffer, int& iFamily, int& iType, bool bSameDirection, bool bPulse,
               bool bSoundNotSupported, bool bDisplayNotSupported) override;
    int extract(const RhpBinary& aBuffer, int& iFamily, int& iType, bool& bSameDirection, bool& bPulse,
                bool& bSoundNotSupported, bool& bDisplayNotSupported) override;
};
