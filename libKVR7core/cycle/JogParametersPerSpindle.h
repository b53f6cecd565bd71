#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>

class CheckReport;
class CycleParameterPerSpindle;
class ToolParameters;

// The jog of one spindle before its tightening: a number of short rotations
// of a set angle at a set speed. Off after construction, on after
// initDefaultValue.
class JogParametersPerSpindle : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "JogParametersPerSpindle"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = JogParametersPerSpindle(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initDefaultValue() { initDefaultValue(nullptr); }
    void initDefaultValue(const ToolParameters* tool);
    bool operator==(const JogParametersPerSpindle& other) const;
    bool operator!=(const JogParametersPerSpindle& other) const { return !(*this == other); }
    // The bundle's measurement control gives the remove-fastener torque limit.
    int check(const ToolParameters* tool, const CycleParameterPerSpindle* perSpindle, CheckReport* report,
              bool reportAll) const;

    OVIK_VALUE_ACCESSORS(bool, bJogEnabled, BJogEnabled)
    OVIK_VALUE_ACCESSORS(std::int32_t, ExternalStop, ExternalStop)
    OVIK_VALUE_ACCESSORS(std::int32_t, RotationDirection, RotationDirection)
    OVIK_VALUE_ACCESSORS(double, rRepetitionDelay, RRepetitionDelay)
    OVIK_VALUE_ACCESSORS(double, rRotationAngle, RRotationAngle)
    OVIK_VALUE_ACCESSORS(double, rSpeed, RSpeed)
    OVIK_VALUE_ACCESSORS(double, rStopTorque, RStopTorque)
    OVIK_VALUE_ACCESSORS(double, rTransitionTime, RTransitionTime)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiNumberOfRepetition, UiNumberOfRepetition)

private:
    bool bJogEnabled = false;
    std::int32_t ExternalStop = 0;
    std::int32_t RotationDirection = 0;
    double rRepetitionDelay = 0.1;
    double rRotationAngle = 30.0;
    double rSpeed = 50.0;
    double rStopTorque = 5.0;
    double rTransitionTime = 0.4;
    std::uint32_t uiNumberOfRepetition = 1;
};
