/*
 * Clears, compares, stores and prints the seven 16-bit values of the sensor calibration. Each
 * method goes through the same seven fields by hand, so a field added to the class has to be added
 * to each of them as well. Storing and loading are mirror images that share the numbers 1 to 7 and
 * the key texts.
 */
#include "AngleTransducer.h"

#include "RecordDump.h"
#include "Serializer.h"

// Assigns field by field because a default-constructed object would bring back 8192 and 32767
// instead of zeros.
void AngleTransducer::clear()
{
    usCosineOffset = 0;
    usCosineOffsetMax = 0;
    usMaxVectorLength = 0;
    usMinVectorLength = 0;
    usSineOffset = 0;
    usSineOffsetMax = 0;
    usUnitPerRevolution = 0;
}

bool AngleTransducer::operator==(const AngleTransducer& o) const
{
    return usCosineOffset == o.usCosineOffset && usCosineOffsetMax == o.usCosineOffsetMax &&
           usMaxVectorLength == o.usMaxVectorLength && usMinVectorLength == o.usMinVectorLength &&
           usSineOffset == o.usSineOffset && usSineOffsetMax == o.usSineOffsetMax &&
           usUnitPerRevolution == o.usUnitPerRevolution;
}

// The number and key of a value must stay the same as in unserializeAttributes, or stored data no
// longer finds its field.
void AngleTransducer::serializeAttributes(Serializer& s)
{
    s.writeUInt16(1, "usCosineOffset", usCosineOffset);
    s.writeUInt16(2, "usCosineOffsetMax", usCosineOffsetMax);
    s.writeUInt16(3, "usMaxVectorLength", usMaxVectorLength);
    s.writeUInt16(4, "usMinVectorLength", usMinVectorLength);
    s.writeUInt16(5, "usSineOffset", usSineOffset);
    s.writeUInt16(6, "usSineOffsetMax", usSineOffsetMax);
    s.writeUInt16(7, "usUnitPerRevolution", usUnitPerRevolution);
}

// Reads straight into the fields, without checking one value against another.
void AngleTransducer::unserializeAttributes(Serializer& s)
{
    s.readUInt16(1, "usCosineOffset", usCosineOffset);
    s.readUInt16(2, "usCosineOffsetMax", usCosineOffsetMax);
    s.readUInt16(3, "usMaxVectorLength", usMaxVectorLength);
    s.readUInt16(4, "usMinVectorLength", usMinVectorLength);
    s.readUInt16(5, "usSineOffset", usSineOffset);
    s.readUInt16(6, "usSineOffsetMax", usSineOffsetMax);
    s.readUInt16(7, "usUnitPerRevolution", usUnitPerRevolution);
}

// The chained calls fix the print order, which is the order of storing.
std::string AngleTransducer::dump() const
{
    RecordDump d("AngleTransducer");
    d.add("usCosineOffset", usCosineOffset)
        .add("usCosineOffsetMax", usCosineOffsetMax)
        .add("usMaxVectorLength", usMaxVectorLength)
        .add("usMinVectorLength", usMinVectorLength)
        .add("usSineOffset", usSineOffset)
        .add("usSineOffsetMax", usSineOffsetMax)
        .add("usUnitPerRevolution", usUnitPerRevolution);
    return d.str();
}
