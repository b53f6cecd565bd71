#include "BTFrameTUConfigV33.h"

#include "BTTUConfigBlock.h"

namespace
{
const BTTUConfigOffsets kLayout = {
    "BTFrameTUConfigV33", 28, 8, -1, false, 9, 14, 16, false, 17, 18, 19, -1, 20, -1, -1};
} // namespace

int BTFrameTUConfigV33::build(RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return buildTUConfigBlock(kLayout, *this, aBuffer, pTUConfig);
}

int BTFrameTUConfigV33::extract(const RhpBinary&, TUConfig*)
{
    return 12;
}
