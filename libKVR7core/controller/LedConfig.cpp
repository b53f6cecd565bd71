#include "LedConfig.h"

#include "CheckedEnumeration.h"
#include "LoadFailure.h"
#include "PersistenceSupport.h"
#include "Serializer.h"
#include "ValueHelpers.h"

namespace
{
const char* const kFile = "LedConfig";
const char* const kLoad = "LedConfig::Load";
const char* const kStore = "LedConfig::Store";

// The codes on which a load stops.
bool stopsLoad(const Loggable& owner, int rc)
{
    return (rc == -1 || rc == -2 || rc == -5) && isLoadFailure(owner, rc, kFile, kLoad);
}
} // namespace

bool LedConfig::isValidLedId(std::int32_t id)
{
    return isStrictlyBetween(-1, kNbLedIds, id, "Enum_LedId");
}

void LedConfig::resetAttributes()
{
    iDuration = 0;
    tLed = Enum_LED_GREEN;
    ucFrequency = 0;
    uiDelay = 0;
    uiDutyCycle = 0;
}

bool LedConfig::operator==(const LedConfig& other) const
{
    return iDuration == other.iDuration && tLed == other.tLed && ucFrequency == other.ucFrequency &&
           uiDelay == other.uiDelay && uiDutyCycle == other.uiDutyCycle;
}

void LedConfig::serializeAttributes(Serializer& s)
{
    s.writeUInt32(0, "iDuration", static_cast<std::uint32_t>(iDuration));
    s.writeInt32(1, "tLed", tLed);
    s.writeUInt32(2, "ucFrequency", ucFrequency);
    s.writeUInt32(3, "uiDelay", uiDelay);
    s.writeUInt32(4, "uiDutyCycle", uiDutyCycle);
}

void LedConfig::unserializeAttributes(Serializer& s)
{
    std::uint32_t duration = static_cast<std::uint32_t>(iDuration);
    if (s.readUInt32(0, "iDuration", duration))
        iDuration = static_cast<std::int32_t>(duration);
    std::int32_t led = Enum_LED_GREEN;
    if (!readCheckedEnumeration(s, 1, "tLed", kNbLedIds, Enum_LED_GREEN, led, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "LedConfig::unserializeAttributes",
                    "Reading Error param : tLed set to default value : Enum_LED_GREEN");
    tLed = static_cast<Enum_LedId>(led);
    s.readUInt32(2, "ucFrequency", ucFrequency);
    s.readUInt32(3, "uiDelay", uiDelay);
    s.readUInt32(4, "uiDutyCycle", uiDutyCycle);
}

int LedConfig::Store(PersistenceSupport& support)
{
    const int begin = support.beginStore(this);
    if (begin == -1)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, kStore, "can not open the file");
    if (begin != 0)
        return begin;
    support.putInt("tLed", tLed);
    support.putUnsigned("ucFrequency", ucFrequency);
    support.putUnsigned("uiDutyCycle", uiDutyCycle);
    support.putUnsigned("uiDelay", uiDelay);
    support.putUnsigned("iDuration", static_cast<unsigned>(iDuration));
    const int end = support.endStore(this);
    if (end == -4)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, kStore, "can not write in the file");
    else if (end == -3)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, kStore, "store operation failed");
    return end;
}

int LedConfig::Load(PersistenceSupport& support, int mode)
{
    if (mode != 0 && mode != 1 && mode != 2)
        return 0;
    if (mode != 2)
    {
        const int rc = support.loadRootObject(this, 0);
        if (stopsLoad(*this, rc))
            return rc;
        int led = Enum_LED_GREEN;
        support.getInt("tLed", led);
        if (!isValidLedId(led))
        {
            led = Enum_LED_GREEN;
            KVR7_LOG_AT(*this, Loggable::ERROR, kFile, kLoad,
                        " Reading Error param : tLed set to default value : ");
        }
        tLed = static_cast<Enum_LedId>(led);
        support.getUnsigned("ucFrequency", ucFrequency);
        support.getUnsigned("uiDutyCycle", uiDutyCycle);
        support.getUnsigned("uiDelay", uiDelay);
        unsigned duration = static_cast<unsigned>(iDuration);
        support.getUnsigned("iDuration", duration);
        iDuration = static_cast<std::int32_t>(duration);
        if (mode == 1)
        {
            support.endLoad(this, 0);
            return 0;
        }
        support.endLoad(this, 1);
    }
    const int rc = support.loadRootObject(this, 1);
    if (stopsLoad(*this, rc))
        return rc;
    support.endLoad(this, 0);
    return 0;
}
