#include "BTFrameAckCurveV32.h"

#include "BTFrameAckIndex.h"

bool BTFrameAckCurveV32::build(RhpBinary& aBuffer, int* pIndex)
{
    return BTFrameAckIndex::append(*this, "BTFrameAckCurveV32", aBuffer, pIndex);
}
