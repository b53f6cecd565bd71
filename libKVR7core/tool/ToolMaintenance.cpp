/*
 * Keeps a tool's wear record: counters and warranty date are saved as attributes, and the three
 * alarms as child records. The alarms are array members, so loading fills them in place through
 * the pointers handed out here. Their texts can also arrive together as one fixed-size block,
 * which is checked before any alarm is touched. Clearing resets counters and date.
 */
#include "ToolMaintenance.h"

#include "RecordDump.h"
#include "Serializer.h"

#include <vector>

namespace
{
const char* const kFile = "ToolMaintenance";
}

void ToolMaintenance::clear()
{
    WarrantyDate.setFromDateString("01/01/1970");
    uiMaxNumberUpdates = 0;
    uiNumberOfPulses = 0;
    uiNumberOfTights = 0;
    uiTorqueMaxCounter = 0;
    uiTorqueNominalCounter = 0;
    uiValidatedLifeTimeForAngleHead = 0;
    uiValidatedLifeTimeForElectricMotor = 0;
    uiValidatedLifeTimeForGearBox = 0;
    uiValidatedLifeTimeForTorqueTransducer = 0;
    usConsumedLifeTimeForAngleHead = 0;
    usConsumedLifeTimeForElectricMotor = 0;
    usConsumedLifeTimeForGearBox = 0;
    usConsumedLifeTimeForTorqueTransducer = 0;
}

// The index is unsigned, so one bounds check is enough: a negative argument turns into a huge
// number and yields null.
MaintenanceAlarm* ToolMaintenance::getItsMaintenanceAlarm(unsigned int n)
{
    return n < kNbAlarms ? &itsMaintenanceAlarm[n] : nullptr;
}

const MaintenanceAlarm* ToolMaintenance::getItsMaintenanceAlarm(unsigned int n) const
{
    return n < kNbAlarms ? &itsMaintenanceAlarm[n] : nullptr;
}

bool ToolMaintenance::setAlarmTexts(const unsigned char* block, unsigned int size)
{
    // Everything is checked before the loop starts, so a refused block cannot leave some alarms
    // renamed and others not.
    if (!block || size != kAlarmTextsSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolMaintenance::setAlarmTexts",
                    "Block of " << size << " bytes, " << kAlarmTextsSize << " expected");
        return false;
    }
    for (unsigned int i = 0; i < kNbAlarms; ++i)
    {
        // Fields lie back to back without separators: alarm 0 starts at byte 0, alarm 1 at 32 and
        // alarm 2 at 64.
        const char* field = reinterpret_cast<const char*>(block + 32 * i);
        std::size_t length = 0;
        // The bound comes first because a text may fill all 32 bytes and then has no zero byte;
        // without it the scan would run on into the next field or past the block.
        while (length < 32 && field[length] != '\0')
            ++length;
        // The explicit length makes a full 32-byte text work, and a field starting with a zero
        // byte gives an empty text.
        itsMaintenanceAlarm[i].setSText(std::string(field, length));
    }
    return true;
}

void ToolMaintenance::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "uiMaxNumberUpdates", uiMaxNumberUpdates);
    s.writeUInt32(2, "uiNumberOfTights", uiNumberOfTights);
    // Number 14 sits between 2 and 3 in call order, and the reading side does the same. The number
    // belongs to the field, not to its position.
    s.writeUInt32(14, "uiNumberOfPulses", uiNumberOfPulses);
    s.writeUInt32(3, "uiTorqueMaxCounter", uiTorqueMaxCounter);
    s.writeUInt32(4, "uiTorqueNominalCounter", uiTorqueNominalCounter);
    s.writeUInt32(5, "uiValidatedLifeTimeForAngleHead", uiValidatedLifeTimeForAngleHead);
    s.writeUInt32(6, "uiValidatedLifeTimeForElectricMotor", uiValidatedLifeTimeForElectricMotor);
    s.writeUInt32(7, "uiValidatedLifeTimeForGearBox", uiValidatedLifeTimeForGearBox);
    s.writeUInt32(8, "uiValidatedLifeTimeForTorqueTransducer", uiValidatedLifeTimeForTorqueTransducer);
    // Saved as the text from format(1), which setFromDateString has to understand when loading.
    s.writeText(9, "WarrantyDate", WarrantyDate.format(1));
    s.writeUInt16(10, "usConsumedLifeTimeForAngleHead", usConsumedLifeTimeForAngleHead);
    s.writeUInt16(11, "usConsumedLifeTimeForElectricMotor", usConsumedLifeTimeForElectricMotor);
    s.writeUInt16(12, "usConsumedLifeTimeForGearBox", usConsumedLifeTimeForGearBox);
    s.writeUInt16(13, "usConsumedLifeTimeForTorqueTransducer", usConsumedLifeTimeForTorqueTransducer);
}

