#pragma once

#include "BTFrameTUConfigV36.h"

// Tool configuration of API 44 and 45: the 34-byte block adds the curve-FIFO flag;
// the versions from 48 on derive from it.
class BTFrameTUConfigV44 : public BTFrameTUConfigV36
{
public:
    ~BTFrameTUConfigV44() override = default;

    int build(RhpBinary& aBuffer, TUConfig* pTUConfig) override;
    // 0; 8 (logged, unit untouched) for a block that is not 34 bytes, 7 for no
    // unit. The unit becomes a battery unit with a tool configuration of its id.
    int extract(const RhpBinary& aBuffer, TUConfig* pTUConfig) override;
};
