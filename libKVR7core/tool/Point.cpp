/*
 * Copies, compares and stores three coordinates; reading and writing must use the same numbers and
 * names.
 */
#include "Point.h"

#include "Serializer.h"

Point& Point::operator=(const Point& other)
{
    rX = other.rX;
    rY = other.rY;
    rZ = other.rZ;
    return *this;
}

bool Point::equals(const GeoLocShape& other) const
{
    // static_cast checks nothing at run time, so the type codes have to match first.
    if (other.getShapeTypeCode() != getShapeType())
        return false;
    return *this == static_cast<const Point&>(other);
}

void Point::serializeAttributes(Serializer& s)
{
    s.writeDouble(1, "rX", rX, -1);
    s.writeDouble(2, "rY", rY, -1);
    s.writeDouble(3, "rZ", rZ, -1);
}

void Point::unserializeAttributes(Serializer& s)
{
    s.readDouble(1, "rX", rX);
    s.readDouble(2, "rY", rY);
    s.readDouble(3, "rZ", rZ);
}
