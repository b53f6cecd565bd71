#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <string>

// One torque transducer built into a tool and its calibration. ToolParameters
// holds two by value (main and second).
class EmbeddedTorqueTransducer : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "EmbeddedTorqueTransducer"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void clear() { rCalibrationValue = 0.0; }

    double getRCalibrationValue() const { return rCalibrationValue; }
    void setRCalibrationValue(double v) { rCalibrationValue = v; }

private:
    double rCalibrationValue = 0.0;
};
