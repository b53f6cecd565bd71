#pragma once

#include "RecordAccessors.h"
#include "Serializable.h"

#include <cstdint>
#include <string>

// How a tool runs in reverse (loosening): speed, minimum torque and angle,
// maximum time and turns, pulse threshold and amplitude, curve duration.
class RunReverseParam : public Serializable
{
public:
    RunReverseParam() = default;
    RunReverseParam(const RunReverseParam& other) = default;
    RunReverseParam& operator=(const RunReverseParam& other) = default;
    ~RunReverseParam() override = default;

    std::string getClassName() const override { return "RunReverseParam"; }
    void resetAttributes() override { setDefaultValues(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Every attribute to its default.
    void setDefaultValues() { *this = RunReverseParam(); }
    // Minimum angle 3 degrees and minimum torque 1 N.m; the rest stays.
    void setPresetMinAngleAndTorque();
    // At most 180 turns; the rest stays.
    void setPresetMaxNumberOfTurns() { iMaxNumberOfTurns = 180; }

    // Doubles compared exactly.
    bool operator==(const RunReverseParam& other) const;
    bool operator!=(const RunReverseParam& other) const { return !(*this == other); }

    OVIK_VALUE_ACCESSORS(double, rRunReverseSpeed, RRunReverseSpeed)
    OVIK_VALUE_ACCESSORS(double, rMinTorque, RMinTorque)
    OVIK_VALUE_ACCESSORS(double, rMinAngle, RMinAngle)
    OVIK_VALUE_ACCESSORS(double, rMaxTime, RMaxTime)
    OVIK_VALUE_ACCESSORS(std::int32_t, iMaxNumberOfTurns, IMaxNumberOfTurns)
    OVIK_VALUE_ACCESSORS(double, rPulseThreshold, RPulseThreshold)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiPulseAmplitude, UiPulseAmplitude)
    OVIK_VALUE_ACCESSORS(double, rCurveDuration, RCurveDuration)

private:
    double rRunReverseSpeed = 50.0;
    double rMinTorque = 1.0;
    double rMinAngle = 720.0;
    double rMaxTime = 30.0;
    std::int32_t iMaxNumberOfTurns = 999;
    double rPulseThreshold = 0.0;
    std::uint32_t uiPulseAmplitude = 100;
    double rCurveDuration = 0.0;
};
