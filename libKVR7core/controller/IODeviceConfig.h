#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The configuration of one IO device: its number and type. The logical inputs
// and outputs of the device join this class with the controller's IO model;
// until then a configuration has none, so it drives no LED and binds no input.
class IODeviceConfig : public SerializableCompatiblePersistentItem
{
public:
    static constexpr std::int32_t IO_DEVICE_UNAFFECTED = 0;

    IODeviceConfig() = default;
    IODeviceConfig(const IODeviceConfig& other);
    IODeviceConfig& operator=(const IODeviceConfig& other);
    ~IODeviceConfig() override = default;

    // The name under which the configuration is persisted and looked up.
    std::string getClassName() const override { return "IOParameter"; }
    void resetAttributes() override { cleanUpRelations(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const IODeviceConfig& other) const;
    bool operator!=(const IODeviceConfig& other) const { return !(*this == other); }

    // Hook of the device kinds, called last by the equality.
    virtual bool isEqualSpecific(const IODeviceConfig&) const { return true; }
    virtual std::int32_t getDeviceType() const { return tType; }
    // Empties the logical IO; the number and type stay.
    virtual void cleanUpRelations() {}

    // The LED bits that the configured outputs drive.
    int getBitFieldForLedActivated() const { return 0; }
    // True when a logical input is bound to this physical input.
    virtual bool hasInputBoundTo(std::uint32_t device, std::uint32_t deviceType, std::uint32_t bit) const;

    std::int32_t getTType() const { return tType; }
    void setTType(std::int32_t v) { tType = v; }
    std::uint8_t getUcDevNo() const { return ucDevNo; }
    void setUcDevNo(std::uint8_t v) { ucDevNo = v; }

    static bool isValidDeviceType(std::int32_t type);

private:
    std::int32_t tType = IO_DEVICE_UNAFFECTED;
    std::uint8_t ucDevNo = 0;
};
