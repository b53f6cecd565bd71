/*
 * Holds the live status of a tool: its trigger inputs, tightening counters, battery level, the
 * error records of tool, drive and cable, and a list of maintenance alarms. The status owns the
 * alarms and hands out plain pointers to them. Construction creates two alarms, and reading a
 * stored status fills those two in place instead of adding new ones. The threshold tests compare
 * the counters without changing anything, and one of them also decides whether the alarms are
 * serialized.
 */
#include "TPMStatus.h"

#include "Serializer.h"

#include <limits>

namespace
{
const char* const kFile = "TPMStatus";
}

// The alarms are created before reset, which then resets them along with the other fields.
TPMStatus::TPMStatus()
{
    initMaintenanceAlarms();
    reset();
}

// The two alarms made by the delegated constructor are replaced in the assignment by copies of the
// other status's alarms.
TPMStatus::TPMStatus(const TPMStatus& other) : TPMStatus()
{
    *this = other;
}

// Adds two alarms to whatever the list holds, so a second call would make four.
void TPMStatus::initMaintenanceAlarms()
{
    newItsToolMaintenanceAlarm();
    newItsToolMaintenanceAlarm();
}

TPMStatus& TPMStatus::operator=(const TPMStatus& o)
{
    // Needed for correctness: on self-assignment, deleting the alarms below would empty the list
    // that is about to be copied.
    if (this == &o)
        return *this;
    b24VStatus = o.b24VStatus;
    bToolDirectionTrigger = o.bToolDirectionTrigger;
    bToolFrontTriggerStart = o.bToolFrontTriggerStart;
    bToolMainTriggerStart = o.bToolMainTriggerStart;
    bToolMiddleCourseStart = o.bToolMiddleCourseStart;
    bAccelerometerStatus = o.bAccelerometerStatus;
    bToolPushStart = o.bToolPushStart;
    eToolReverseVoska = o.eToolReverseVoska;
    uiDriveTighteningCounter = o.uiDriveTighteningCounter;
    uiPartialToolTighteningCounter = o.uiPartialToolTighteningCounter;
    uiToolTighteningCounter = o.uiToolTighteningCounter;
    uiPartialToolTighteningThreshold = o.uiPartialToolTighteningThreshold;
    uiBatteryLevel = o.uiBatteryLevel;
    sPartialToolTighteningCounterComment = o.sPartialToolTighteningCounterComment;
    tPartialToolTighteningCounterDate = o.tPartialToolTighteningCounterDate;
    itsToolDefault = o.itsToolDefault;
    itsDriveDefault = o.itsDriveDefault;
    itsCableDefault = o.itsCableDefault;
    // The alarms are rebuilt as deep copies, so the two statuses share none. Pointers obtained
    // earlier from this status dangle from here on.
    deleteAllToolMaintenanceAlarms();
    for (const auto& alarm : o.itsToolMaintenanceAlarm)
        *newItsToolMaintenanceAlarm() = *alarm;
    return *this;
}

// Puts the values back to their defaults but keeps the number of alarms and their addresses; each
// alarm is reset in place.
void TPMStatus::reset()
{
    b24VStatus = false;
    bToolDirectionTrigger = false;
    bToolFrontTriggerStart = false;
    bToolMainTriggerStart = false;
    bToolMiddleCourseStart = false;
    bAccelerometerStatus = false;
    bToolPushStart = false;
    eToolReverseVoska = 0;
    uiDriveTighteningCounter = 0;
    uiPartialToolTighteningCounter = 0;
    uiToolTighteningCounter = 0;
    uiPartialToolTighteningThreshold = 0;
    uiBatteryLevel = 0;
    sPartialToolTighteningCounterComment.clear();
    tPartialToolTighteningCounterDate = TimeValue();
    itsToolDefault.clear();
    itsDriveDefault.clear();
    itsCableDefault.clear();
    resetMaintenanceAlarms();
}

void TPMStatus::resetMaintenanceAlarms()
{
    for (auto& alarm : itsToolMaintenanceAlarm)
        alarm->reset();
}

// An index out of range gives null. The status keeps ownership, so the caller must not delete the
// result.
MaintenanceAlarm* TPMStatus::getItsToolMaintenanceAlarm(int index) const
{
    if (index < 0 || index >= getNbMaintenanceAlarms())
        return nullptr;
    return itsToolMaintenanceAlarm[index].get();
}

// The vector is a snapshot: alarms added later are missing from it, and pointers to deleted alarms
// dangle.
std::vector<MaintenanceAlarm*> TPMStatus::iterateItsToolMaintenanceAlarm() const
{
    std::vector<MaintenanceAlarm*> alarms;
    for (const auto& alarm : itsToolMaintenanceAlarm)
        alarms.push_back(alarm.get());
    return alarms;
}

// Returns the new alarm for the caller to fill in. Each alarm is a separate heap object, so
// growing the list leaves earlier pointers valid.
MaintenanceAlarm* TPMStatus::newItsToolMaintenanceAlarm()
{
    itsToolMaintenanceAlarm.push_back(std::make_unique<MaintenanceAlarm>());
    return itsToolMaintenanceAlarm.back().get();
}

