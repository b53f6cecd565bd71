#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The accessories fitted to a tool, and the gear ratio, efficiency and torque
// limit of its output accessory (tube nut, crowfoot, torque multiplier), the
// index speed and torque. Held by value by ToolParameters.
class ToolAccessoryConfiguration : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "ToolAccessoryConfiguration"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Every field false or 0.
    void clear();
    // The doubles within 0.00001, everything else exactly.
    bool operator==(const ToolAccessoryConfiguration& other) const;
    bool operator!=(const ToolAccessoryConfiguration& other) const { return !(*this == other); }

    // A tube nut, a crowfoot or a torque multiplier.
    bool hasOutputAccessory() const
    {
        return isToolEquippedOfATubeNut || isToolEquippedOfACrowfoot || isToolEquippedOfATorqueMultiplier;
    }

    // The two 16-bit words of the tool parameter "AccessoriesConfiguration";
    // the gyroscope and the inverter module are in neither.
    std::uint16_t* getAccessoriesConfigurationBits(std::uint16_t words[2]) const;
    void setFromAccessoriesConfigurationBits(const std::uint16_t words[2]);

    std::string dump() const;

    OVIK_VALUE_ACCESSORS(bool, bInverterModule, BInverterModule)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfAAccelerometer, IsToolEquippedOfAAccelerometer)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfABarcodeReader, IsToolEquippedOfABarcodeReader)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfACrowfoot, IsToolEquippedOfACrowfoot)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfADisplayAndSelector, IsToolEquippedOfADisplayAndSelector)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfAExternalTorqueAndAngleTransducer,
                         IsToolEquippedOfAExternalTorqueAndAngleTransducer)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfAFan, IsToolEquippedOfAFan)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfAFrontLight, IsToolEquippedOfAFrontLight)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfAGyroscope, IsToolEquippedOfAGyroscope)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfAIODevice, IsToolEquippedOfAIODevice)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfAQRRFID, IsToolEquippedOfAQRRFID)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfATorqueMultiplier, IsToolEquippedOfATorqueMultiplier)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfATubeNut, IsToolEquippedOfATubeNut)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfAUWBTracker, IsToolEquippedOfAUWBTracker)
    double getREfficiencyCoeff() const { return rEfficiencyCoeff; }
    void setREfficiencyCoeff(double v) { rEfficiencyCoeff = v; }
    double getRGearRatio() const { return rGearRatio; }
    void setRGearRatio(double v) { rGearRatio = v; }
    double getRIndexSpeed() const { return rIndexSpeed; }
    void setRIndexSpeed(double v) { rIndexSpeed = v; }
    double getRMaxTorque() const { return rMaxTorque; }
    void setRMaxTorque(double v) { rMaxTorque = v; }
    std::uint32_t getUiIndexTorque() const { return uiIndexTorque; }
    void setUiIndexTorque(std::uint32_t v) { uiIndexTorque = v; }
    std::uint16_t getUsRelease() const { return usRelease; }
    void setUsRelease(std::uint16_t v) { usRelease = v; }

private:
    bool bInverterModule = false;
    bool isToolEquippedOfAAccelerometer = false;
    bool isToolEquippedOfABarcodeReader = false;
    bool isToolEquippedOfACrowfoot = false;
    bool isToolEquippedOfADisplayAndSelector = false;
    bool isToolEquippedOfAExternalTorqueAndAngleTransducer = false;
    bool isToolEquippedOfAFan = false;
    bool isToolEquippedOfAFrontLight = false;
    bool isToolEquippedOfAGyroscope = false;
    bool isToolEquippedOfAIODevice = false;
    bool isToolEquippedOfAQRRFID = false;
    bool isToolEquippedOfATorqueMultiplier = false;
    bool isToolEquippedOfATubeNut = false;
    bool isToolEquippedOfAUWBTracker = false;
    double rEfficiencyCoeff = 0.0;
    double rGearRatio = 0.0;
    double rIndexSpeed = 0.0;
    double rMaxTorque = 0.0;
    std::uint32_t uiIndexTorque = 0;
    std::uint16_t usRelease = 0;
};
