/*
 * Declares a geolocation shape of three doubles, which callers can clone and compare through the
 * GeoLocShape interface without knowing the concrete type.
 */
#pragma once

#include "GeoLocShape.h"

#include <string>

// A 3-D point of a geolocation setting.
class Point : public GeoLocShape
{
public:
    Point() : GeoLocShape(1) {}
    Point(double x, double y, double z) : GeoLocShape(1), rX(x), rY(y), rZ(z) {}
    Point(const Point& other) = default;
    Point& operator=(const Point& other);

    std::string getClassName() const override { return "Point"; }
    // Assigns a fresh Point, which puts the three coordinates back to 0.0.
    void resetAttributes() override { *this = Point(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Allocates the copy with new, so the caller owns it and must delete it.
    GeoLocShape* clone() const override { return new Point(*this); }
    // The same 1 that the constructors pass to GeoLocShape; equals checks this code before it
    // casts.
    int getShapeTypeCode() const override { return 1; }
    bool equals(const GeoLocShape& other) const override;

    // Exactly equal coordinates; a NaN is never equal.
    bool operator==(const Point& other) const { return rX == other.rX && rY == other.rY && rZ == other.rZ; }
    virtual bool operator!=(const Point& other) const { return !(*this == other); }

    double getRX() const { return rX; }
    void setRX(double v) { rX = v; }
    double getRY() const { return rY; }
    void setRY(double v) { rY = v; }
    double getRZ() const { return rZ; }
    void setRZ(double v) { rZ = v; }

private:
    double rX = 0.0;
    double rY = 0.0;
    double rZ = 0.0;
};
