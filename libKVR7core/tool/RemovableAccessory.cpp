/*
 * Keeps an accessory's values together with the GUID that identifies it, and copies, compares,
 * stores, reads back and prints them. A new record draws its own GUID, a copy takes over the GUID
 * of its source, and clear leaves the record without one. Reading checks the rotation direction
 * before storing it, and goes through local variables for the dates and the GUID. The fields are
 * listed by hand in assignment, clear, comparison, serialization and dump, so a new field has to
 * be considered in each of them.
 */
#include "RemovableAccessory.h"

#include "RecordDump.h"
#include "Serializer.h"
#include "TextHelpers.h"
#include "ValueHelpers.h"

namespace
{
const char* const kFile = "RemovableAccessory";
// Tolerance of operator== for the floating-point fields; isEquivalent compares its doubles
// exactly.
const double kEps = 1e-10;
} // namespace

// The other fields take their defaults from the member initializers in the class.
RemovableAccessory::RemovableAccessory()
{
    sGUID.generate();
}

// The delegated constructor generates a GUID, which the assignment then replaces, so the copy
// carries the identity of its source.
RemovableAccessory::RemovableAccessory(const RemovableAccessory& other) : RemovableAccessory()
{
    *this = other;
}

RemovableAccessory& RemovableAccessory::operator=(const RemovableAccessory& other)
{
    if (this == &other)
        return *this;
    bInverter = other.bInverter;
    rCalibrationValueCoeff = other.rCalibrationValueCoeff;
    rEfficiencyCoeff = other.rEfficiencyCoeff;
    rGearRatio = other.rGearRatio;
    rMaxInputTorque = other.rMaxInputTorque;
    rTorqueCurrentFactorCoeff = other.rTorqueCurrentFactorCoeff;
    sGUID = other.sGUID;
    tRotationDirection = other.tRotationDirection;
    rReindexMaxSpeed = other.rReindexMaxSpeed;
    uiReindexMaxTorque = other.uiReindexMaxTorque;
    uiID = other.uiID;
    sDescription = other.sDescription;
    // Hands over the seconds alone, which is also what operator== compares for this date;
    // tLastChangeDate is copied as a whole object.
    aCalibrationDate.setSeconds(other.aCalibrationDate.getSeconds());
    bIsTubeNutAccessory = other.bIsTubeNutAccessory;
    tLastChangeDate = other.tLastChangeDate;
    bPsetCoefficient = other.bPsetCoefficient;
    return *this;
}

// Unlike the constructor, this generates no new GUID. A caller that needs an identity afterwards
// has to set or generate one.
void RemovableAccessory::clear()
{
    bInverter = false;
    rCalibrationValueCoeff = 1.0;
    rEfficiencyCoeff = 1.0;
    rGearRatio = 1.0;
    rMaxInputTorque = 0.0;
    rTorqueCurrentFactorCoeff = 1.0;
    sGUID.clear();
    tRotationDirection = 1;
    rReindexMaxSpeed = 60.0;
    uiReindexMaxTorque = 20;
    uiID = 0;
    sDescription.clear();
    aCalibrationDate.setFromDateString("01/01/1970");
    bIsTubeNutAccessory = false;
    bPsetCoefficient = false;
}

// Takes a pointer, so the call reads a == &b; comparing two pointers would compare addresses
// instead. The GUID takes part, so two new accessories with the same settings are unequal as long
// as their GUIDs differ.
bool RemovableAccessory::operator==(const RemovableAccessory* o) const
{
    if (!o)
        return false;
    return sGUID == o->sGUID && bInverter == o->bInverter &&
           isEqualWithTolerance(rCalibrationValueCoeff, o->rCalibrationValueCoeff, kEps) &&
           isEqualWithTolerance(rEfficiencyCoeff, o->rEfficiencyCoeff, kEps) &&
           isEqualWithTolerance(rGearRatio, o->rGearRatio, kEps) &&
           isEqualWithTolerance(rMaxInputTorque, o->rMaxInputTorque, kEps) &&
           isEqualWithTolerance(rTorqueCurrentFactorCoeff, o->rTorqueCurrentFactorCoeff, kEps) &&
           tRotationDirection == o->tRotationDirection &&
           isEqualWithTolerance(rReindexMaxSpeed, o->rReindexMaxSpeed, kEps) &&
           uiReindexMaxTorque == o->uiReindexMaxTorque && bIsTubeNutAccessory == o->bIsTubeNutAccessory &&
           sDescription == o->sDescription && uiID == o->uiID &&
           aCalibrationDate.getSeconds() == o->aCalibrationDate.getSeconds() &&
           tLastChangeDate.getSeconds() == o->tLastChangeDate.getSeconds() &&
           tLastChangeDate.getNanoseconds() == o->tLastChangeDate.getNanoseconds() &&
           bPsetCoefficient == o->bPsetCoefficient;
}

// A narrower test than operator==: a change of description, dates, calibration coefficient or
// re-indexing limits leaves two accessories equivalent.
bool RemovableAccessory::isEquivalent(const RemovableAccessory& o) const
{
    if (this == &o)
        return true;
    return sGUID == o.sGUID && bInverter == o.bInverter && rEfficiencyCoeff == o.rEfficiencyCoeff &&
           rGearRatio == o.rGearRatio && rMaxInputTorque == o.rMaxInputTorque;
}

