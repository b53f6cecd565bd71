#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <string>

// Motor temperature limits (degrees Celsius) and two coefficients, with the
// conversions between the tool's thermistor readings and degrees. Held by
// value by ToolParameters.
class TemperatureSupervision : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "TemperatureSupervision"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void clear() { *this = TemperatureSupervision(); }

    bool operator==(const TemperatureSupervision& other) const;
    bool operator!=(const TemperatureSupervision& other) const { return !(*this == other); }

    std::string dump() const;

    // The 8-bit reading is inverted (10 kOhm reference), the 12-bit one not
    // (2.2 kOhm). A reading beyond its scale gives a non-number.
    static double convertRaw8ToTemperature(int raw);
    static double convertRaw12ToTemperature(int raw);
    // Truncated toward zero and held to the scale's range; at or below -273
    // degrees the thermistor is open and gives the end of the scale.
    static int convertTemperatureToRaw8(double t);
    static int convertTemperatureToRaw12(double t);

    double getRHighMotorTempLimit() const { return rHighMotorTempLimit; }
    void setRHighMotorTempLimit(double v) { rHighMotorTempLimit = v; }
    double getRHotMotorTempLimit() const { return rHotMotorTempLimit; }
    void setRHotMotorTempLimit(double v) { rHotMotorTempLimit = v; }
    double getRKFill() const { return rKFill; }
    void setRKFill(double v) { rKFill = v; }
    double getRKLeak() const { return rKLeak; }
    void setRKLeak(double v) { rKLeak = v; }
    double getRTempAlarmReleaseLimit() const { return rTempAlarmReleaseLimit; }
    void setRTempAlarmReleaseLimit(double v) { rTempAlarmReleaseLimit = v; }

private:
    double rHighMotorTempLimit = 0.0;
    double rHotMotorTempLimit = 0.0;
    double rKFill = 0.0;
    double rKLeak = 0.0;
    double rTempAlarmReleaseLimit = 0.0;
};
