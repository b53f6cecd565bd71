#include "BTFrameTUConfigV44.h"

#include "BTTUConfigBlock.h"

namespace
{
const BTTUConfigOffsets kLayout = {
    "BTFrameTUConfigV44", 34, -1, 8, false, 10, 15, 17, false, 18, 19, 20, 21, 22, 29, 31};
} // namespace

int BTFrameTUConfigV44::build(RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return buildTUConfigBlock(kLayout, *this, aBuffer, pTUConfig);
}

int BTFrameTUConfigV44::extract(const RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return extractTUConfigBlock(kLayout, *this, aBuffer, pTUConfig);
}
