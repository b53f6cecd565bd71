#include "BTFrameTUConfigV48.h"

#include "TUConfigRecord.h"

#include <string>
#include <vector>

namespace
{
const TUConfigLayout kLayoutV48 = {"BTFrameTUConfigV48", 42, -1, -1, -1};
}

int BTFrameTUConfigV48::build(RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return buildWith(kLayoutV48, aBuffer, pTUConfig);
}

int BTFrameTUConfigV48::extract(const RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    return extractWith(kLayoutV48, aBuffer, pTUConfig);
}

int BTFrameTUConfigV48::buildWith(const TUConfigLayout& layout, RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    std::vector<unsigned char> block(layout.size);
    std::string error;
    if (!fillTUConfigBlock(layout, block.data(), pTUConfig, error))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, layout.source, "build", error);
        return 0;
    }
    aBuffer.append(block.data(), layout.size);
    return 1;
}

int BTFrameTUConfigV48::checkExtract(const TUConfigLayout& layout, const RhpBinary& aBuffer,
                                     const TUConfig* pTUConfig)
{
    if (aBuffer.getSize() != layout.size)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, layout.source, "extract",
                    "Incorrect data size ! BufferSize=" << aBuffer.getSize());
        return 8;
    }
    if (!pTUConfig)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, layout.source, "extract", "aTUConfig is NULL");
        return 7;
    }
    return 0;
}

int BTFrameTUConfigV48::extractWith(const TUConfigLayout& layout, const RhpBinary& aBuffer,
                                    TUConfig* pTUConfig)
{
    if (int code = checkExtract(layout, aBuffer, pTUConfig))
        return code;
    applyTUConfigBlock(layout, aBuffer.getData(), pTUConfig);
    return 0;
}
