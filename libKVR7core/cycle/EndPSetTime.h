#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

// The abort time and the end time of the PSet on a spindle.
class EndPSetTime : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "EndPSetTime"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = EndPSetTime(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initDefaultValue() { resetToDefaults(); }
    void initDefaultValue(const ToolParameters*) { resetToDefaults(); }
    bool operator==(const EndPSetTime& other) const
    {
        return rAbortPSetTime == other.rAbortPSetTime && rEndPSetTime == other.rEndPSetTime;
    }
    bool operator!=(const EndPSetTime& other) const { return !(*this == other); }
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    OVIK_VALUE_ACCESSORS(double, rAbortPSetTime, RAbortPSetTime)
    OVIK_VALUE_ACCESSORS(double, rEndPSetTime, REndPSetTime)
private:
    double rAbortPSetTime = 5.0;
    double rEndPSetTime = 0.1;
};