// Finds the alarm by address, not by content. Later alarms move down one index.
void TPMStatus::deleteItsToolMaintenanceAlarm(MaintenanceAlarm* alarm)
{
    for (auto it = itsToolMaintenanceAlarm.begin(); it != itsToolMaintenanceAlarm.end(); ++it)
        if (it->get() == alarm)
        {
            // Erasing invalidates the iterator, so the loop must end here.
            itsToolMaintenanceAlarm.erase(it);
            return;
        }
    // Null is ignored silently; a pointer to a foreign alarm is logged and left alone.
    if (alarm)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "TPMStatus::deleteItsToolMaintenanceAlarm",
                    "Alarm not held by this status, not deleted");
}

// Indexes 0 and 1 give null afterwards, also when a stored status is read, until new alarms are
// added.
void TPMStatus::deleteAllToolMaintenanceAlarms()
{
    itsToolMaintenanceAlarm.clear();
}

// Tests how far the tool counter has run past the partial counter. With a partial counter of 500
// and a threshold of 100, 600 is not yet reached but 601 is.
bool TPMStatus::isPartialCounterThresholdReached() const
{
    // A threshold of 0 switches the test off. The second condition keeps the unsigned subtraction
    // below from wrapping to a huge number when the partial counter is ahead.
    if (uiPartialToolTighteningThreshold == 0 || uiToolTighteningCounter <= uiPartialToolTighteningCounter)
        return false;
    return uiToolTighteningCounter - uiPartialToolTighteningCounter > uiPartialToolTighteningThreshold;
}

// Looks one tightening ahead, unlike isMaintenanceAlarmReached: with the counter at 99 the alarms
// are asked about 100 here, and about 99 there.
bool TPMStatus::isAnyMaintenanceAlarmReached() const
{
    // The next tightening; the last counter value does not wrap to 0.
    const std::uint32_t next = uiToolTighteningCounter == std::numeric_limits<std::uint32_t>::max()
                                   ? uiToolTighteningCounter
                                   : uiToolTighteningCounter + 1;
    for (const auto& alarm : itsToolMaintenanceAlarm)
        if (alarm->isThresholdReached(next))
            return true;
    return false;
}

// Tests one alarm against the current counter; an index without an alarm gives false.
bool TPMStatus::isMaintenanceAlarmReached(int index) const
{
    const MaintenanceAlarm* alarm = getItsToolMaintenanceAlarm(index);
    return alarm && alarm->isThresholdReached(uiToolTighteningCounter);
}

// The flag concerns the drive errors; the tool errors are tested the same way whatever its value.
bool TPMStatus::isReportableErrorSet(bool ignoreDriveEnableOff) const
{
    return itsDriveDefault.isReportableErrorSet(ignoreDriveEnableOff) ||
           itsToolDefault.isReportableErrorSet();
}

bool TPMStatus::operator==(const TPMStatus& o) const
{
    // The date is compared as formatted text, day, month and year, so two times on the same day
    // count as equal.
    if (b24VStatus != o.b24VStatus || bToolDirectionTrigger != o.bToolDirectionTrigger ||
        bToolFrontTriggerStart != o.bToolFrontTriggerStart ||
        bToolMainTriggerStart != o.bToolMainTriggerStart ||
        bToolMiddleCourseStart != o.bToolMiddleCourseStart || bToolPushStart != o.bToolPushStart ||
        eToolReverseVoska != o.eToolReverseVoska || bAccelerometerStatus != o.bAccelerometerStatus ||
        uiDriveTighteningCounter != o.uiDriveTighteningCounter ||
        uiToolTighteningCounter != o.uiToolTighteningCounter ||
        uiPartialToolTighteningCounter != o.uiPartialToolTighteningCounter ||
        uiBatteryLevel != o.uiBatteryLevel ||
        sPartialToolTighteningCounterComment != o.sPartialToolTighteningCounterComment ||
        tPartialToolTighteningCounterDate.format(1) != o.tPartialToolTighteningCounterDate.format(1) ||
        uiPartialToolTighteningThreshold != o.uiPartialToolTighteningThreshold ||
        itsDriveDefault != o.itsDriveDefault || itsToolDefault != o.itsToolDefault)
        return false;
    // The sizes must match before the loop, which uses one index for both lists. Alarms are
    // compared by content and position.
    if (itsToolMaintenanceAlarm.size() != o.itsToolMaintenanceAlarm.size())
        return false;
    for (std::size_t i = 0; i < itsToolMaintenanceAlarm.size(); ++i)
        if (*itsToolMaintenanceAlarm[i] != *o.itsToolMaintenanceAlarm[i])
            return false;
    return true;
}

