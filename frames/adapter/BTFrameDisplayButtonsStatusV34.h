#pragma once

#include "BTFrameDisplayButtonsStatus.h"
#include "Loggable.h"

// Display-button query of API 34 on: request 04 00; the answer's word at bytes
// 2 and 3 holds seven button flags in bits 0 to 6. Stateless.
class BTFrameDisplayButtonsStatusV34 : public BTFrameDisplayButtonsStatus, public virtual Loggable
{
public:
    ~BTFrameDisplayButtonsStatusV34() override = default;

    bool build(RhpBinary& aBuffer) override;
    // 0; 8 (logged, flags unchanged) for an answer that is not 4 bytes.
    int extract(const RhpBinary& aBuffer, bool& bBit4, bool& bBit5, bool& bBit6, bool& bBit3, bool& bBit2,
                bool& bBit1, bool& bBit0) override;
};
