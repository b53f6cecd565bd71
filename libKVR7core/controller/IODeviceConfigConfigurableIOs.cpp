#include "IODeviceConfigConfigurableIOs.h"

#include "Serializer.h"

#include <vector>

IODeviceConfigConfigurableIOs::IODeviceConfigConfigurableIOs(const IODeviceConfigConfigurableIOs& other)
    : IODeviceConfigConfigurableIOs()
{
    *this = other;
}

IODeviceConfigConfigurableIOs&
IODeviceConfigConfigurableIOs::operator=(const IODeviceConfigConfigurableIOs& other)
{
    if (this == &other)
        return *this;
    IODeviceConfig::operator=(other);
    aConfigurableIOsTypeArray = other.aConfigurableIOsTypeArray;
    return *this;
}

bool IODeviceConfigConfigurableIOs::operator==(const IODeviceConfigConfigurableIOs& other) const
{
    return IODeviceConfig::operator==(other) && aConfigurableIOsTypeArray == other.aConfigurableIOsTypeArray;
}

void IODeviceConfigConfigurableIOs::cleanUpRelations()
{
    aConfigurableIOsTypeArray.fill(0);
    IODeviceConfig::cleanUpRelations();
}

std::int32_t IODeviceConfigConfigurableIOs::getAConfigurableIOsTypeArray(int index) const
{
    return isValidIndex(index) ? aConfigurableIOsTypeArray[static_cast<unsigned>(index)] : 0;
}

void IODeviceConfigConfigurableIOs::setAConfigurableIOsTypeArray(int index, std::int32_t value)
{
    if (isValidIndex(index))
        aConfigurableIOsTypeArray[static_cast<unsigned>(index)] = value;
}

void IODeviceConfigConfigurableIOs::serializeAttributes(Serializer& s)
{
    IODeviceConfig::serializeAttributes(s);
    const std::vector<std::int32_t> types(aConfigurableIOsTypeArray.begin(), aConfigurableIOsTypeArray.end());
    s.writeInt32Array(2, "aConfigurableIOsTypeArray", types);
}

void IODeviceConfigConfigurableIOs::unserializeAttributes(Serializer& s)
{
    IODeviceConfig::unserializeAttributes(s);
    std::vector<std::int32_t> types;
    if (!s.readInt32Array(2, "aConfigurableIOsTypeArray", types))
        return;
    // A longer array keeps its first four values; a shorter one fills what it has.
    for (std::size_t i = 0; i < types.size() && i < aConfigurableIOsTypeArray.size(); ++i)
        aConfigurableIOsTypeArray[i] = types[i];
}

std::unique_ptr<IODeviceConfig> IODeviceConfigConfigurableIOs::newEmptyOfSameKind() const
{
    return std::make_unique<IODeviceConfigConfigurableIOs>();
}

void IODeviceConfigConfigurableIOs::takeContentOf(IODeviceConfig& loaded)
{
    IODeviceConfig::takeContentOf(loaded);
    if (auto* same = dynamic_cast<IODeviceConfigConfigurableIOs*>(&loaded))
        aConfigurableIOsTypeArray = same->aConfigurableIOsTypeArray;
}
