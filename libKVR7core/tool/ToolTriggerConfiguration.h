#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The start devices of a tool, the middle-course thresholds and hysteresis of
// its trigger (normal and bistable) and its working mode. Held by value by
// ToolParameters.
class ToolTriggerConfiguration : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "ToolTriggerConfiguration"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Every field false or 0, the thresholds included.
    void clear();
    bool operator==(const ToolTriggerConfiguration& other) const;
    bool operator!=(const ToolTriggerConfiguration& other) const { return !(*this == other); }

    // Whether a tightening unit's trigger configuration (0 to 5) can be used
    // with these start devices; any other value is refused (logged when the
    // tool has a start device).
    bool isValid(std::int32_t triggerConfig) const;

    std::string dump() const;

    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfABistableReverse, IsToolEquippedOfABistableReverse)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfAFrontTrigger, IsToolEquippedOfAFrontTrigger)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfAHandleTrigger, IsToolEquippedOfAHandleTrigger)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfAPushStart, IsToolEquippedOfAPushStart)
    OVIK_VALUE_ACCESSORS(bool, isToolEquippedOfASafetyTriggerGuard, IsToolEquippedOfASafetyTriggerGuard)
    OVIK_VALUE_ACCESSORS(std::int32_t, usMiddleCourseNegativeBistableThreshold,
                         UsMiddleCourseNegativeBistableThreshold)
    OVIK_VALUE_ACCESSORS(std::int32_t, usMiddleCourseNegativeThreshold, UsMiddleCourseNegativeThreshold)
    OVIK_VALUE_ACCESSORS(std::int32_t, usMiddleCoursePositiveBistableThreshold,
                         UsMiddleCoursePositiveBistableThreshold)
    OVIK_VALUE_ACCESSORS(std::int32_t, usMiddleCoursePositiveThreshold, UsMiddleCoursePositiveThreshold)
    OVIK_VALUE_ACCESSORS(std::int32_t, usMiddleCourseReleaseBistableHysteresis,
                         UsMiddleCourseReleaseBistableHysteresis)
    OVIK_VALUE_ACCESSORS(std::int32_t, usMiddleCourseReleaseHysteresis, UsMiddleCourseReleaseHysteresis)
    OVIK_VALUE_ACCESSORS(std::int32_t, usToolWorkingMode, UsToolWorkingMode)

private:
    bool isToolEquippedOfABistableReverse = false;
    bool isToolEquippedOfAFrontTrigger = false;
    bool isToolEquippedOfAHandleTrigger = false;
    bool isToolEquippedOfAPushStart = false;
    bool isToolEquippedOfASafetyTriggerGuard = false;
    std::int32_t usMiddleCourseNegativeBistableThreshold = 248;
    std::int32_t usMiddleCourseNegativeThreshold = 248;
    std::int32_t usMiddleCoursePositiveBistableThreshold = 620;
    std::int32_t usMiddleCoursePositiveThreshold = 620;
    std::int32_t usMiddleCourseReleaseBistableHysteresis = 0;
    std::int32_t usMiddleCourseReleaseHysteresis = 0;
    std::int32_t usToolWorkingMode = 0;
};
