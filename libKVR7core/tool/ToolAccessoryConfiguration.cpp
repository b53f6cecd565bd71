#include "ToolAccessoryConfiguration.h"

#include "Serializer.h"

void ToolAccessoryConfiguration::clear()
{
    *this = ToolAccessoryConfiguration();
}

void ToolAccessoryConfiguration::serializeAttributes(Serializer& s)
{
    s.writeBool(3, "isToolEquippedOfACrowfoot", isToolEquippedOfACrowfoot);
    s.writeBool(19, "isToolEquippedOfAGyroscope", isToolEquippedOfAGyroscope);
    s.writeBool(8, "isToolEquippedOfATorqueMultiplier", isToolEquippedOfATorqueMultiplier);
    s.writeBool(9, "isToolEquippedOfATubeNut", isToolEquippedOfATubeNut);
    s.writeDouble(10, "rEfficiencyCoeff", rEfficiencyCoeff, -1);
    s.writeDouble(11, "rGearRatio", rGearRatio, -1);
    s.writeDouble(12, "rMaxTorque", rMaxTorque, -1);
}

void ToolAccessoryConfiguration::unserializeAttributes(Serializer& s)
{
    s.readBool(3, "isToolEquippedOfACrowfoot", isToolEquippedOfACrowfoot);
    s.readBool(19, "isToolEquippedOfAGyroscope", isToolEquippedOfAGyroscope);
    s.readBool(8, "isToolEquippedOfATorqueMultiplier", isToolEquippedOfATorqueMultiplier);
    s.readBool(9, "isToolEquippedOfATubeNut", isToolEquippedOfATubeNut);
    s.readDouble(10, "rEfficiencyCoeff", rEfficiencyCoeff);
    s.readDouble(11, "rGearRatio", rGearRatio);
    s.readDouble(12, "rMaxTorque", rMaxTorque);
}
