#pragma once

#include "BTFrameTighteningCounter.h"
#include "Loggable.h"

// Tightening counter of API 32 to 36: the number of tightenings, 32 bits
// big-endian. Read only; stateless.
class BTFrameTighteningCounterV32 : public BTFrameTighteningCounter, public virtual Loggable
{
public:
    ~BTFrameTighteningCounterV32() override = default;

    // 0, pulses 0; 8 (logged, both 0) for a block that is not 4 bytes.
    int extract(const RhpBinary& aBuffer, int& iTightenings, int& iPulses) override;

protected:
    // 0 when the block has the size, else 8 (logged under source).
    int checkSize(const char* source, const RhpBinary& aBuffer, unsigned int uiSize);
};
