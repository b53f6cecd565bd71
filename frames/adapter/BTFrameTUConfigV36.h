#pragma once

#include "BTFrameTUConfigV35.h"

// Tool configuration of API 36 and 40 to 43: the 32-byte block carries the OK and
// NOK curve stacks and the curve sample count, and is read back.
class BTFrameTUConfigV36 : public BTFrameTUConfigV35
{
public:
    ~BTFrameTUConfigV36() override = default;

    int build(RhpBinary& aBuffer, TUConfig* pTUConfig) override;
    // 0; 8 (logged, unit untouched) for a block that is not 32 bytes, 7 for no
    // unit. The unit becomes a battery unit with a tool configuration of its id.
    int extract(const RhpBinary& aBuffer, TUConfig* pTUConfig) override;
};