void ToolMaintenance::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "uiMaxNumberUpdates", uiMaxNumberUpdates);
    s.readUInt32(2, "uiNumberOfTights", uiNumberOfTights);
    s.readUInt32(14, "uiNumberOfPulses", uiNumberOfPulses);
    s.readUInt32(3, "uiTorqueMaxCounter", uiTorqueMaxCounter);
    s.readUInt32(4, "uiTorqueNominalCounter", uiTorqueNominalCounter);
    s.readUInt32(5, "uiValidatedLifeTimeForAngleHead", uiValidatedLifeTimeForAngleHead);
    s.readUInt32(6, "uiValidatedLifeTimeForElectricMotor", uiValidatedLifeTimeForElectricMotor);
    s.readUInt32(7, "uiValidatedLifeTimeForGearBox", uiValidatedLifeTimeForGearBox);
    s.readUInt32(8, "uiValidatedLifeTimeForTorqueTransducer", uiValidatedLifeTimeForTorqueTransducer);
    // The temporary keeps the present warranty date when the document has none.
    std::string date;
    if (s.readText(9, "WarrantyDate", date))
        WarrantyDate.setFromDateString(date);
    s.readUInt16(10, "usConsumedLifeTimeForAngleHead", usConsumedLifeTimeForAngleHead);
    s.readUInt16(11, "usConsumedLifeTimeForElectricMotor", usConsumedLifeTimeForElectricMotor);
    s.readUInt16(12, "usConsumedLifeTimeForGearBox", usConsumedLifeTimeForGearBox);
    s.readUInt16(13, "usConsumedLifeTimeForTorqueTransducer", usConsumedLifeTimeForTorqueTransducer);
}

void ToolMaintenance::serializeRelations(Serializer& s)
{
    // The three elements are spelled out, so this list must grow along with kNbAlarms.
    s.writeRelationArray("itsMaintenanceAlarm",
                         {&itsMaintenanceAlarm[0], &itsMaintenanceAlarm[1], &itsMaintenanceAlarm[2]});
}

Serializable* ToolMaintenance::unserializeGetCompositionPointer(const std::string& roleName,
                                                                const std::string& className, int index,
                                                                bool& created)
{
    // The alarms are members of this object, so nothing is ever allocated here and the flag stays
    // false.
    created = false;
    // Role, class and range must all fit. The index is signed, so negative values are ruled out
    // before the array is used; index 3 is the first refused at the upper end.
    if (roleName == "itsMaintenanceAlarm" && className == "MaintenanceAlarm" && index >= 0 &&
        index < static_cast<int>(kNbAlarms))
        return &itsMaintenanceAlarm[index];
    return nullptr;
}

std::string ToolMaintenance::dump() const
{
    RecordDump d("ToolMaintenance");
    d.add("uiMaxNumberUpdates", uiMaxNumberUpdates)
        .add("uiNumberOfTights", uiNumberOfTights)
        .add("uiNumberOfPulses", uiNumberOfPulses)
        .add("uiTorqueMaxCounter", uiTorqueMaxCounter)
        .add("uiTorqueNominalCounter", uiTorqueNominalCounter)
        .add("uiValidatedLifeTimeForAngleHead", uiValidatedLifeTimeForAngleHead)
        .add("uiValidatedLifeTimeForElectricMotor", uiValidatedLifeTimeForElectricMotor)
        .add("uiValidatedLifeTimeForGearBox", uiValidatedLifeTimeForGearBox)
        .add("uiValidatedLifeTimeForTorqueTransducer", uiValidatedLifeTimeForTorqueTransducer)
        .add("usConsumedLifeTimeForAngleHead", usConsumedLifeTimeForAngleHead)
        .add("usConsumedLifeTimeForElectricMotor", usConsumedLifeTimeForElectricMotor)
        .add("usConsumedLifeTimeForGearBox", usConsumedLifeTimeForGearBox)
        .add("usConsumedLifeTimeForTorqueTransducer", usConsumedLifeTimeForTorqueTransducer)
        .add("WarrantyDate", WarrantyDate);
    // The printed alarm numbers start at 0, like the index of getItsMaintenanceAlarm.
    for (unsigned int i = 0; i < kNbAlarms; ++i)
        d.append("MaintenanceAlarm number " + std::to_string(i) + " :\n")
            .append(itsMaintenanceAlarm[i].dump());
    return d.str();
}
