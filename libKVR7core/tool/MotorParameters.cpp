/*
 * Holds a motor's control parameters and moves them between three forms: the members, a fixed
 * binary block and numbered serializer fields. The block carries the two revision numbers and the
 * doubles listed by blockDoubles, whose order serves both packing and unpacking. The pulse-mode
 * values are not in the block and travel through the serializer alone. The full speed is kept and
 * stored raw; getFullSpeed interprets it by revision, so the revision has to be set before that
 * call gives a meaningful result.
 */
#include "MotorParameters.h"

#include "BlockFields.h"
#include "RecordDump.h"
#include "Serializer.h"

namespace
{
// Source name handed to the log macro by both error paths here.
const char* const kFile = "MotorParameters";
} // namespace

// Assigns a newly built object, so the member initializers in the class are the one place that
// sets the cleared values, and a new member with an initializer is covered too.
void MotorParameters::clear()
{
    *this = MotorParameters();
}

double MotorParameters::getFullSpeed() const
{
    if (revision == 3 && (revisionMinor == 0 || revisionMinor == 1))
        return fullSpeed;
    // A stored 100 is returned as 955. setFullSpeed does no reverse scaling, so under this
    // revision the getter does not give back the number that was set.
    if (revision == 3 && revisionMinor == 2)
        return fullSpeed * 9.55;
    if (revision == 1 && revisionMinor == 4)
        return fullSpeed;
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "MotorParameters::getFullSpeed",
                "Don't how to manage fullSpeed with rev=" << revision << " and minorRev=" << revisionMinor);
    // Callers can't tell this from a real speed of zero by the value alone; only the log shows the
    // difference.
    return 0.0;
}

// Comparison is exact, without a tolerance. A value that went through the block may thus differ
// from its original: 0.5 survives the narrowing to single precision, 0.1 does not. Comparing full
// speeds calls getFullSpeed on both sides, so an unknown revision can write to the error log from
// here.
bool MotorParameters::operator==(const MotorParameters& o) const
{
    // A field that is not a number is never equal (plain == already says so).
    return angleSensorDelay == o.angleSensorDelay && fRConst == o.fRConst &&
           getFullSpeed() == o.getFullSpeed() && iDIGain == o.iDIGain && iDPGain == o.iDPGain &&
           iQIGain == o.iQIGain && iQPGain == o.iQPGain && iQSetLimit == o.iQSetLimit &&
           posControllerLimit == o.posControllerLimit && posIGain == o.posIGain && posPGain == o.posPGain &&
           psiM == o.psiM && pulseAngularShift == o.pulseAngularShift &&
           pulseBackwardPower == o.pulseBackwardPower &&
           pulseForcedReverseDelay == o.pulseForcedReverseDelay && pulseFullSpeed == o.pulseFullSpeed &&
           pulseFullSpeedLowVoltage == o.pulseFullSpeedLowVoltage && pulseModeCapable == o.pulseModeCapable &&
           pulsePeriod == o.pulsePeriod && pulsePrevailingAngularShift == o.pulsePrevailingAngularShift &&
           pulsePrevailingBackwardPower == o.pulsePrevailingBackwardPower && rConst == o.rConst &&
           revision == o.revision && revisionMinor == o.revisionMinor && rotorInertia == o.rotorInertia &&
           speedControllerLimit == o.speedControllerLimit && speedDGain == o.speedDGain &&
           speedIGain == o.speedIGain && speedPGain == o.speedPGain &&
           torqueControllerLimit == o.torqueControllerLimit && torqueDGain == o.torqueDGain &&
           torqueIGain == o.torqueIGain && torquePGain == o.torquePGain && tuneCurrent == o.tuneCurrent &&
           uDDecoup == o.uDDecoup && uDOutputLimit == o.uDOutputLimit && uQOutputLimit == o.uQOutputLimit;
}

