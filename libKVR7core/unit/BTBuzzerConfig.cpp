/*
 * Builds the buzzer entry for a result type, compares entries field by field and moves them
 * through a serializer. The constructor starts from the defaults declared in the class, and the
 * write and read methods mirror each other item by item.
 */
#include "BTBuzzerConfig.h"

#include "Serializer.h"

BTBuzzerConfig::BTBuzzerConfig(std::int32_t resultType) : tBuzzerResultType(resultType)
{
    // For type 2 the frequency code changes as well, from its default 1 to 0; other types stay
    // disabled with a beep count of 0.
    if (resultType == 2)
    {
        bIsEntryEnabled = true;
        uiBuzzerBeepCount = 1;
        tBuzzerBeepType = 1;
        tBuzzerBeepFreq = 0;
    }
}

bool BTBuzzerConfig::operator==(const BTBuzzerConfig& o) const
{
    return bIsEntryEnabled == o.bIsEntryEnabled && tBuzzerResultType == o.tBuzzerResultType &&
           uiBuzzerBeepCount == o.uiBuzzerBeepCount && tBuzzerBeepType == o.tBuzzerBeepType &&
           tBuzzerBeepFreq == o.tBuzzerBeepFreq;
}

void BTBuzzerConfig::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "bIsEntryEnabled", bIsEntryEnabled);
    s.writeInt32(2, "tBuzzerResultType", tBuzzerResultType);
    s.writeUInt32(3, "uiBuzzerBeepCount", uiBuzzerBeepCount);
    s.writeInt32(4, "tBuzzerBeepType", tBuzzerBeepType);
    s.writeInt32(5, "tBuzzerBeepFreq", tBuzzerBeepFreq);
}

void BTBuzzerConfig::unserializeAttributes(Serializer& s)
{
    // The enumerations are kept as read.
    s.readBool(1, "bIsEntryEnabled", bIsEntryEnabled);
    s.readInt32(2, "tBuzzerResultType", tBuzzerResultType);
    s.readUInt32(3, "uiBuzzerBeepCount", uiBuzzerBeepCount);
    s.readInt32(4, "tBuzzerBeepType", tBuzzerBeepType);
    s.readInt32(5, "tBuzzerBeepFreq", tBuzzerBeepFreq);
}
