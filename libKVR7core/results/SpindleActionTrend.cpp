#include "SpindleActionTrend.h"

#include "Monitoring2ndSensor.h"
#include "ResultEnumerations.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "SpindleActionTrend";
}

SpindleActionTrend& SpindleActionTrend::operator=(const SpindleActionTrend& other)
{
    if (this == &other)
        return *this;
#define OVIK_TREND_COPY(index, key, cap) key = other.key;
    OVIK_SPINDLE_TRENDS(OVIK_TREND_COPY)
#undef OVIK_TREND_COPY
    return *this;
}

void SpindleActionTrend::initAttributes()
{
#define OVIK_TREND_INIT(index, key, cap) key = Enum_TREND_UNKNOW;
    OVIK_SPINDLE_TRENDS(OVIK_TREND_INIT)
#undef OVIK_TREND_INIT
}

bool SpindleActionTrend::operator==(const SpindleActionTrend& other) const
{
#define OVIK_TREND_EQUAL(index, key, cap)                                                                    \
    if (key != other.key)                                                                                    \
        return false;
    OVIK_SPINDLE_TRENDS(OVIK_TREND_EQUAL)
#undef OVIK_TREND_EQUAL
    return true;
}

void SpindleActionTrend::serializeAttributes(Serializer& s)
{
#define OVIK_TREND_WRITE(index, key, cap) writeEnumeration16(s, index, #key, key);
    OVIK_SPINDLE_TRENDS(OVIK_TREND_WRITE)
#undef OVIK_TREND_WRITE
}

void SpindleActionTrend::unserializeAttributes(Serializer& s)
{
#define OVIK_TREND_READ(index, key, cap)                                                                     \
    readEnumeration16(*this, kFile, "SpindleActionTrend::unserializeAttributes", s, index, #key, -2, 5,      \
                      Enum_TREND_UNKNOW, "Enum_TREND_UNKNOW", key);
    OVIK_SPINDLE_TRENDS(OVIK_TREND_READ)
#undef OVIK_TREND_READ
}

int SpindleActionTrend::convert(const st_TighteningTrend* trend)
{
    if (!trend)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "SpindleActionTrend::convert",
                    " &aTighteningTrend = NULL");
        return 32;
    }
#define OVIK_TREND_CONVERT(index, key, cap) key = trend->aiTrend[index - 1];
    OVIK_SPINDLE_TRENDS(OVIK_TREND_CONVERT)
#undef OVIK_TREND_CONVERT
    return 0;
}

std::int32_t SpindleActionTrend::getAngleTrendOfControlSensor(std::int32_t sensor) const
{
    return sensor == Enum_EMBEDDED_SENSOR ? tEnumAngleTrend : tEnumAngleAdditionalSensorTrend;
}

std::int32_t SpindleActionTrend::getAngleTrendOfSecondSensor(std::int32_t sensor) const
{
    return sensor == Enum_EMBEDDED_SENSOR ? tEnumAngleAdditionalSensorTrend : tEnumAngleTrend;
}

std::int32_t SpindleActionTrend::getTorqueTrendOfControlSensor(std::int32_t sensor) const
{
    return sensor == Enum_EMBEDDED_SENSOR ? tEnumTorqueTrend : tEnumTorqueAdditionalSensorTrend;
}

std::int32_t SpindleActionTrend::getTorqueTrendOfSecondSensor(std::int32_t sensor) const
{
    return sensor == Enum_EMBEDDED_SENSOR ? tEnumTorqueAdditionalSensorTrend : tEnumTorqueTrend;
}
