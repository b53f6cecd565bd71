#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

class CheckReport;
class ToolParameters;

// The curve recording of a spindle: the step it starts at, its start torque
// (0: none), its time, a comment and the offset-in-curves flag.
class CurveParameters : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "CurveParameters"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = CurveParameters(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // The constructor defaults, with a one-blank comment.
    void initDefaultValue();
    void initDefaultValue(const ToolParameters*) { initDefaultValue(); }
    bool operator==(const CurveParameters& other) const;
    bool operator!=(const CurveParameters& other) const { return !(*this == other); }
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    OVIK_VALUE_ACCESSORS(bool, bOffsetInCurves, BOffsetInCurves)
    OVIK_VALUE_ACCESSORS(int, iStartStep, IStartStep)
    OVIK_VALUE_ACCESSORS(double, rStartTorque, RStartTorque)
    OVIK_VALUE_ACCESSORS(double, rTime, RTime)
    OVIK_TEXT_ACCESSORS(sComment, SComment)

private:
    bool bOffsetInCurves = true;
    int iStartStep = 1;
    double rStartTorque = 0.0;
    double rTime = 1.0;
    std::string sComment;
};
