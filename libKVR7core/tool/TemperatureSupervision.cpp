#include "TemperatureSupervision.h"

#include "BoundedCast.h"
#include "RecordDump.h"
#include "Serializer.h"

#include <cmath>

namespace
{
const double kB = 3988.0;
const double kBOverReference = 13.38255033557047; // 3988 / 298
const double kDivider = 4700.0;

double temperatureFromResistance(double r, double reference)
{
    return kB / (std::log(r / reference) + kBOverReference) - 273.0;
}

// Divider voltage of the thermistor at t degrees. 1 + 4700 / R keeps an open
// thermistor (infinite R, at -273 degrees) at the full 5 V.
double voltageAt(double t, double reference)
{
    const double q = std::exp((1.0 / (t + 273.0) - 1.0 / 298.0) * kB);
    const double r = reference * q;
    return 5.0 / (1.0 + kDivider / r);
}
} // namespace

double TemperatureSupervision::convertRaw8ToTemperature(int raw)
{
    const double v = (255 - raw) / 51.0;
    return temperatureFromResistance(kDivider * v / (5.0 - v), 10000.0);
}

double TemperatureSupervision::convertRaw12ToTemperature(int raw)
{
    const double v = raw * 5.0 / 4096.0;
    return temperatureFromResistance(kDivider * v / (5.0 - v), 2200.0);
}

int TemperatureSupervision::convertTemperatureToRaw8(double t)
{
    const double v = voltageAt(t, 10000.0);
    return boundedCast<int>(255.0 - v * 255.0 / 5.0);
}

int TemperatureSupervision::convertTemperatureToRaw12(double t)
{
    const double v = voltageAt(t, 2200.0);
    return boundedCast<int>(v * 4096.0 / 5.0);
}

bool TemperatureSupervision::operator==(const TemperatureSupervision& o) const
{
    return rHighMotorTempLimit == o.rHighMotorTempLimit && rHotMotorTempLimit == o.rHotMotorTempLimit &&
           rKFill == o.rKFill && rKLeak == o.rKLeak && rTempAlarmReleaseLimit == o.rTempAlarmReleaseLimit;
}

void TemperatureSupervision::serializeAttributes(Serializer& s)
{
    s.writeDouble(1, "rHighMotorTempLimit", rHighMotorTempLimit, -1);
    s.writeDouble(2, "rHotMotorTempLimit", rHotMotorTempLimit, -1);
    s.writeDouble(3, "rTempAlarmReleaseLimit", rTempAlarmReleaseLimit, -1);
    s.writeDouble(4, "rKFill", rKFill, -1);
    s.writeDouble(5, "rKLeak", rKLeak, -1);
}

void TemperatureSupervision::unserializeAttributes(Serializer& s)
{
    s.readDouble(1, "rHighMotorTempLimit", rHighMotorTempLimit);
    s.readDouble(2, "rHotMotorTempLimit", rHotMotorTempLimit);
    s.readDouble(3, "rTempAlarmReleaseLimit", rTempAlarmReleaseLimit);
    s.readDouble(4, "rKFill", rKFill);
    s.readDouble(5, "rKLeak", rKLeak);
}

std::string TemperatureSupervision::dump() const
{
    RecordDump d("TemperatureSupervision");
    d.add("rHighMotorTempLimit", rHighMotorTempLimit)
        .add("rHotMotorTempLimit", rHotMotorTempLimit)
        .add("rKFill", rKFill)
        .add("rKLeak", rKLeak)
        .add("rTempAlarmReleaseLimit", rTempAlarmReleaseLimit);
    return d.str();
}
