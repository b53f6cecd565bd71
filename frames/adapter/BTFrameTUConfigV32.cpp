#include "BTFrameTUConfigV32.h"

#include "BTTUConfigBlock.h"

namespace
{
const BTTUConfigOffsets kLayout = {
    "BTFrameTUConfigV32", 26, 8, -1, false, 9, 14, 16, true, -1, -1, 18, -1, 19, -1, -1};
} // namespace

int BTFrameTUConfigV32::build(RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return buildTUConfigBlock(kLayout, *this, aBuffer, pTUConfig);
}

int BTFrameTUConfigV32::extract(const RhpBinary&, TUConfig*)
{
    return 12;
}
