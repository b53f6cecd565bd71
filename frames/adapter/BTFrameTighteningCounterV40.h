#pragma once

#include "BTFrameTighteningCounterV32.h"

// Tightening counters of API 40 on: tightenings then pulses, 32 bits big-endian each.
class BTFrameTighteningCounterV40 : public BTFrameTighteningCounterV32
{
public:
    ~BTFrameTighteningCounterV40() override = default;

    // 0; 8 (logged, both 0) for a block that is not 8 bytes.
    int extract(const RhpBinary& aBuffer, int& iTightenings, int& iPulses) override;
};
