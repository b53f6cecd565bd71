#include "BTFrameTUConfigV57.h"

#include "TUConfigRecord.h"

namespace
{
const TUConfigLayout kLayoutV57 = {"BTFrameTUConfigV57", 44, -1, 42, -1};
}

int BTFrameTUConfigV57::build(RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return buildWith(kLayoutV57, aBuffer, pTUConfig);
}

int BTFrameTUConfigV57::extract(const RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return extractWith(kLayoutV57, aBuffer, pTUConfig);
}
