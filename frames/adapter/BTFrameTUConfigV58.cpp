#include "BTFrameTUConfigV58.h"

#include "TUConfigRecord.h"

int BTFrameTUConfigV58::build(RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    TUConfigRecordV58 record;
    std::string error;
    if (!fillTUConfigRecord(record, pTUConfig, error))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameTUConfigV58", "build", error);
        return 0;
    }
    aBuffer.append(record.bytes, sizeof record.bytes);
    return 1;
}

int BTFrameTUConfigV58::extract(const RhpBinary& aBuffer, TUConfig* pTUConfig)
{
    if (int code = checkExtract(g_tuConfigLayoutV58, aBuffer, pTUConfig))
        return code;
    TUConfigRecordV58 record;
    aBuffer.copyTo(record.bytes, sizeof record.bytes);
    applyTUConfigRecord(record, pTUConfig);
    return 0;
}
