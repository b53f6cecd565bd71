/*
 * Builds, copies, checks and stores the values of one end fitting. Each constructor begins with a
 * freshly generated GUID, which a copy then replaces with the source's own. Saving and loading
 * pair the fields by number and name, so the two methods must change together.
 */
#include "EndFitting.h"

#include "Serializer.h"
#include "ValueHelpers.h"

EndFitting::EndFitting()
{
    sGUID.generate();
}

EndFitting::EndFitting(std::uint32_t tagRFID) : EndFitting()
{
    uiTagRFID = tagRFID;
}

// Delegating first gives the members their defaults; the assignment then overwrites them, so the
// copy carries the same GUID as its source.
EndFitting::EndFitting(const EndFitting& other) : EndFitting()
{
    *this = other;
}

EndFitting& EndFitting::operator=(const EndFitting& other)
{
    // Needed because clear() below would wipe the source too if both were the same object.
    if (this == &other)
        return *this;
    clear();
    sGUID = other.sGUID;
    rTorqueCorrection = other.rTorqueCorrection;
    sDescription = other.sDescription;
    tEndFittingType = other.tEndFittingType;
    uiAngleCorrection = other.uiAngleCorrection;
    uiTagRFID = other.uiTagRFID;
    return *this;
}

void EndFitting::clear()
{
    rTorqueCorrection = 1.0;
    sDescription.clear();
    // Type -1 has no case in getEndFittingTypeName, so a cleared fitting reads "Unknown".
    tEndFittingType = -1;
    uiAngleCorrection = 0;
    uiTagRFID = 0;
    sGUID.clear();
}

void EndFitting::setDefaultEndFitting()
{
    rTorqueCorrection = 1.0;
    uiAngleCorrection = 0;
    sDescription.clear();
    tEndFittingType = 4;
    uiTagRFID = 1;
}

std::string EndFitting::getEndFittingTypeName() const
{
    switch (tEndFittingType)
    {
    case 1:
        return "Open end";
    case 2:
        return "Ring Box end";
    case 3:
        return "Flared end";
    case 4:
        return "Reversible ratchet";
    case 5:
        return "Blanck end";
    case 6:
        return "Bits holder";
    default:
        return "Unknown";
    }
}

bool EndFitting::isAngleCorrectionValid() const
{
    // The value is unsigned, so one bound is enough: -1 passed to the setter becomes 4294967295
    // and fails here.
    return uiAngleCorrection <= 9999;
}

bool EndFitting::isTorqueCorrectionValid() const
{
    // The 1e-7 margin keeps rounding from rejecting a value on a limit: 0.09999995 still passes,
    // 0.0999 does not.
    return isGreaterOrEqualWithTolerance(rTorqueCorrection, 0.1, 1e-7) &&
           isLowerOrEqualWithTolerance(rTorqueCorrection, 999.99, 1e-7);
}

bool EndFitting::operator==(const EndFitting& o) const
{
    return isEqualWithTolerance(rTorqueCorrection, o.rTorqueCorrection, 1e-7) &&
           sDescription == o.sDescription && tEndFittingType == o.tEndFittingType &&
           uiAngleCorrection == o.uiAngleCorrection && uiTagRFID == o.uiTagRFID;
}

void EndFitting::serializeAttributes(Serializer& s)
{
    s.writeDouble(1, "rTorqueCorrection", rTorqueCorrection, -1);
    s.writeText(2, "sDescription", sDescription);
    s.writeInt32(3, "tEndFittingType", tEndFittingType);
    s.writeUInt32(4, "uiAngleCorrection", uiAngleCorrection);
    s.writeUInt32(5, "uiTagRFID", uiTagRFID);
    s.writeText(6, "sGUID", sGUID.getHexString());
}

void EndFitting::unserializeAttributes(Serializer& s)
{
    s.readDouble(1, "rTorqueCorrection", rTorqueCorrection);
    s.readText(2, "sDescription", sDescription);
    s.readUInt32(4, "uiAngleCorrection", uiAngleCorrection);
    s.readUInt32(5, "uiTagRFID", uiTagRFID);
    // The local is assigned whatever the read returns, so the member's former type never survives;
    // if the read leaves it untouched, the type becomes 1, "Open end".
    std::int32_t type = 1;
    s.readInt32(3, "tEndFittingType", type);
    tEndFittingType = type;
    std::string guid;
    s.readText(6, "sGUID", guid);
    // Must stay the hex form that serializeAttributes writes, not the UUID form of getGUIDString.
    sGUID.setFromHexString(guid);
}