// The order is the block layout: entry i lies at offset 4 + 4 * i. posPGain is at 4, speedPGain
// (entry 3) at 16 and fullSpeed (entry 25) at 104. Moving an entry changes the binary format for
// toBlock and setFromBlock alike. The pointers lead into this object and are valid only while it
// lives.
std::array<double*, MotorParameters::kBlockDoubles> MotorParameters::blockDoubles()
{
    return {&posPGain,
            &posIGain,
            &posControllerLimit,
            &speedPGain,
            &speedIGain,
            &speedDGain,
            &rotorInertia,
            &speedControllerLimit,
            &iQSetLimit,
            &iQPGain,
            &iQIGain,
            &psiM,
            &rConst,
            &fRConst,
            &uQOutputLimit,
            &iDPGain,
            &iDIGain,
            &uDDecoup,
            &uDOutputLimit,
            &angleSensorDelay,
            &torquePGain,
            &torqueIGain,
            &torqueDGain,
            &torqueControllerLimit,
            &tuneCurrent,
            &fullSpeed};
}

// Replaces whatever the caller's block held. The bytes are built in a local array first and handed
// over in one append.
void MotorParameters::toBlock(RhpBinary& block) const
{
    unsigned char bytes[kBlockSize] = {};
    // The two 16-bit revision numbers fill bytes 0 to 3, ahead of the floating-point values.
    BlockFields::putU16(bytes, revision);
    BlockFields::putU16(bytes + 2, revisionMinor);
    // blockDoubles is not const because setFromBlock writes through its pointers. Here they are
    // only read, so the object stays unchanged.
    MotorParameters& self = const_cast<MotorParameters&>(*this);
    const auto values = self.blockDoubles();
    // Starts behind the revisions; 26 steps of 4 bytes end at 4 + 104 = 108, exactly kBlockSize.
    unsigned int offset = 4;
    for (unsigned int i = 0; i < kBlockDoubles; ++i)
    {
        // fullSpeed goes out raw, without the factor of getFullSpeed, so the reader must apply the
        // revision itself.
        BlockFields::putFloat(bytes + offset, *values[i]);
        offset += 4;
    }
    // append adds to existing content, so the block is emptied first to end up with exactly
    // kBlockSize bytes.
    block.clear();
    block.append(bytes, kBlockSize);
}

// Mirror of toBlock. It returns true once all block fields are taken over, whatever their values;
// an unknown revision is accepted here and shows up later in getFullSpeed.
bool MotorParameters::setFromBlock(const RhpBinary& block)
{
    // Checked before any member is written, so a refused block leaves the old parameters whole. A
    // longer block is accepted and the bytes past 108 are ignored.
    if (block.getSize() < kBlockSize || !block.getData())
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "MotorParameters::setFromBlock",
                    "Block of " << block.getSize() << " bytes, " << kBlockSize << " expected");
        return false;
    }
    const unsigned char* bytes = block.getData();
    revision = BlockFields::getU16(bytes);
    revisionMinor = BlockFields::getU16(bytes + 2);
    // Pointers to the members themselves, so writing through them in the loop fills this object.
    const auto values = blockDoubles();
    unsigned int offset = 4;
    for (unsigned int i = 0; i < kBlockDoubles; ++i)
    {
        *values[i] = BlockFields::getFloat(bytes + offset);
        offset += 4;
    }
    return true;
}

