#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

class CheckReport;
class ToolParameters;

// The spindle's settings of the Quenvard start and stop function; a program
// hands the time to its last tightening step when the function is enabled.
class QuenvardParameters : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "QuenvardParameters"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = QuenvardParameters(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initDefaultValue() { resetToDefaults(); }
    void initDefaultValue(const ToolParameters*) { resetToDefaults(); }
    bool operator==(const QuenvardParameters& other) const
    {
        return bQuenvardEnabled == other.bQuenvardEnabled && rQuenvardTime == other.rQuenvardTime;
    }
    bool operator!=(const QuenvardParameters& other) const { return !(*this == other); }
    // 0 when disabled; a KVR2 tool with winch refuses the option.
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    OVIK_VALUE_ACCESSORS(bool, bQuenvardEnabled, BQuenvardEnabled)
    OVIK_VALUE_ACCESSORS(double, rQuenvardTime, RQuenvardTime)

private:
    bool bQuenvardEnabled = false;
    double rQuenvardTime = 0.25;
};
