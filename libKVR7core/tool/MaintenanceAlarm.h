#pragma once

#include "SerializableCompatiblePersistentItem.h"
#include "TimeValue.h"

#include <cstdint>
#include <string>

// One maintenance alarm: its text, date, the counter value from which its
// threshold is counted, and the rule that says when it is due.
class MaintenanceAlarm : public SerializableCompatiblePersistentItem
{
public:
    MaintenanceAlarm() = default;
    MaintenanceAlarm(const MaintenanceAlarm& other) : MaintenanceAlarm() { *this = other; }
    MaintenanceAlarm& operator=(const MaintenanceAlarm& other);

    std::string getClassName() const override { return "MaintenanceAlarm"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Empty text (not the constructor's "AlarmText"), date 01/01/1970, counters 0.
    void reset();
    // Same text, counters and calendar day.
    bool operator==(const MaintenanceAlarm& other) const;
    bool operator!=(const MaintenanceAlarm& other) const { return !(*this == other); }

    // Due once counter has moved uiThreshold tightenings past uiPartialCounter;
    // never with threshold 0 or a counter not past the partial counter.
    bool isThresholdReached(std::uint32_t counter) const;

    // No class-name line.
    std::string dump() const;

    TimeValue& getDate() { return Date; }
    const TimeValue& getDate() const { return Date; }
    void setDate(const TimeValue& v) { Date = v; }
    std::string getSText() const { return sText; }
    void setSText(const std::string& v) { sText = v; }
    std::uint32_t getUiPartialCounter() const { return uiPartialCounter; }
    void setUiPartialCounter(std::uint32_t v) { uiPartialCounter = v; }
    std::uint32_t getUiThreshold() const { return uiThreshold; }
    void setUiThreshold(std::uint32_t v) { uiThreshold = v; }

private:
    TimeValue Date;
    std::string sText = "AlarmText";
    std::uint32_t uiPartialCounter = 0;
    std::uint32_t uiThreshold = 0;
};
