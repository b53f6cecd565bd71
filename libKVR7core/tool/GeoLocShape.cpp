/*
 * Copies the type code obtained through the other shape's virtual getter.
 */
#include "GeoLocShape.h"

GeoLocShape& GeoLocShape::assignFrom(const GeoLocShape& other)
{
    iShapeType = other.getShapeTypeCode();
    return *this;
}
