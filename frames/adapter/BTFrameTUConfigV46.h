#pragma once

#include "BTFrameTUConfigV36.h"

// Tool configuration of API 46 and 47: the V44 block, each non-empty curve stack
// byte carrying the sum of both stacks.
class BTFrameTUConfigV46 : public BTFrameTUConfigV36
{
public:
    ~BTFrameTUConfigV46() override = default;

    int build(RhpBinary& aBuffer, TUConfig* pTUConfig) override;
    // 0; 8 (logged, unit untouched) for a block that is not 34 bytes, 7 for no
    // unit. The unit becomes a battery unit with a tool configuration of its id.
    int extract(const RhpBinary& aBuffer, TUConfig* pTUConfig) override;
};
