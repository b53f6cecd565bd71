#pragma once

#include "BTFrameTUConfig.h"
#include "Loggable.h"

// Tool configuration of API 33 and 34: a bare 28-byte block, written only; the
// later versions derive from it. Stateless.
class BTFrameTUConfigV33 : public BTFrameTUConfig, public virtual Loggable
{
public:
    ~BTFrameTUConfigV33() override = default;

    // 1 with the block appended; 0 (nothing appended, logged) for a unit that is
    // missing, not a battery unit, or without a tool configuration of its own id.
    int build(RhpBinary& aBuffer, TUConfig* pTUConfig) override;
    // 12: this version does not read the block back.
    int extract(const RhpBinary& aBuffer, TUConfig* pTUConfig) override;
};
