#include "LedStatus.h"

#include "CheckedEnumeration.h"
#include "Serializer.h"

void LedStatus::resetAttributes()
{
    bState = false;
    tLed = Enum_LED_GREEN;
}

bool LedStatus::operator==(const LedStatus& other) const
{
    return bState == other.bState && tLed == other.tLed && itsLedConfig == other.itsLedConfig;
}

void LedStatus::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "bState", bState);
    s.writeInt32(2, "tLed", tLed);
}

void LedStatus::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "bState", bState);
    std::int32_t led = Enum_LED_GREEN;
    if (!readCheckedEnumeration(s, 2, "tLed", LedConfig::kNbLedIds, Enum_LED_GREEN, led, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, "LedStatus", "LedStatus::unserializeAttributes",
                    "Reading Error param : tLed set to default value : Enum_LED_GREEN");
    tLed = static_cast<Enum_LedId>(led);
}

void LedStatus::serializeRelations(Serializer& s)
{
    s.writeRelation("itsLedConfig", &itsLedConfig);
}

Serializable* LedStatus::unserializeGetCompositionPointer(const std::string& roleName,
                                                          const std::string& className, int, bool&)
{
    if (roleName == "itsLedConfig" && className == "LedConfig")
        return &itsLedConfig;
    return nullptr;
}
