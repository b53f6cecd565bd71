#pragma once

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

#define OVIK_TRIGGER_FLAG(name, cap)                                                                         \
    bool get##cap() const { return name; }                                                                   \
    void set##cap(bool v) { name = v; }
#define OVIK_TRIGGER_VALUE(name, cap)                                                                        \
    std::int32_t get##cap() const { return name; }                                                           \
    void set##cap(std::int32_t v) { name = v; }
    OVIK_TRIGGER_FLAG(isToolEquippedOfABistableReverse, IsToolEquippedOfABistableReverse)
    OVIK_TRIGGER_FLAG(isToolEquippedOfAFrontTrigger, IsToolEquippedOfAFrontTrigger)
    OVIK_TRIGGER_FLAG(isToolEquippedOfAHandleTrigger, IsToolEquippedOfAHandleTrigger)
    OVIK_TRIGGER_FLAG(isToolEquippedOfAPushStart, IsToolEquippedOfAPushStart)
    OVIK_TRIGGER_FLAG(isToolEquippedOfASafetyTriggerGuard, IsToolEquippedOfASafetyTriggerGuard)
    OVIK_TRIGGER_VALUE(usMiddleCourseNegativeBistableThreshold, UsMiddleCourseNegativeBistableThreshold)
    OVIK_TRIGGER_VALUE(usMiddleCourseNegativeThreshold, UsMiddleCourseNegativeThreshold)
    OVIK_TRIGGER_VALUE(usMiddleCoursePositiveBistableThreshold, UsMiddleCoursePositiveBistableThreshold)
    OVIK_TRIGGER_VALUE(usMiddleCoursePositiveThreshold, UsMiddleCoursePositiveThreshold)
    OVIK_TRIGGER_VALUE(usMiddleCourseReleaseBistableHysteresis, UsMiddleCourseReleaseBistableHysteresis)
    OVIK_TRIGGER_VALUE(usMiddleCourseReleaseHysteresis, UsMiddleCourseReleaseHysteresis)
    OVIK_TRIGGER_VALUE(usToolWorkingMode, UsToolWorkingMode)
#undef OVIK_TRIGGER_FLAG
#undef OVIK_TRIGGER_VALUE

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
