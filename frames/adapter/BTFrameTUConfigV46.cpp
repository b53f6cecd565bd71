#include "BTFrameTUConfigV46.h"

#include "BTTUConfigBlock.h"

namespace
{
const BTTUConfigOffsets kLayout = {
    "BTFrameTUConfigV46", 34, -1, 8, true, 10, 15, 17, false, 18, 19, 20, 21, 22, 29, 31};
} // namespace

int BTFrameTUConfigV46::build(RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return buildTUConfigBlock(kLayout, *this, aBuffer, pTUConfig);
}

int BTFrameTUConfigV46::extract(const RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return extractTUConfigBlock(kLayout, *this, aBuffer, pTUConfig);
}
