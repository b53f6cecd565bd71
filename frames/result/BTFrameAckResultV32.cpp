#include "BTFrameAckResultV32.h"

#include "BTFrameAckIndex.h"

bool BTFrameAckResultV32::build(RhpBinary& aBuffer, int* pIndex)
{
    return BTFrameAckIndex::append(*this, "BTFrameAckResultV32", aBuffer, pIndex);
}
