#include "BTFrameTUConfigV36.h"

#include "BTTUConfigBlock.h"

namespace
{
const BTTUConfigOffsets kLayout = {
    "BTFrameTUConfigV36", 32, -1, 8, false, 10, 15, 17, false, 18, 19, 20, -1, 21, 28, 30};
} // namespace

int BTFrameTUConfigV36::build(RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return buildTUConfigBlock(kLayout, *this, aBuffer, pTUConfig);
}

int BTFrameTUConfigV36::extract(const RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return extractTUConfigBlock(kLayout, *this, aBuffer, pTUConfig);
}