// Writes the plain values; the error records and alarms go through serializeRelations. Numbers and
// names must match those in unserializeAttributes.
void TPMStatus::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "b24VStatus", b24VStatus);
    s.writeBool(2, "bToolDirectionTrigger", bToolDirectionTrigger);
    s.writeBool(3, "bToolFrontTriggerStart", bToolFrontTriggerStart);
    s.writeBool(4, "bToolMainTriggerStart", bToolMainTriggerStart);
    s.writeBool(5, "bToolMiddleCourseStart", bToolMiddleCourseStart);
    s.writeUInt32(6, "uiDriveTighteningCounter", uiDriveTighteningCounter);
    s.writeUInt32(7, "uiToolTighteningCounter", uiToolTighteningCounter);
    s.writeUInt32(8, "uiPartialToolTighteningCounter", uiPartialToolTighteningCounter);
    s.writeText(9, "sPartialToolTighteningCounterComment", sPartialToolTighteningCounterComment);
    s.writeUInt32(10, "tPartialToolTighteningCounterDate",
                  static_cast<std::uint32_t>(tPartialToolTighteningCounterDate.getSeconds()));
    s.writeUInt32(11, "uiPartialToolTighteningThreshold", uiPartialToolTighteningThreshold);
    s.writeUInt32(12, "uiBatteryLevel", uiBatteryLevel);
    s.writeBool(13, "bToolPushStart", bToolPushStart);
    // A negative value survives the unsigned form: -1 is written as 4294967295 and cast back to -1
    // on reading.
    s.writeUInt32(14, "eToolReverseVoska", static_cast<std::uint32_t>(eToolReverseVoska));
    s.writeBool(16, "bAccelerometerStatus", bAccelerometerStatus);
}

void TPMStatus::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "b24VStatus", b24VStatus);
    s.readBool(2, "bToolDirectionTrigger", bToolDirectionTrigger);
    s.readBool(16, "bAccelerometerStatus", bAccelerometerStatus);
    s.readBool(3, "bToolFrontTriggerStart", bToolFrontTriggerStart);
    s.readBool(4, "bToolMainTriggerStart", bToolMainTriggerStart);
    s.readBool(5, "bToolMiddleCourseStart", bToolMiddleCourseStart);
    s.readUInt32(6, "uiDriveTighteningCounter", uiDriveTighteningCounter);
    s.readUInt32(7, "uiToolTighteningCounter", uiToolTighteningCounter);
    s.readUInt32(8, "uiPartialToolTighteningCounter", uiPartialToolTighteningCounter);
    s.readText(9, "sPartialToolTighteningCounterComment", sPartialToolTighteningCounterComment);
    // An absent date or reverse value leaves the field as it was.
    std::uint32_t seconds = 0;
    if (s.readUInt32(10, "tPartialToolTighteningCounterDate", seconds))
        tPartialToolTighteningCounterDate = TimeValue(seconds);
    s.readUInt32(11, "uiPartialToolTighteningThreshold", uiPartialToolTighteningThreshold);
    s.readUInt32(12, "uiBatteryLevel", uiBatteryLevel);
    s.readBool(13, "bToolPushStart", bToolPushStart);
    std::uint32_t reverse = 0;
    // The result of the read is tested because the local 0 would otherwise overwrite the field
    // when the value is absent.
    if (s.readUInt32(14, "eToolReverseVoska", reverse))
        eToolReverseVoska = static_cast<std::int32_t>(reverse);
}

// Leaves out error records without an error, which keeps a faultless status short. Reading such a
// status does not touch the records left out, so they keep what they held before.
void TPMStatus::serializeRelations(Serializer& s)
{
    if (itsToolDefault.isAnyErrorSet())
        s.writeRelation("itsToolDefault", &itsToolDefault);
    if (itsDriveDefault.isAnyErrorSet())
        s.writeRelation("itsDriveDefault", &itsDriveDefault);
    if (itsCableDefault.isAnyErrorSet())
        s.writeRelation("itsCableDefault", &itsCableDefault);
    // One reached alarm is enough to write the whole list. The alarms not reached go along, so
    // each keeps its position, which is how reading finds its target.
    if (isAnyMaintenanceAlarmReached())
    {
        std::vector<Serializable*> alarms;
        for (const auto& alarm : itsToolMaintenanceAlarm)
            alarms.push_back(alarm.get());
        s.writeRelationArray("itsToolMaintenanceAlarm", alarms);
    }
}

// Maps a stored relation to the member that receives its data. Role and class name must both
// match, otherwise the result is null.
Serializable* TPMStatus::unserializeGetCompositionPointer(const std::string& roleName,
                                                          const std::string& className, int index,
                                                          bool& created)
{
    // Stays false on every path, because the objects returned already exist and belong to this
    // status.
    created = false;
    if (roleName == "itsToolDefault" && className == "ToolDefault")
        return &itsToolDefault;
    if (roleName == "itsDriveDefault" && className == "DriveDefault")
        return &itsDriveDefault;
    if (roleName == "itsCableDefault" && className == "CableDefault")
        return &itsCableDefault;
    // Accepts the positions of the two alarms made at construction; further alarms are not
    // matched. The result is also null if the alarm at that index has been deleted.
    if (roleName == "itsToolMaintenanceAlarm" && className == "MaintenanceAlarm" &&
        (index == 0 || index == 1))
        return getItsToolMaintenanceAlarm(index);
    return nullptr;
}
