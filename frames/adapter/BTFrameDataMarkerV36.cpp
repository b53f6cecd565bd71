#include "BTFrameDataMarkerV36.h"

int BTFrameDataMarkerV36::build(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier)
{
    unsigned char block[16] = {};
    if (!buildGUID(block, static_cast<const UniqueIdentifier*>(pIdentifier)))
        return 1;
    aBuffer.append(block, sizeof block);
    return 0;
}

int BTFrameDataMarkerV36::extract(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer)
{
    if (aBuffer.getSize() != 16)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameDataMarkerV36", "extract",
                    "Incorrect data size ! BufferSize=" << aBuffer.getSize());
        return 8;
    }
    return extractGUID(pIdentifier, aBuffer.getData());
}
