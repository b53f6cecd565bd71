#pragma once

#include "BTFrameAckCurve.h"
#include "Loggable.h"

// The 2-byte acknowledgement of a curve by its number: its low 16 bits, big-endian. Stateless.
class BTFrameAckCurveV32 : public virtual Loggable, public BTFrameAckCurve
{
public:
    ~BTFrameAckCurveV32() override = default;

    // False (nothing appended) when pIndex is null.
    bool build(RhpBinary& aBuffer, int* pIndex) override;
};
