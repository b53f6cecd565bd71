#include "ToolTriggerConfiguration.h"

#include "RecordDump.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "ToolTriggerConfiguration";
}

void ToolTriggerConfiguration::clear()
{
    isToolEquippedOfABistableReverse = false;
    isToolEquippedOfAFrontTrigger = false;
    isToolEquippedOfAHandleTrigger = false;
    isToolEquippedOfAPushStart = false;
    isToolEquippedOfASafetyTriggerGuard = false;
    usMiddleCourseNegativeBistableThreshold = 0;
    usMiddleCourseNegativeThreshold = 0;
    usMiddleCoursePositiveBistableThreshold = 0;
    usMiddleCoursePositiveThreshold = 0;
    usMiddleCourseReleaseBistableHysteresis = 0;
    usMiddleCourseReleaseHysteresis = 0;
    usToolWorkingMode = 0;
}

bool ToolTriggerConfiguration::operator==(const ToolTriggerConfiguration& o) const
{
    return isToolEquippedOfABistableReverse == o.isToolEquippedOfABistableReverse &&
           isToolEquippedOfAFrontTrigger == o.isToolEquippedOfAFrontTrigger &&
           isToolEquippedOfAHandleTrigger == o.isToolEquippedOfAHandleTrigger &&
           isToolEquippedOfAPushStart == o.isToolEquippedOfAPushStart &&
           isToolEquippedOfASafetyTriggerGuard == o.isToolEquippedOfASafetyTriggerGuard &&
           usMiddleCourseNegativeBistableThreshold == o.usMiddleCourseNegativeBistableThreshold &&
           usMiddleCourseNegativeThreshold == o.usMiddleCourseNegativeThreshold &&
           usMiddleCoursePositiveBistableThreshold == o.usMiddleCoursePositiveBistableThreshold &&
           usMiddleCoursePositiveThreshold == o.usMiddleCoursePositiveThreshold &&
           usMiddleCourseReleaseBistableHysteresis == o.usMiddleCourseReleaseBistableHysteresis &&
           usMiddleCourseReleaseHysteresis == o.usMiddleCourseReleaseHysteresis &&
           usToolWorkingMode == o.usToolWorkingMode;
}

bool ToolTriggerConfiguration::isValid(std::int32_t triggerConfig) const
{
    const bool h = isToolEquippedOfAHandleTrigger;
    const bool f = isToolEquippedOfAFrontTrigger;
    const bool p = isToolEquippedOfAPushStart;
    if (!h && !f && !p)
        return triggerConfig == 0;
    switch (static_cast<std::uint32_t>(triggerConfig))
    {
    case 0:
        return true;
    case 1:
        return h;
    case 2:
        return f;
    case 3:
        return p;
    case 4:
    case 5:
        return h && f;
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolTriggerConfiguration::isValid",
                    "Wrong switch case value");
        return false;
    }
}

void ToolTriggerConfiguration::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "isToolEquippedOfAFrontTrigger", isToolEquippedOfAFrontTrigger);
    s.writeBool(2, "isToolEquippedOfAHandleTrigger", isToolEquippedOfAHandleTrigger);
    s.writeBool(3, "isToolEquippedOfAPushStart", isToolEquippedOfAPushStart);
    s.writeBool(11, "isToolEquippedOfASafetyTriggerGuard", isToolEquippedOfASafetyTriggerGuard);
    s.writeBool(12, "isToolEquippedOfABistableReverse", isToolEquippedOfABistableReverse);
    s.writeInt32(4, "usMiddleCourseNegativeThreshold", usMiddleCourseNegativeThreshold);
    s.writeInt32(5, "usMiddleCoursePositiveThreshold", usMiddleCoursePositiveThreshold);
    s.writeInt32(6, "usMiddleCourseReleaseHysteresis", usMiddleCourseReleaseHysteresis);
    s.writeInt32(7, "usMiddleCourseNegativeBistableThreshold", usMiddleCourseNegativeBistableThreshold);
    s.writeInt32(8, "usMiddleCoursePositiveBistableThreshold", usMiddleCoursePositiveBistableThreshold);
    s.writeInt32(9, "usMiddleCourseReleaseBistableHysteresis", usMiddleCourseReleaseBistableHysteresis);
    s.writeInt32(10, "usToolWorkingMode", usToolWorkingMode);
}

void ToolTriggerConfiguration::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "isToolEquippedOfAFrontTrigger", isToolEquippedOfAFrontTrigger);
    s.readBool(2, "isToolEquippedOfAHandleTrigger", isToolEquippedOfAHandleTrigger);
    s.readBool(3, "isToolEquippedOfAPushStart", isToolEquippedOfAPushStart);
    s.readBool(11, "isToolEquippedOfASafetyTriggerGuard", isToolEquippedOfASafetyTriggerGuard);
    s.readBool(12, "isToolEquippedOfABistableReverse", isToolEquippedOfABistableReverse);
    s.readInt32(4, "usMiddleCourseNegativeThreshold", usMiddleCourseNegativeThreshold);
    s.readInt32(5, "usMiddleCoursePositiveThreshold", usMiddleCoursePositiveThreshold);
    s.readInt32(6, "usMiddleCourseReleaseHysteresis", usMiddleCourseReleaseHysteresis);
    s.readInt32(7, "usMiddleCourseNegativeBistableThreshold", usMiddleCourseNegativeBistableThreshold);
    s.readInt32(8, "usMiddleCoursePositiveBistableThreshold", usMiddleCoursePositiveBistableThreshold);
    s.readInt32(9, "usMiddleCourseReleaseBistableHysteresis", usMiddleCourseReleaseBistableHysteresis);
    s.readInt32(10, "usToolWorkingMode", usToolWorkingMode);
}

std::string ToolTriggerConfiguration::dump() const
{
    RecordDump d("ToolTriggerConfiguration");
    d.add("isToolEquippedOfAFrontTrigger", isToolEquippedOfAFrontTrigger)
        .add("isToolEquippedOfAHandleTrigger", isToolEquippedOfAHandleTrigger)
        .add("isToolEquippedOfAPushStart", isToolEquippedOfAPushStart)
        .add("isToolEquippedOfASafetyTriggerGuard", isToolEquippedOfASafetyTriggerGuard)
        .add("isToolEquippedOfABistableReverse", isToolEquippedOfABistableReverse)
        .add("usMiddleCourseNegativeThreshold", usMiddleCourseNegativeThreshold)
        .add("usMiddleCoursePositiveThreshold", usMiddleCoursePositiveThreshold)
        .add("usMiddleCourseReleaseHysteresis", usMiddleCourseReleaseHysteresis)
        .add("usMiddleCourseNegativeBistableThreshold", usMiddleCourseNegativeBistableThreshold)
        .add("usMiddleCoursePositiveBistableThreshold", usMiddleCoursePositiveBistableThreshold)
        .add("usMiddleCourseReleaseBistableHysteresis", usMiddleCourseReleaseBistableHysteresis)
        .add("usToolWorkingMode", usToolWorkingMode);
    return d.str();
}
