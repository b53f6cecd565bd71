#pragma once

#include "CableError.h"
#include "DriveError.h"
#include "MaintenanceAlarm.h"
#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"
#include "TimeValue.h"
#include "ToolError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The live status of one tool: its start devices, 24 V and accelerometer
// states, tightening counters, a partial counter, battery level, its tool,
// drive and cable faults, and the maintenance alarms it owns.
class TPMStatus : public SerializableCompatiblePersistentItem
{
public:
    // Two alarms, then reset.
    TPMStatus();
    TPMStatus(const TPMStatus& other);
    TPMStatus& operator=(const TPMStatus& other);
    ~TPMStatus() override = default;

    std::string getClassName() const override { return "TPMStatus"; }
    void resetAttributes() override { reset(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    // Each fault record only when one of its flags is set, the alarms only
    // when one is due.
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    void reset();
    void resetMaintenanceAlarms();
    // The cable faults take no part; dates by calendar day.
    bool operator==(const TPMStatus& other) const;
    bool operator!=(const TPMStatus& other) const { return !(*this == other); }

    CableError& getItsCableDefault() { return itsCableDefault; }
    DriveError& getItsDriveDefault() { return itsDriveDefault; }
    ToolError& getItsToolDefault() { return itsToolDefault; }
    const CableError& getItsCableDefault() const { return itsCableDefault; }
    const DriveError& getItsDriveDefault() const { return itsDriveDefault; }
    const ToolError& getItsToolDefault() const { return itsToolDefault; }

    // The number of alarms in the list.
    int getNbMaintenanceAlarms() const { return static_cast<int>(itsToolMaintenanceAlarm.size()); }
    // The alarm at that position; null outside the list.
    MaintenanceAlarm* getItsToolMaintenanceAlarm(int index) const;
    std::vector<MaintenanceAlarm*> iterateItsToolMaintenanceAlarm() const;
    MaintenanceAlarm* newItsToolMaintenanceAlarm();
    // Unlinks and deletes an alarm of the list; one that the status does not
    // hold is left alone (logged).
    void deleteItsToolMaintenanceAlarm(MaintenanceAlarm* alarm);
    void deleteAllToolMaintenanceAlarms();

    bool isPartialCounterThresholdReached() const;
    // Some alarm due at the next tightening.
    bool isAnyMaintenanceAlarmReached() const;
    // False outside the list.
    bool isMaintenanceAlarmReached(int index) const;
    bool isReportableErrorSet(bool ignoreDriveEnableOff) const;

    OVIK_VALUE_ACCESSORS(bool, b24VStatus, B24VStatus)
    OVIK_VALUE_ACCESSORS(bool, bToolDirectionTrigger, BToolDirectionTrigger)
    OVIK_VALUE_ACCESSORS(bool, bToolFrontTriggerStart, BToolFrontTriggerStart)
    OVIK_VALUE_ACCESSORS(bool, bToolMainTriggerStart, BToolMainTriggerStart)
    OVIK_VALUE_ACCESSORS(bool, bToolMiddleCourseStart, BToolMiddleCourseStart)
    OVIK_VALUE_ACCESSORS(bool, bAccelerometerStatus, BAccelerometerStatus)
    OVIK_VALUE_ACCESSORS(bool, bToolPushStart, BToolPushStart)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiDriveTighteningCounter, UiDriveTighteningCounter)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiPartialToolTighteningCounter, UiPartialToolTighteningCounter)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiPartialToolTighteningThreshold, UiPartialToolTighteningThreshold)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiToolTighteningCounter, UiToolTighteningCounter)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiBatteryLevel, UiBatteryLevel)
    std::string getSPartialToolTighteningCounterComment() const
    {
        return sPartialToolTighteningCounterComment;
    }
    void setSPartialToolTighteningCounterComment(const std::string& v)
    {
        sPartialToolTighteningCounterComment = v;
    }
    TimeValue& getTPartialToolTighteningCounterDate() { return tPartialToolTighteningCounterDate; }
    void setTPartialToolTighteningCounterDate(const TimeValue& v) { tPartialToolTighteningCounterDate = v; }
    std::int32_t getEToolReverseVoska() const { return eToolReverseVoska; }
    void setEToolReverseVoska(const std::int32_t& v) { eToolReverseVoska = v; }

private:
    void initMaintenanceAlarms();

    bool b24VStatus = false;
    bool bToolDirectionTrigger = false;
    bool bToolFrontTriggerStart = false;
    bool bToolMainTriggerStart = false;
    bool bToolMiddleCourseStart = false;
    std::string sPartialToolTighteningCounterComment;
    TimeValue tPartialToolTighteningCounterDate;
    std::uint32_t uiDriveTighteningCounter = 0;
    std::uint32_t uiPartialToolTighteningCounter = 0;
    std::uint32_t uiPartialToolTighteningThreshold = 0;
    std::uint32_t uiToolTighteningCounter = 0;
    CableError itsCableDefault;
    DriveError itsDriveDefault;
    ToolError itsToolDefault;
    std::vector<std::unique_ptr<MaintenanceAlarm>> itsToolMaintenanceAlarm;
    bool bAccelerometerStatus = false;
    bool bToolPushStart = false;
    std::int32_t eToolReverseVoska = 0;
    std::uint32_t uiBatteryLevel = 0;
};
