#include "IODeviceConfig.h"

#include "Serializer.h"

#include <algorithm>
#include <cstdint>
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
    for (const auto& input : other.itsLogicalInput)
        addItsLogicalInput(*input.second);
    for (const auto& output : other.itsLogicalOutput)
        addItsLogicalOutput(*output.second);
    return *this;
}

namespace
{

// Same keys, and the bits under each key equal.
template <class Map> bool sameBits(const Map& one, const Map& other)
{
    if (one.size() != other.size())
        return false;
    for (const auto& entry : one)
    {
        auto found = other.find(entry.first);
        if (found == other.end() || !(*entry.second == *found->second))
            return false;
    }
    return true;
}

} // namespace

bool IODeviceConfig::operator==(const IODeviceConfig& other) const
{
    return sameBits(itsLogicalInput, other.itsLogicalInput) &&
           sameBits(itsLogicalOutput, other.itsLogicalOutput) && tType == other.tType &&
           ucDevNo == other.ucDevNo && isEqualSpecific(other);
}

void IODeviceConfig::cleanUpRelations()
{
    itsLogicalOutput.clear();
    itsLogicalInput.clear();
}

bool IODeviceConfig::addItsLogicalInput(const LogicalBit& bit)
{
    auto input = std::make_unique<LogicalInput>(bit.getIBitInPhysicalDevice());
    static_cast<LogicalBit&>(*input) = bit;
    itsLogicalInput[bit.getIBitInPhysicalDevice()] = std::move(input);
    return true;
}

bool IODeviceConfig::addItsLogicalOutput(const LogicalOutput& bit)
{
    itsLogicalOutput[bit.getIBitInPhysicalDevice()] = std::make_unique<LogicalOutput>(bit);
    return true;
}

LogicalInput* IODeviceConfig::getItsLogicalInput(std::int32_t bit) const
{
    auto found = itsLogicalInput.find(bit);
    return found == itsLogicalInput.end() ? nullptr : found->second.get();
}

LogicalOutput* IODeviceConfig::getItsLogicalOutput(std::int32_t bit) const
{
    auto found = itsLogicalOutput.find(bit);
    return found == itsLogicalOutput.end() ? nullptr : found->second.get();
}

int IODeviceConfig::getBitFieldForLedActivated() const
{
    int field = 0;
    for (const auto& output : itsLogicalOutput)
    {
        if (!output.second->hasItsIOEvent())
            continue;
        const std::int32_t bit = output.second->getBit();
        if (bit == 2)
            field |= 0x01;
        else if (bit == 3)
            field |= 0x20;
        else
            KVR7_LOG_AT(*this, Loggable::WARNING, "IODeviceConfig", "getBitFieldForLedActivated",
                        "iBitInPhysicalDevice: " << bit << "  not managed");
    }
    return field;
}

bool IODeviceConfig::hasInputBoundTo(std::uint32_t device, std::uint32_t deviceType, std::uint32_t bit) const
{
    if (device != LogicalBit::PHYSICAL_DEVICE_ADDRESS || deviceType != LogicalBit::PHYSICAL_DEVICE_TYPE ||
        bit > static_cast<std::uint32_t>(INT32_MAX))
        return false;
    return getItsLogicalInput(static_cast<std::int32_t>(bit)) != nullptr;
}

bool IODeviceConfig::isInputEventLinked(std::int32_t event, std::int32_t unit, std::int32_t spindle) const
{
    for (const auto& input : itsLogicalInput)
    {
        if (input.second->isEventLinked(event, unit, spindle))
            return true;
    }
    return false;
}

bool IODeviceConfig::isOutputEventLinked(std::int32_t event, std::int32_t unit, std::int32_t spindle) const
{
    for (const auto& output : itsLogicalOutput)
    {
        if (output.second->isEventLinked(event, unit, spindle))
            return true;
    }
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
