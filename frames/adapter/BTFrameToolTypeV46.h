#pragma once

#include "BTFrameToolTypeV32.h"

// Tool type of API 46 on: the V40 word with the sound-samples (bit 3) and display
// (bit 2) not-supported flags.
class BTFrameToolTypeV46 : public BTFrameToolTypeV32
{
public:
    ~BTFrameToolTypeV46() override = default;

    // False (logged, buffer empty) for a family or type outside 0 to 63.
    bool build(RhpBinary& aBuffer, int& iFamily, int& iType, bool bSameDirection, bool bPulse,
               bool bSoundNotSupported, bool bDisplayNotSupported) override;
    int extract(const RhpBinary& aBuffer, int& iFamily, int& iType, bool& bSameDirection, bool& bPulse,
                bool& bSoundNotSupported, bool& bDisplayNotSupported) override;
};
