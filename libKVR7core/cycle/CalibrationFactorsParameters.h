#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

// The torque correction factors of a spindle, its torsion compensation and
// the rotation direction of its run reverse.
class CalibrationFactorsParameters : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "CalibrationFactorsParameters"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = CalibrationFactorsParameters(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    virtual std::string getTypeName() const { return "CalibrationFactorsParameters"; }

    void initDefaultValue() { resetToDefaults(); }
    // The defaults, with the run-reverse direction the tool's motor needs.
    void initDefaultValue(const ToolParameters* tool);
    bool operator==(const CalibrationFactorsParameters& other) const;
    bool operator!=(const CalibrationFactorsParameters& other) const { return !(*this == other); }
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;
    // The torque coefficient in fixed point: times 65536 or times 10000.
    std::uint32_t getTPMTorqueCoefficient(bool scale65536) const;

    OVIK_VALUE_ACCESSORS(double, rTorqueCoefficient, RTorqueCoefficient)
    OVIK_VALUE_ACCESSORS(double, rTorqueMultiplierCoeff, RTorqueMultiplierCoeff)
    OVIK_VALUE_ACCESSORS(double, rTorsionCoefficient, RTorsionCoefficient)
    OVIK_VALUE_ACCESSORS(std::int32_t, tRunReverseDirection, TRunReverseDirection)
    OVIK_VALUE_ACCESSORS(bool, bRTTorsionCompensation, BRTTorsionCompensation)

private:
    double rTorqueCoefficient = 1.0;
    double rTorqueMultiplierCoeff = 1.0;
    double rTorsionCoefficient = 0.0;
    std::int32_t tRunReverseDirection = 1;
    bool bRTTorsionCompensation = false;
};
