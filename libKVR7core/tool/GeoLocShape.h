#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <string>

// A shape of the geolocation settings; Point is the one concrete kind.
class GeoLocShape : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "GeoLocShape"; }
    void resetAttributes() override {}

    // A new copy, owned by the caller.
    virtual GeoLocShape* clone() const = 0;
    virtual int getShapeTypeCode() const = 0;
    virtual bool differsFrom(const GeoLocShape& other) const { return !equals(other); }
    // Takes only the other shape's type.
    virtual GeoLocShape& assignFrom(const GeoLocShape& other);
    virtual bool equals(const GeoLocShape& other) const = 0;

    int getShapeType() const { return iShapeType; }
    bool isSameShapeType(const GeoLocShape& other) const { return iShapeType == other.getShapeTypeCode(); }

protected:
    explicit GeoLocShape(int shapeType) : iShapeType(shapeType) {}
    GeoLocShape(const GeoLocShape& other) = default;
    GeoLocShape& operator=(const GeoLocShape& other) = default;

private:
    int iShapeType = 0;
};
