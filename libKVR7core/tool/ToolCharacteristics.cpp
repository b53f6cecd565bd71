/*
 * Moves a tool's capability record in and out of two outside forms: a keyed document through the
 * Serializer, and a packed 32-bit capability word. Writing takes the stored fields plus a few
 * values computed on the spot; reading restores the fields and drops what can be computed again.
 * The motor parameter and tuning objects travel as named relations, and the reader asks this
 * object for their addresses. In the capability word the family decides what the low flag bits
 * mean, so packing and unpacking must follow one layout.
 */
#include "ToolCharacteristics.h"

#include "RecordDump.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "ToolCharacteristics";
}

// Members take their in-class initial values, which are not those of clear(): a new record has
// gear ratios of 0.0 and the same-direction flag set, a cleared one has ratios of 1.0 and the flag
// off.
ToolCharacteristics::ToolCharacteristics() = default;

// Covers the fields left out of serialization too, and passes the call on to the three motor
// objects. A field added to the class has to be added here, because resetAttributes() is empty and
// restores nothing.
void ToolCharacteristics::clear()
{
    isMotorAndOutputInSameDirection = false;
    isPulseSupported = false;
    isSoundSamplesNotSupported = false;
    isToolKVR2NotSupported = false;
    isToolKVR2WithNewReverse = false;
    isToolKVR2WithWinch = false;
    isToolKVR2WithYellowLed = false;
    isToolDisplayNotSupported = false;
    rGearRatio = 1.0;
    rGearRatioAfterOutput = 1.0;
    rPulsePrevailingThreshold = 0.0;
    rSecondGearRatio = 1.0;
    rToolContinuousTorque = 0.0;
    rToolContinuousTorqueLowVoltage = 0.0;
    rToolMaximumSpeed = 0.0;
    rToolMaximumSpeedLowVoltage = 0.0;
    rToolMaximumTorque = 0.0;
    rToolMaximumTorqueLowVoltage = 0.0;
    rToolMinimumTorque = 0.0;
    rToolMinimumTorqueLowVoltage = 0.0;
    rToolNominalTorque = 0.0;
    rToolNominalTorqueLowVoltage = 0.0;
    tMotorType = 0;
    tToolFamily = 0;
    tToolType = 1;
    uiToolMaximumAccelerationPulse = 0;
    uiToolMaximumAccelerationPulseLowVoltage = 0;
    usToolMaximumAcceleration = 0;
    usToolMaximumAccelerationLowVoltage = 0;
    usToolParameterRelease = 0;
    bIsToolWith16BitLimits = false;
    rStoredVoskaFinalMaxSpeed = 0.0;
    rStoredVoskaRundownMaxTorque = 0.0;
    itsMotorParameters.clear();
    itsMotorParameters400V.clear();
    itsMotorTuneParameters.clear();
}

// Speeds are compared as exact doubles, so a difference in the last digit makes two records
// unequal. A change of torque, gear ratio, family or flags goes unnoticed.
bool ToolCharacteristics::operator==(const ToolCharacteristics& other) const
{
    return itsMotorTuneParameters == other.itsMotorTuneParameters &&
           rToolMaximumSpeed == other.rToolMaximumSpeed &&
           usToolMaximumAcceleration == other.usToolMaximumAcceleration;
}

