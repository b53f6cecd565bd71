#pragma once

#include "PersistentItem.h"
#include "RecordAccessors.h"
#include "Serializable.h"

#include <cstdint>
#include <string>

class CheckReport;
class CycleParameterPerSpindle;
class RhpBinary;
class ToolParameters;

// How a tool runs in reverse (loosening): speed, minimum torque and angle,
// maximum time and turns, pulse threshold and amplitude, curve duration. Has
// a file form of its own, converts into a cabled tool's 132-byte step block
// and checks itself against the tool's limits.
class RunReverseParam : public PersistentItem, public Serializable
{
public:
    static constexpr int kStepBlockWords = 33;
    static constexpr int kBigEndian = 1;
    static constexpr int kLittleEndian = 2;

    RunReverseParam() = default;
    RunReverseParam(const RunReverseParam& other) = default;
    RunReverseParam& operator=(const RunReverseParam& other) = default;
    ~RunReverseParam() override = default;

    int Load(PersistenceSupport& support, int mode) override;
    int Store(PersistenceSupport& support) override;
    void cleanUpRelations() override {}
    std::string getPersistentClassName() const override { return "RunReverseParam"; }
    void newLink(const std::string&, const std::string&) override {}

    std::string getClassName() const override { return "RunReverseParam"; }
    void resetAttributes() override { setDefaultValues(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Every attribute to its default.
    void setDefaultValues() { *this = RunReverseParam(); }
    // The defaults but the pulse threshold; a torque wrench gets a minimum
    // angle of 3, a pulse tool its continuous torque as pulse threshold.
    // Without a tool the threshold becomes 0 unless kept.
    void initDefaultValue(const ToolParameters* tool, bool keepPulseThreshold);
    // Minimum angle 3 degrees and minimum torque 1 N.m; the rest stays.
    void setPresetMinAngleAndTorque();
    // At most 180 turns; the rest stays.
    void setPresetMaxNumberOfTurns() { iMaxNumberOfTurns = 180; }

    // Appends the step block for a cabled tool: 0, or the OR of the statuses
    // (0x2000 no tool or a battery tool, 0x20 no cycle parameters, 0x8000 a
    // byte order other than 1 and 2). The buffer only ever gets a whole block.
    int convert(const ToolParameters* tool, const CycleParameterPerSpindle* cycle, int byteOrder,
                RhpBinary* out, int word12, bool withCurveDuration) const;
    int convertCableTool(const ToolParameters* tool, const CycleParameterPerSpindle* cycle, int byteOrder,
                         RhpBinary* out, int word12, bool withCurveDuration) const;
    // One message per bound passed (and per value within, with reportAll);
    // a speed above 100 % is set to 100.
    unsigned short check(const ToolParameters* tool, CheckReport* report, bool reportAll);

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
