#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <string>

// The output accessory fitted to a tool (tube nut, crowfoot, torque
// multiplier) with its gear, efficiency and torque limit, and the gyroscope.
// Held by value by ToolParameters.
class ToolAccessoryConfiguration : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "ToolAccessoryConfiguration"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void clear();

    // A tube nut, a crowfoot or a torque multiplier.
    bool hasOutputAccessory() const
    {
        return isToolEquippedOfATubeNut || isToolEquippedOfACrowfoot || isToolEquippedOfATorqueMultiplier;
    }

    bool getIsToolEquippedOfACrowfoot() const { return isToolEquippedOfACrowfoot; }
    void setIsToolEquippedOfACrowfoot(bool v) { isToolEquippedOfACrowfoot = v; }
    bool getIsToolEquippedOfAGyroscope() const { return isToolEquippedOfAGyroscope; }
    void setIsToolEquippedOfAGyroscope(bool v) { isToolEquippedOfAGyroscope = v; }
    bool getIsToolEquippedOfATorqueMultiplier() const { return isToolEquippedOfATorqueMultiplier; }
    void setIsToolEquippedOfATorqueMultiplier(bool v) { isToolEquippedOfATorqueMultiplier = v; }
    bool getIsToolEquippedOfATubeNut() const { return isToolEquippedOfATubeNut; }
    void setIsToolEquippedOfATubeNut(bool v) { isToolEquippedOfATubeNut = v; }
    double getREfficiencyCoeff() const { return rEfficiencyCoeff; }
    void setREfficiencyCoeff(double v) { rEfficiencyCoeff = v; }
    double getRGearRatio() const { return rGearRatio; }
    void setRGearRatio(double v) { rGearRatio = v; }
    double getRMaxTorque() const { return rMaxTorque; }
    void setRMaxTorque(double v) { rMaxTorque = v; }

private:
    bool isToolEquippedOfACrowfoot = false;
    bool isToolEquippedOfAGyroscope = false;
    bool isToolEquippedOfATorqueMultiplier = false;
    bool isToolEquippedOfATubeNut = false;
    double rEfficiencyCoeff = 0.0;
    double rGearRatio = 0.0;
    double rMaxTorque = 0.0;
};