// The number is the attribute's index and, like the name, must match the call in
// unserializeAttributes(). Indexes 1 to 33 are each used once and do not follow the order of the
// calls, so a new attribute needs a number outside that range.
void ToolCharacteristics::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "isMotorAndOutputInSameDirection", isMotorAndOutputInSameDirection);
    s.writeBool(2, "isToolKVR2NotSupported", isToolKVR2NotSupported);
    s.writeBool(32, "isToolKVR2WithWinch", isToolKVR2WithWinch);
    s.writeBool(3, "isToolKVR2WithNewReverse", isToolKVR2WithNewReverse);
    s.writeBool(4, "isToolKVR2WithYellowLed", isToolKVR2WithYellowLed);
    s.writeBool(22, "isPulseSupported", isPulseSupported);
    s.writeBool(28, "isSoundSamplesNotSupported", isSoundSamplesNotSupported);
    s.writeBool(29, "isToolDisplayNotSupported", isToolDisplayNotSupported);
    // Indexes 30 and 31 are worked out from the maximum speed and torque at the moment of writing;
    // the stored pair behind getVoskaFinalMaxSpeed() and getVoskaRundownMaxTorque() is not what
    // goes out.
    s.writeDouble(30, "rVoskaFinalMaxSpeed", computeVoskaFinalMaxSpeed(), -1);
    s.writeDouble(31, "rVoskaRundownMaxTorque", computeVoskaRundownMaxTorque(), -1);
    s.writeDouble(5, "rGearRatio", rGearRatio, -1);
    s.writeDouble(6, "rGearRatioAfterOutput", rGearRatioAfterOutput, -1);
    s.writeDouble(7, "rSecondGearRatio", rSecondGearRatio, -1);
    s.writeDouble(8, "rToolMinimumTorque", rToolMinimumTorque, -1);
    s.writeDouble(27, "rToolMinimumTorqueLowVoltage", rToolMinimumTorqueLowVoltage, -1);
    s.writeDouble(9, "rToolMaximumTorque", rToolMaximumTorque, -1);
    s.writeDouble(10, "rToolMaximumTorqueLowVoltage", rToolMaximumTorqueLowVoltage, -1);
    s.writeDouble(23, "rToolContinuousTorque", rToolContinuousTorque, -1);
    s.writeDouble(24, "rToolContinuousTorqueLowVoltage", rToolContinuousTorqueLowVoltage, -1);
    s.writeDouble(11, "rToolNominalTorque", rToolNominalTorque, -1);
    s.writeDouble(12, "rToolNominalTorqueLowVoltage", rToolNominalTorqueLowVoltage, -1);
    s.writeDouble(33, "rPulsePrevailingThreshold", rPulsePrevailingThreshold, -1);
    s.writeInt32(13, "tMotorType", tMotorType);
    s.writeInt32(14, "tToolFamily", tToolFamily);
    s.writeInt32(15, "tToolType", tToolType);
    // The speed is written twice: bounded to 16 bits here, and as the full double under index 17.
    // A speed of 1234.5 keeps its fraction only under 17.
    s.writeUInt16(16, "usToolMaximumSpeed", getUsToolMaximumSpeed());
    s.writeDouble(17, "rToolMaximumSpeed", rToolMaximumSpeed, -1);
    s.writeDouble(18, "rToolMaximumSpeedLowVoltage", rToolMaximumSpeedLowVoltage, -1);
    s.writeUInt16(19, "usToolMaximumAcceleration", usToolMaximumAcceleration);
    s.writeUInt16(20, "usToolMaximumAccelerationLowVoltage", usToolMaximumAccelerationLowVoltage);
    s.writeUInt32(25, "uiToolMaximumAccelerationPulse", uiToolMaximumAccelerationPulse);
    s.writeUInt32(26, "uiToolMaximumAccelerationPulseLowVoltage", uiToolMaximumAccelerationPulseLowVoltage);
    s.writeUInt16(21, "usToolParameterRelease", usToolParameterRelease);
}

// No field is reset before reading and, index 16 apart, the results of the reads are not checked.
// Call clear() first when earlier values must not linger.
void ToolCharacteristics::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "isMotorAndOutputInSameDirection", isMotorAndOutputInSameDirection);
    s.readBool(2, "isToolKVR2NotSupported", isToolKVR2NotSupported);
    s.readBool(32, "isToolKVR2WithWinch", isToolKVR2WithWinch);
    s.readBool(3, "isToolKVR2WithNewReverse", isToolKVR2WithNewReverse);
    s.readBool(4, "isToolKVR2WithYellowLed", isToolKVR2WithYellowLed);
    s.readBool(22, "isPulseSupported", isPulseSupported);
    s.readBool(28, "isSoundSamplesNotSupported", isSoundSamplesNotSupported);
    s.readBool(29, "isToolDisplayNotSupported", isToolDisplayNotSupported);
    // The two computed values are read and dropped.
    double computed = 0.0;
    s.readDouble(30, "rVoskaFinalMaxSpeed", computed);
    s.readDouble(31, "rVoskaRundownMaxTorque", computed);
    s.readDouble(5, "rGearRatio", rGearRatio);
    s.readDouble(6, "rGearRatioAfterOutput", rGearRatioAfterOutput);
    s.readDouble(7, "rSecondGearRatio", rSecondGearRatio);
    s.readDouble(8, "rToolMinimumTorque", rToolMinimumTorque);
    s.readDouble(27, "rToolMinimumTorqueLowVoltage", rToolMinimumTorqueLowVoltage);
    s.readDouble(9, "rToolMaximumTorque", rToolMaximumTorque);
    s.readDouble(10, "rToolMaximumTorqueLowVoltage", rToolMaximumTorqueLowVoltage);
    s.readDouble(23, "rToolContinuousTorque", rToolContinuousTorque);
    s.readDouble(24, "rToolContinuousTorqueLowVoltage", rToolContinuousTorqueLowVoltage);
    s.readDouble(11, "rToolNominalTorque", rToolNominalTorque);
    s.readDouble(12, "rToolNominalTorqueLowVoltage", rToolNominalTorqueLowVoltage);
    s.readDouble(33, "rPulsePrevailingThreshold", rPulsePrevailingThreshold);
    s.readInt32(13, "tMotorType", tMotorType);
    s.readInt32(14, "tToolFamily", tToolFamily);
    s.readInt32(15, "tToolType", tToolType);
    // Older documents carry the speed only as the 16-bit value; the real one wins.
    std::uint16_t oldSpeed = 0;
    // Has to run before index 17 is read. With both present, 17 overwrites the 16-bit value; in
    // the other order a speed of 1234.5 would end as a whole number. The test keeps the starting 0
    // of oldSpeed from replacing the speed when the read fails.
    if (s.readUInt16(16, "usToolMaximumSpeed", oldSpeed))
        rToolMaximumSpeed = oldSpeed;
    s.readDouble(17, "rToolMaximumSpeed", rToolMaximumSpeed);
    s.readDouble(18, "rToolMaximumSpeedLowVoltage", rToolMaximumSpeedLowVoltage);
    s.readUInt16(19, "usToolMaximumAcceleration", usToolMaximumAcceleration);
    s.readUInt16(20, "usToolMaximumAccelerationLowVoltage", usToolMaximumAccelerationLowVoltage);
    s.readUInt32(25, "uiToolMaximumAccelerationPulse", uiToolMaximumAccelerationPulse);
    s.readUInt32(26, "uiToolMaximumAccelerationPulseLowVoltage", uiToolMaximumAccelerationPulseLowVoltage);
    s.readUInt16(21, "usToolParameterRelease", usToolParameterRelease);
    // The flag is not in the document, so reading one switches it off. The stored Voska pair is
    // left as it was.
    bIsToolWith16BitLimits = false;
}

