/*
 * Gives the tracking variant of the geolocation parameters its own class name and restores
 * defaults by assigning a fresh object.
 */
#pragma once

#include "ToolGeoLocParam.h"

#include <string>

// Geolocation by tracking.
class ToolGeoLocTracking : public ToolGeoLocParam
{
public:
    ToolGeoLocTracking() : ToolGeoLocParam(1) {}
    std::string getClassName() const override { return "ToolGeoLocTracking"; }
    void resetAttributes() override { *this = ToolGeoLocTracking(); }
};
