#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

class CheckReport;
class ToolParameters;

// The jog setting common to every spindle of a program: the delay between
// the end of the jog and the tightening.
class JogParameters : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "JogParameters"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { rPostJogDelay = 0.0; }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initDefaultValue() { rPostJogDelay = 0.0; }
    bool operator==(const JogParameters& other) const { return rPostJogDelay == other.rPostJogDelay; }
    bool operator!=(const JogParameters& other) const { return !(*this == other); }
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    OVIK_VALUE_ACCESSORS(double, rPostJogDelay, RPostJogDelay)

private:
    double rPostJogDelay = 0.0;
};
