#include "TorqueConfiguration.h"

#include "RecordDump.h"
#include "Serializer.h"

void TorqueConfiguration::clear()
{
    isMainEmbeddedTorquePresent = false;
    isSecondEmbeddedTorquePresent = false;
    rTorqueCurrentFactor = 0.0;
    rTorqueCurrentLossFactor = 0.0;
    usSoftwareTorqueFilterFrequency = 0;
    usTorqueFilterFrequency = 0;
}

bool TorqueConfiguration::operator==(const TorqueConfiguration& o) const
{
    return isMainEmbeddedTorquePresent == o.isMainEmbeddedTorquePresent &&
           isSecondEmbeddedTorquePresent == o.isSecondEmbeddedTorquePresent &&
           rTorqueCurrentFactor == o.rTorqueCurrentFactor &&
           rTorqueCurrentLossFactor == o.rTorqueCurrentLossFactor &&
           usSoftwareTorqueFilterFrequency == o.usSoftwareTorqueFilterFrequency &&
           usTorqueFilterFrequency == o.usTorqueFilterFrequency;
}

void TorqueConfiguration::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "isMainEmbeddedTorquePresent", isMainEmbeddedTorquePresent);
    s.writeBool(2, "isSecondEmbeddedTorquePresent", isSecondEmbeddedTorquePresent);
    s.writeDouble(3, "rTorqueCurrentFactor", rTorqueCurrentFactor, -1);
    s.writeDouble(4, "rTorqueCurrentLossFactor", rTorqueCurrentLossFactor, -1);
    s.writeUInt32(5, "usTorqueFilterFrequency", usTorqueFilterFrequency);
    s.writeUInt32(6, "usSoftwareTorqueFilterFrequency", usSoftwareTorqueFilterFrequency);
}

void TorqueConfiguration::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "isMainEmbeddedTorquePresent", isMainEmbeddedTorquePresent);
    s.readBool(2, "isSecondEmbeddedTorquePresent", isSecondEmbeddedTorquePresent);
    s.readDouble(3, "rTorqueCurrentFactor", rTorqueCurrentFactor);
    s.readDouble(4, "rTorqueCurrentLossFactor", rTorqueCurrentLossFactor);
    s.readUInt32(5, "usTorqueFilterFrequency", usTorqueFilterFrequency);
    s.readUInt32(6, "usSoftwareTorqueFilterFrequency", usSoftwareTorqueFilterFrequency);
}

std::string TorqueConfiguration::dump() const
{
    RecordDump d("TorqueConfiguration");
    d.add("isMainEmbeddedTorquePresent", isMainEmbeddedTorquePresent)
        .add("isSecondEmbeddedTorquePresent", isSecondEmbeddedTorquePresent)
        .add("rTorqueCurrentFactor", rTorqueCurrentFactor)
        .add("rTorqueCurrentLossFactor", rTorqueCurrentLossFactor)
        .add("usTorqueFilterFrequency", usTorqueFilterFrequency)
        .add("usSoftwareTorqueFilterFrequency", usSoftwareTorqueFilterFrequency);
    return d.str();
}
