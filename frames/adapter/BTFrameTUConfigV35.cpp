#include "BTFrameTUConfigV35.h"

#include "BTTUConfigBlock.h"

namespace
{
const BTTUConfigOffsets kLayout = {
    "BTFrameTUConfigV35", 30, 8, -1, false, 9, 14, 16, false, 17, 18, 19, -1, 20, 27, -1};
} // namespace

int BTFrameTUConfigV35::build(RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return buildTUConfigBlock(kLayout, *this, aBuffer, pTUConfig);
}