// The number and name of each value must match those in unserializeAttributes. The calls follow
// neither numeric order nor the order of reading.
void RemovableAccessory::serializeAttributes(Serializer& s)
{
    s.writeUInt32(11, "uiID", uiID);
    s.writeBool(1, "bInverter", bInverter);
    s.writeDouble(2, "rCalibrationValueCoeff", rCalibrationValueCoeff, 10);
    s.writeDouble(3, "rEfficiencyCoeff", rEfficiencyCoeff, 10);
    s.writeDouble(4, "rGearRatio", rGearRatio, 10);
    s.writeDouble(5, "rMaxInputTorque", rMaxInputTorque, 10);
    s.writeDouble(6, "rTorqueCurrentFactorCoeff", rTorqueCurrentFactorCoeff, 10);
    s.writeInt32(8, "tRotationDirection", tRotationDirection);
    s.writeDouble(9, "rReindexMaxSpeed", rReindexMaxSpeed, 10);
    s.writeInt32(10, "uiReindexMaxTorque", uiReindexMaxTorque);
    s.writeText(12, "sDescription", sDescription);
    // Stored as 32 bits of whole seconds, the form that unserializeAttributes reads back.
    s.writeUInt32(13, "aCalibrationDate", static_cast<std::uint32_t>(aCalibrationDate.getSeconds()));
    s.writeBool(14, "bIsTubeNutAccessory", bIsTubeNutAccessory);
    s.writeText(7, "sGUID", getSGUID());
    s.writeBool(16, "bPsetCoefficient", bPsetCoefficient);
    // The nanoseconds are not written; reading rebuilds the date from the seconds.
    s.writeUInt32(15, "tLastChangeDate", static_cast<std::uint32_t>(tLastChangeDate.getSeconds()));
}

void RemovableAccessory::unserializeAttributes(Serializer& s)
{
    s.readUInt32(11, "uiID", uiID);
    s.readBool(1, "bInverter", bInverter);
    s.readDouble(2, "rCalibrationValueCoeff", rCalibrationValueCoeff);
    s.readDouble(3, "rEfficiencyCoeff", rEfficiencyCoeff);
    s.readDouble(4, "rGearRatio", rGearRatio);
    s.readDouble(5, "rMaxInputTorque", rMaxInputTorque);
    s.readDouble(6, "rTorqueCurrentFactorCoeff", rTorqueCurrentFactorCoeff);
    s.readDouble(9, "rReindexMaxSpeed", rReindexMaxSpeed);
    s.readInt32(10, "uiReindexMaxTorque", uiReindexMaxTorque);
    s.readText(12, "sDescription", sDescription);
    s.readBool(14, "bIsTubeNutAccessory", bIsTubeNutAccessory);
    s.readBool(16, "bPsetCoefficient", bPsetCoefficient);
    // Read into a local first, so that the member does not take a value that has not passed the
    // range check. It starts at the default, 1.
    std::int32_t direction = 1;
    s.readInt32(8, "tRotationDirection", direction);
    // The limits passed are -2 and 5. A refused value is replaced by 1 and logged, and reading
    // goes on with the remaining fields.
    if (!isStrictlyBetween(-2, 5, direction, "Enum_ROTATION_DIR"))
    {
        direction = 1;
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "RemovableAccessory::unserializeAttributes",
                    "Reading Error param : tRotationDirection set to default value : "
                    "Enum_ROTATION_DIR_COUNTER_CLOCKWISE");
    }
    tRotationDirection = direction;
    std::uint32_t seconds = 0;
    s.readUInt32(13, "aCalibrationDate", seconds);
    aCalibrationDate.setSeconds(seconds);
    // The GUID is stored as hexadecimal text and has to be parsed back into the identifier.
    std::string guid;
    s.readText(7, "sGUID", guid);
    sGUID.setFromHexString(guid);
    // Reset because the variable still holds the calibration date, which must not pass for the
    // change date if the read stores nothing.
    seconds = 0;
    s.readUInt32(15, "tLastChangeDate", seconds);
    tLastChangeDate = TimeValue(seconds);
}

// Appends to the text and keeps what it already holds. The description is free text and is escaped
// so that its characters cannot break the markup; the GUID is hexadecimal digits and the date a
// number.
void RemovableAccessory::writeDescription(std::string& text)
{
    text += "\t\t\t<GUID>" + getSGUID() + "</GUID>\n";
    text += "\t\t\t<description>" + escapeMarkUpContent(sDescription) + "</description>\n";
    text += "\t\t\t<last_change_date>" +
            std::to_string(static_cast<std::uint32_t>(tLastChangeDate.getSeconds())) +
            "</last_change_date>\n";
}

// The chain order is the order of the printed lines. The GUID appears under the key
// UniqueIdentifier instead of its field name.
std::string RemovableAccessory::dump() const
{
    RecordDump d("RemovableAccessory");
    d.add("aCalibrationDate", aCalibrationDate)
        .add("bInverter", bInverter)
        .add("bIsTubeNutAccessory", bIsTubeNutAccessory)
        .add("rCalibrationValueCoeff", rCalibrationValueCoeff)
        .add("rEfficiencyCoeff", rEfficiencyCoeff)
        .add("rGearRatio", rGearRatio)
        .add("rMaxInputTorque", rMaxInputTorque)
        .add("rTorqueCurrentFactorCoeff", rTorqueCurrentFactorCoeff)
        .add("sDescription", sDescription)
        .add("UniqueIdentifier", getSGUID())
        .add("tRotationDirection", tRotationDirection)
        .add("uiID", uiID)
        .add("rReindexMaxSpeed", rReindexMaxSpeed)
        .add("uiReindexMaxTorque", uiReindexMaxTorque)
        .add("bPsetCoefficient", bPsetCoefficient);
    return d.str();
}