// Numbers 3 to 28 follow the order of blockDoubles; 29 to 37 are the pulse-mode values the block
// lacks. Doubles are passed on unnarrowed, unlike in toBlock.
void MotorParameters::serializeAttributes(Serializer& s)
{
    s.writeUInt16(1, "revision", revision);
    s.writeUInt16(2, "revisionMinor", revisionMinor);
    s.writeDouble(3, "posPGain", posPGain, -1);
    s.writeDouble(4, "posIGain", posIGain, -1);
    s.writeDouble(5, "posControllerLimit", posControllerLimit, -1);
    s.writeDouble(6, "speedPGain", speedPGain, -1);
    s.writeDouble(7, "speedIGain", speedIGain, -1);
    s.writeDouble(8, "speedDGain", speedDGain, -1);
    s.writeDouble(9, "rotorInertia", rotorInertia, -1);
    s.writeDouble(10, "speedControllerLimit", speedControllerLimit, -1);
    s.writeDouble(11, "iQSetLimit", iQSetLimit, -1);
    s.writeDouble(12, "iQPGain", iQPGain, -1);
    s.writeDouble(13, "iQIGain", iQIGain, -1);
    s.writeDouble(14, "psiM", psiM, -1);
    s.writeDouble(15, "rConst", rConst, -1);
    s.writeDouble(16, "fRConst", fRConst, -1);
    s.writeDouble(17, "uQOutputLimit", uQOutputLimit, -1);
    s.writeDouble(18, "iDPGain", iDPGain, -1);
    s.writeDouble(19, "iDIGain", iDIGain, -1);
    s.writeDouble(20, "uDDecoup", uDDecoup, -1);
    s.writeDouble(21, "uDOutputLimit", uDOutputLimit, -1);
    s.writeDouble(22, "angleSensorDelay", angleSensorDelay, -1);
    s.writeDouble(23, "torquePGain", torquePGain, -1);
    s.writeDouble(24, "torqueIGain", torqueIGain, -1);
    s.writeDouble(25, "torqueDGain", torqueDGain, -1);
    s.writeDouble(26, "torqueControllerLimit", torqueControllerLimit, -1);
    s.writeDouble(27, "tuneCurrent", tuneCurrent, -1);
    // The raw member, not getFullSpeed(), so that loading and then asking for the speed applies
    // the factor once.
    s.writeDouble(28, "fullSpeed", fullSpeed, -1);
    s.writeDouble(29, "pulseAngularShift", pulseAngularShift, -1);
    s.writeUInt32(30, "pulseFullSpeed", pulseFullSpeed);
    s.writeUInt32(31, "pulseFullSpeedLowVoltage", pulseFullSpeedLowVoltage);
    s.writeDouble(32, "pulseBackwardPower", pulseBackwardPower, -1);
    s.writeDouble(33, "pulsePrevailingBackwardPower", pulsePrevailingBackwardPower, -1);
    s.writeDouble(34, "pulsePrevailingAngularShift", pulsePrevailingAngularShift, -1);
    s.writeUInt32(35, "pulsePeriod", pulsePeriod);
    s.writeUInt32(36, "pulseModeCapable", pulseModeCapable);
    s.writeUInt32(37, "pulseForcedReverseDelay", pulseForcedReverseDelay);
}