// The 400V set has the same class as the main set, so the role name alone tells the two apart on
// reading.
void ToolCharacteristics::serializeRelations(Serializer& s)
{
    s.writeRelation("itsMotorParameters", &itsMotorParameters);
    s.writeRelation("itsMotorParameters400V", &itsMotorParameters400V);
    s.writeRelation("itsMotorTuneParameters", &itsMotorTuneParameters);
}

// Gives the reader the address of the member to fill. The members are part of this record, so
// nothing is allocated and created is false on every path. Role and class must both match; any
// other pair gives nullptr.
Serializable* ToolCharacteristics::unserializeGetCompositionPointer(const std::string& roleName,
                                                                    const std::string& className, int,
                                                                    bool& created)
{
    created = false;
    if (roleName == "itsMotorParameters" && className == "MotorParameters")
        return &itsMotorParameters;
    if (roleName == "itsMotorParameters400V" && className == "MotorParameters")
        return &itsMotorParameters400V;
    if (roleName == "itsMotorTuneParameters" && className == "MotorTuneParameters")
        return &itsMotorTuneParameters;
    return nullptr;
}

// Bit 0 is the direction, bits 1 to 5 are flags that depend on the family, bits 6 to 11 the type
// and bits 16 to 21 the family. For family 2, type 3, with winch and same direction, the fixed
// bits give 0x80400000, the flags 0x3, the type 0xC0 and the family 0x20000, together 0x804200C3.
std::uint32_t ToolCharacteristics::getCapabilityWord() const
{
    // The unsigned literal keeps the shift into bit 31 in unsigned arithmetic, where it is well
    // defined.
    std::uint32_t word = (1u << 31) | (1u << 22);
    if (isMotorAndOutputInSameDirection)
        word |= 1u;
    // Bit 1 means winch for family 2 and pulse support for families 3 to 7, so a flag may be
    // packed only in the branch of its own family. Other families carry the direction flag alone.
    if (tToolFamily == 2)
    {
        word |= isToolKVR2WithWinch ? 1u << 1 : 0u;
        word |= isToolKVR2WithNewReverse ? 1u << 4 : 0u;
        word |= isToolKVR2WithYellowLed ? 1u << 5 : 0u;
    }
    else if (tToolFamily >= 3 && tToolFamily <= 7)
    {
        word |= isPulseSupported ? 1u << 1 : 0u;
        word |= isToolDisplayNotSupported ? 1u << 2 : 0u;
        word |= isSoundSamplesNotSupported ? 1u << 3 : 0u;
    }
    // Six bits each; a value that does not fit keeps its low bits only.
    word |= (static_cast<std::uint32_t>(tToolType) & 0x3Fu) << 6;
    // The mask keeps the family clear of the fixed bit 22: family 8 gives 0x80000, and the largest
    // value that fits, 63, ends at bit 21.
    word |= (static_cast<std::uint32_t>(tToolFamily) & 0x3Fu) << 16;
    return word;
}

