#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <string>

// How a tool senses torque; the unit conversions read its torque/current factor.
// Held by value by ToolParameters.
class TorqueConfiguration : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "TorqueConfiguration"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void clear() { rTorqueCurrentFactor = 0.0; }

    double getRTorqueCurrentFactor() const { return rTorqueCurrentFactor; }
    void setRTorqueCurrentFactor(double v) { rTorqueCurrentFactor = v; }

private:
    double rTorqueCurrentFactor = 0.0;
};
