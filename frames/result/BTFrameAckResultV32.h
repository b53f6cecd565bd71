#pragma once

#include "BTFrameAckResult.h"
#include "Loggable.h"

// The 2-byte acknowledgement of a result by its number: its low 16 bits, big-endian. Stateless.
class BTFrameAckResultV32 : public virtual Loggable, public BTFrameAckResult
{
public:
    ~BTFrameAckResultV32() override = default;

    // False (nothing appended) when pIndex is null.
    bool build(RhpBinary& aBuffer, int* pIndex) override;
};
