#include "IODeviceConfig.h"

#include "Serializer.h"

#include <algorithm>
#include <iterator>

IODeviceConfig::IODeviceConfig(const IODeviceConfig& other) : IODeviceConfig()
{
    *this = other;
}

IODeviceConfig& IODeviceConfig::operator=(const IODeviceConfig& other)
{
    if (this == &other)
        return *this;
    cleanUpRelations();
    tType = other.tType;
    ucDevNo = other.ucDevNo;
    return *this;
}

bool IODeviceConfig::operator==(const IODeviceConfig& other) const
{
    return tType == other.tType && ucDevNo == other.ucDevNo && isEqualSpecific(other);
}

bool IODeviceConfig::hasInputBoundTo(std::uint32_t, std::uint32_t, std::uint32_t) const
{
    return false;
}

bool IODeviceConfig::isValidDeviceType(std::int32_t type)
{
    static const std::int32_t kValid[] = {0, 1, 2, 3, 129, 132, 133, 134, 138, 139, 141, 142, 143};
    return std::find(std::begin(kValid), std::end(kValid), type) != std::end(kValid);
}

void IODeviceConfig::serializeAttributes(Serializer& s)
{
    if (ucDevNo == 0 && tType != 2 && tType != 3)
        return;
    s.writeUInt8(1, "ucDevNo", ucDevNo);
    s.writeInt32(0, "tType", tType);
}

void IODeviceConfig::unserializeAttributes(Serializer& s)
{
    s.readUInt8(1, "ucDevNo", ucDevNo);
    s.readInt32(0, "tType", tType);
    if (!isValidDeviceType(tType))
    {
        tType = IO_DEVICE_UNAFFECTED;
        KVR7_LOG_AT(*this, Loggable::ERROR, "IODeviceConfig", "unserializeAttributes",
                    " Reading Error param : tType set to default value : IO_DEVICE_UNAFFECTED");
    }
}
