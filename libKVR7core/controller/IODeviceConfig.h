#pragma once

#include "LogicalBit.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// The configuration of one IO device: its number and type, and the logical inputs
// and outputs that map the device's physical bits to IO events, keyed by bit number.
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
    virtual void cleanUpRelations();

    // The LED bits that the outputs with events drive: bit 2 is 0x01, bit 3 is 0x20;
    // an output with events on another bit is logged and adds nothing.
    int getBitFieldForLedActivated() const;
    // True when a logical input is filed for the bit of this physical device (address
    // and type of the device that every logical bit names).
    virtual bool hasInputBoundTo(std::uint32_t device, std::uint32_t deviceType, std::uint32_t bit) const;
    virtual bool isInputEventLinked(std::int32_t event, std::int32_t unit, std::int32_t spindle) const;
    virtual bool isOutputEventLinked(std::int32_t event, std::int32_t unit, std::int32_t spindle) const;

    // A copy of the bit filed under its bit number, replacing the one there.
    bool addItsLogicalInput(const LogicalBit& bit);
    bool addItsLogicalOutput(const LogicalOutput& bit);
    // Null when no bit is filed under the number.
    LogicalInput* getItsLogicalInput(std::int32_t bit) const;
    LogicalOutput* getItsLogicalOutput(std::int32_t bit) const;
    int getNbItsLogicalInput() const { return static_cast<int>(itsLogicalInput.size()); }
    int getNbItsLogicalOutput() const { return static_cast<int>(itsLogicalOutput.size()); }
    void deleteItsLogicalInput(std::int32_t bit) { itsLogicalInput.erase(bit); }
    void deleteItsLogicalOutput(std::int32_t bit) { itsLogicalOutput.erase(bit); }

    std::int32_t getTType() const { return tType; }
    void setTType(std::int32_t v) { tType = v; }
    std::uint8_t getUcDevNo() const { return ucDevNo; }
    void setUcDevNo(std::uint8_t v) { ucDevNo = v; }

    static bool isValidDeviceType(std::int32_t type);

private:
    std::int32_t tType = IO_DEVICE_UNAFFECTED;
    std::uint8_t ucDevNo = 0;
    std::map<std::int32_t, std::unique_ptr<LogicalInput>> itsLogicalInput;
    std::map<std::int32_t, std::unique_ptr<LogicalOutput>> itsLogicalOutput;
};
