/*
 * Sets up the thresholds for one battery quantity, compares settings and carries them through a
 * serializer. Index, key and value type of an item have to be the same in the write and the read
 * method.
 */
#include "BatteryMonitoringSettings.h"

#include "Serializer.h"

BatteryMonitoringSettings::BatteryMonitoringSettings(std::int32_t type) : tType(type)
{
    // Only the thresholds depend on the type: type 1 starts with 60 and 60, but both enable flags
    // are still false.
    if (type == 1)
    {
        uiInfoThreshold = 60;
        uiWarningThreshold = 60;
    }
}

bool BatteryMonitoringSettings::operator==(const BatteryMonitoringSettings& o) const
{
    return bInfoEnable == o.bInfoEnable && bWarningEnable == o.bWarningEnable &&
           uiInfoThreshold == o.uiInfoThreshold && uiWarningThreshold == o.uiWarningThreshold &&
           tType == o.tType;
}

void BatteryMonitoringSettings::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "bInfoEnable", bInfoEnable);
    s.writeBool(2, "bWarningEnable", bWarningEnable);
    s.writeUInt32(3, "uiInfoThreshold", uiInfoThreshold);
    s.writeUInt32(4, "uiWarningThreshold", uiWarningThreshold);
    s.writeInt32(5, "tType", tType);
}

void BatteryMonitoringSettings::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "bInfoEnable", bInfoEnable);
    s.readBool(2, "bWarningEnable", bWarningEnable);
    s.readUInt32(3, "uiInfoThreshold", uiInfoThreshold);
    s.readUInt32(4, "uiWarningThreshold", uiWarningThreshold);
    s.readInt32(5, "tType", tType);
}
