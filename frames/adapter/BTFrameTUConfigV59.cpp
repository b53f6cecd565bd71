#include "BTFrameTUConfigV59.h"

#include "TUConfig.h"
#include "TUConfigRecord.h"

namespace
{
const TUConfigLayout kLayoutV59 = {"BTFrameTUConfigV59", 46, 26, 43, 44};
}

int BTFrameTUConfigV59::build(RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    TUConfigRecordV59 record;
    std::string error;
    if (!fillTUConfigRecord(record, pTUConfig, error))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameTUConfigV59", "build", error);
        return 0;
    }
    record.bytes[44] = pTUConfig->getBWaitAckResult() ? 1 : 0;
    aBuffer.append(record.bytes, sizeof record.bytes);
    return 1;
}

int BTFrameTUConfigV59::extract(const RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    if (int code = checkExtract(kLayoutV59, aBuffer, pTUConfig))
        return code;
    TUConfigRecordV59 record;
    aBuffer.copyTo(record.bytes, sizeof record.bytes);
    applyTUConfigRecord(record, pTUConfig);
    pTUConfig->setBWaitAckResult(record.bytes[44] != 0);
    return 0;
}
