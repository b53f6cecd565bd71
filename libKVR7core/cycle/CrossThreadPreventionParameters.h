/*
 * Declares a small value type that holds the cross-thread prevention switch and its minimum number
 * of turns, with storage, comparison and a check.
 */
#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

// The cross-thread prevention of a spindle and its minimum number of turns.
class CrossThreadPreventionParameters : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "CrossThreadPreventionParameters"; }
    void resetAttributes() override { resetToDefaults(); }
    // Assigns a new object over this one, so the initialisers at the fields below are the one
    // place that defines the defaults.
    void resetToDefaults() { *this = CrossThreadPreventionParameters(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initDefaultValue() { resetToDefaults(); }
    // The tool has no influence on these defaults, so null may be passed.
    void initDefaultValue(const ToolParameters*) { resetToDefaults(); }
    bool operator==(const CrossThreadPreventionParameters& other) const
    {
        return bCrossThreadPreventionEnabled == other.bCrossThreadPreventionEnabled &&
               uiMinNbTurns == other.uiMinNbTurns;
    }
    bool operator!=(const CrossThreadPreventionParameters& other) const { return !(*this == other); }
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    OVIK_VALUE_ACCESSORS(bool, bCrossThreadPreventionEnabled, BCrossThreadPreventionEnabled)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiMinNbTurns, UiMinNbTurns)
private:
    bool bCrossThreadPreventionEnabled = false;
    // 1 is the lowest count that check accepts once the prevention is enabled.
    std::uint32_t uiMinNbTurns = 1;
};