// Reverse of getCapabilityWord(): 0x804200C3 gives family 2, type 3, same direction and winch,
// with new reverse and yellow LED off. Bits 22 and 31 are not checked.
void ToolCharacteristics::setFromCapabilityWord(std::uint32_t word)
{
    // The family comes first because the branches below test it to know what bits 1 to 5 mean. The
    // shift moves the fixed bit 22 to bit 6, which the mask removes.
    tToolFamily = static_cast<std::int32_t>((word >> 16) & 0x3Fu);
    tToolType = static_cast<std::int32_t>((word >> 6) & 0x3Fu);
    isMotorAndOutputInSameDirection = (word & 1u) != 0;
    // Flags of the other family group are left unchanged: a word for family 4 does not clear
    // isToolKVR2WithWinch.
    if (tToolFamily == 2)
    {
        isToolKVR2WithWinch = (word & (1u << 1)) != 0;
        isToolKVR2WithNewReverse = (word & (1u << 4)) != 0;
        isToolKVR2WithYellowLed = (word & (1u << 5)) != 0;
    }
    else if (tToolFamily >= 3 && tToolFamily <= 7)
    {
        isPulseSupported = (word & (1u << 1)) != 0;
        isToolDisplayNotSupported = (word & (1u << 2)) != 0;
        isSoundSamplesNotSupported = (word & (1u << 3)) != 0;
    }
}

double ToolCharacteristics::getPulseAcceleration() const
{
    // The limit is the divisor below, and a floating-point division by zero would hand infinity or
    // NaN to the caller.
    if (uiToolMaximumAccelerationPulse == 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolCharacteristics::getPulseAcceleration",
                    "uiToolMaximumAccelerationPulse set to 0 : getPulseAcceleration return 0 !");
        return 0.0;
    }
    // The factor is a double, so both steps run in floating point and no fraction is cut off. A
    // full speed of 2 with a limit of 1000 gives 2000.0. The low-voltage limit plays no part.
    return itsMotorParameters.getPulseFullSpeed() * 1000000.0 / uiToolMaximumAccelerationPulse;
}

// Both Voska figures are recomputed here, not taken from the stored pair. The 400V motor set and
// the 16-bit limits flag do not appear in the text, so records with the same dump may still
// differ.
std::string ToolCharacteristics::dump() const
{
    RecordDump d("ToolCharacteristics");
    d.add("isMotorAndOutputInSameDirection", isMotorAndOutputInSameDirection)
        .add("isToolKVR2NotSupported", isToolKVR2NotSupported)
        .add("isToolKVR2WithNewReverse", isToolKVR2WithNewReverse)
        .add("isToolKVR2WithWinch", isToolKVR2WithWinch)
        .add("isToolKVR2WithYellowLed", isToolKVR2WithYellowLed)
        .add("isPulseSupported", isPulseSupported)
        .add("isSoundSamplesNotSupported", isSoundSamplesNotSupported)
        .add("isToolDisplayNotSupported", isToolDisplayNotSupported)
        .add("rVoskaFinalMaxSpeed", computeVoskaFinalMaxSpeed())
        .add("rVoskaRundownMaxTorque", computeVoskaRundownMaxTorque())
        .add("rGearRatio", rGearRatio)
        .add("rGearRatioAfterOutput", rGearRatioAfterOutput)
        .add("rSecondGearRatio", rSecondGearRatio)
        .add("rToolMinimumTorque", rToolMinimumTorque)
        .add("rToolMinimumTorqueLowVoltage", rToolMinimumTorqueLowVoltage)
        .add("rToolMaximumTorque", rToolMaximumTorque)
        .add("rToolMaximumTorqueLowVoltage", rToolMaximumTorqueLowVoltage)
        .add("rToolContinuousTorque", rToolContinuousTorque)
        .add("rToolContinuousTorqueLowVoltage", rToolContinuousTorqueLowVoltage)
        .add("rToolNominalTorque", rToolNominalTorque)
        .add("rToolNominalTorqueLowVoltage", rToolNominalTorqueLowVoltage)
        .add("rPulsePrevailingThreshold", rPulsePrevailingThreshold)
        .add("tMotorType", tMotorType)
        .add("tToolFamily", tToolFamily)
        .add("tToolType", tToolType)
        .add("rToolMaximumSpeed", rToolMaximumSpeed)
        .add("rToolMaximumSpeedLowVoltage", rToolMaximumSpeedLowVoltage)
        .add("usToolMaximumAcceleration", usToolMaximumAcceleration)
        .add("usToolMaximumAccelerationLowVoltage", usToolMaximumAccelerationLowVoltage)
        .add("uiToolMaximumAccelerationPulse", uiToolMaximumAccelerationPulse)
        .add("uiToolMaximumAccelerationPulseLowVoltage", uiToolMaximumAccelerationPulseLowVoltage)
        .add("usToolParameterRelease", usToolParameterRelease)
        .append(itsMotorParameters.dump())
        .append(itsMotorTuneParameters.dump());
    return d.str();
}