// Numbers and names must match serializeAttributes, and so must the kinds: 16-bit for the
// revisions, 32-bit for the pulse integers. Values go straight into the members without a range
// check.
void MotorParameters::unserializeAttributes(Serializer& s)
{
    s.readUInt16(1, "revision", revision);
    s.readUInt16(2, "revisionMinor", revisionMinor);
    s.readDouble(3, "posPGain", posPGain);
    s.readDouble(4, "posIGain", posIGain);
    s.readDouble(5, "posControllerLimit", posControllerLimit);
    s.readDouble(6, "speedPGain", speedPGain);
    s.readDouble(7, "speedIGain", speedIGain);
    s.readDouble(8, "speedDGain", speedDGain);
    s.readDouble(9, "rotorInertia", rotorInertia);
    s.readDouble(10, "speedControllerLimit", speedControllerLimit);
    s.readDouble(11, "iQSetLimit", iQSetLimit);
    s.readDouble(12, "iQPGain", iQPGain);
    s.readDouble(13, "iQIGain", iQIGain);
    s.readDouble(14, "psiM", psiM);
    s.readDouble(15, "rConst", rConst);
    s.readDouble(16, "fRConst", fRConst);
    s.readDouble(17, "uQOutputLimit", uQOutputLimit);
    s.readDouble(18, "iDPGain", iDPGain);
    s.readDouble(19, "iDIGain", iDIGain);
    s.readDouble(20, "uDDecoup", uDDecoup);
    s.readDouble(21, "uDOutputLimit", uDOutputLimit);
    s.readDouble(22, "angleSensorDelay", angleSensorDelay);
    s.readDouble(23, "torquePGain", torquePGain);
    s.readDouble(24, "torqueIGain", torqueIGain);
    s.readDouble(25, "torqueDGain", torqueDGain);
    s.readDouble(26, "torqueControllerLimit", torqueControllerLimit);
    s.readDouble(27, "tuneCurrent", tuneCurrent);
    s.readDouble(28, "fullSpeed", fullSpeed);
    s.readDouble(29, "pulseAngularShift", pulseAngularShift);
    s.readUInt32(30, "pulseFullSpeed", pulseFullSpeed);
    s.readUInt32(31, "pulseFullSpeedLowVoltage", pulseFullSpeedLowVoltage);
    s.readDouble(32, "pulseBackwardPower", pulseBackwardPower);
    s.readDouble(33, "pulsePrevailingBackwardPower", pulsePrevailingBackwardPower);
    s.readDouble(34, "pulsePrevailingAngularShift", pulsePrevailingAngularShift);
    s.readUInt32(35, "pulsePeriod", pulsePeriod);
    s.readUInt32(36, "pulseModeCapable", pulseModeCapable);
    s.readUInt32(37, "pulseForcedReverseDelay", pulseForcedReverseDelay);
}

// Lists the fields for reading by people, in an order unrelated to the block or the serializer
// numbers.
std::string MotorParameters::dump() const
{
    RecordDump d("MotorParameters");
    // fullSpeed is shown as stored: under revision 3.2 a printed 100 stands for a getFullSpeed of
    // 955. Using the member also avoids an error log when the revision is unknown.
    d.add("angleSensorDelay", angleSensorDelay)
        .add("fRConst", fRConst)
        .add("fullSpeed", fullSpeed)
        .add("iDIGain", iDIGain)
        .add("iDPGain", iDPGain)
        .add("iQIGain", iQIGain)
        .add("iQPGain", iQPGain)
        .add("iQSetLimit", iQSetLimit)
        .add("posControllerLimit", posControllerLimit)
        .add("posIGain", posIGain)
        .add("posPGain", posPGain)
        .add("psiM", psiM)
        .add("rConst", rConst)
        .add("revision", revision)
        .add("revisionMinor", revisionMinor)
        .add("rotorInertia", rotorInertia)
        .add("speedControllerLimit", speedControllerLimit)
        .add("speedDGain", speedDGain)
        .add("speedIGain", speedIGain)
        .add("speedPGain", speedPGain)
        .add("torqueControllerLimit", torqueControllerLimit)
        .add("torqueDGain", torqueDGain)
        .add("torqueIGain", torqueIGain)
        .add("torquePGain", torquePGain)
        .add("tuneCurrent", tuneCurrent)
        .add("uDDecoup", uDDecoup)
        .add("uDOutputLimit", uDOutputLimit)
        .add("uQOutputLimit", uQOutputLimit)
        .add("pulseAngularShift", pulseAngularShift)
        .add("pulseFullSpeed", pulseFullSpeed)
        .add("pulseFullSpeedLowVoltage", pulseFullSpeedLowVoltage)
        .add("pulseBackwardPower", pulseBackwardPower)
        .add("pulsePrevailingBackwardPower", pulsePrevailingBackwardPower)
        .add("pulsePrevailingAngularShift", pulsePrevailingAngularShift)
        .add("pulsePeriod", pulsePeriod)
        .add("pulseModeCapable", pulseModeCapable)
        .add("pulseForcedReverseDelay", pulseForcedReverseDelay);
    return d.str();
}
