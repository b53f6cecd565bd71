#pragma once

// Fields of the tool's parameter references as the session reads them, after the
// byte-order adjustment of the reference read. Every accessor answers 0 (or the empty
// text) for a field that the data do not hold whole, so a caller that checked the
// length first reads exactly what it checked and one that did not reads nothing past
// the end.
#include "BlockFields.h"
#include "BoundedCast.h"
#include "OctetData.h"
#include "ToolTriggerConfiguration.h"
#include "ValueHelpers.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace ToolParameterFields
{

// The functions of the API adapter that gate the minimum torque and the pulse
// prevailing rows of the parameter reads and writes.
constexpr unsigned int kToolMinTorqueFunction = 3;
constexpr unsigned int kPulsePrevailingFunction = 7;

inline bool holds(const OctetData& data, uint32_t at, uint32_t width)
{
    return data.getData() != nullptr && data.getSize() >= width && at <= data.getSize() - width;
}

// Low byte first.
inline uint16_t le16(const OctetData& data, uint32_t at)
{
    return holds(data, at, 2) ? BlockFields::getU16(data.getData() + at) : 0;
}

inline int16_t s16(const OctetData& data, uint32_t at)
{
    return static_cast<int16_t>(le16(data, at));
}

inline double f32(const OctetData& data, uint32_t at)
{
    return holds(data, at, 4) ? BlockFields::getFloat(data.getData() + at) : 0.0;
}

// Most significant byte first.
inline uint16_t be16(const OctetData& data, uint32_t at)
{
    if (!holds(data, at, 2))
    {
        return 0;
    }
    const uint8_t* p = data.getData() + at;
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

inline uint32_t be32(const OctetData& data, uint32_t at)
{
    return (static_cast<uint32_t>(be16(data, at)) << 16) | (holds(data, at, 4) ? be16(data, at + 2) : 0);
}

// The bytes from `from` up to the first zero byte, at most `width` of them and never
// past the end of the data.
inline std::string text(const OctetData& data, uint32_t from = 0, uint32_t width = UINT32_MAX)
{
    std::string out;
    for (uint32_t i = from; data.getData() != nullptr && i < data.getSize() && i - from < width; ++i)
    {
        const char c = static_cast<char>(data.getData()[i]);
        if (c == '\0')
        {
            break;
        }
        out += c;
    }
    return out;
}

// An NTC thermistor (B = 3988) fed through 4700 ohm from 5 V, read by the 12-bit
// converter (2200 ohm at 25 degrees) or the 8-bit one (10 kohm, inverted reading).
inline double adc12ToCelsius(double reading)
{
    const double u = reading * 5 / 4096;
    const double r = 4700 * u / (5 - u);
    return 3988 / (std::log(r / 2200) + 3988.0 / 298) - 273;
}

inline double adc8ToCelsius(double reading)
{
    const double u = (255 - reading) / 51;
    const double r = 4700 * u / (5 - u);
    return 3988 / (std::log(r / 10000) + 3988.0 / 298) - 273;
}

// A temperature rounded half up to a whole number of degrees and kept as an unsigned
// 32-bit number. A reading outside the converter's range gives no temperature (NaN) or
// an infinite one: held to the range (NaN and below 0 give 0) rather than converted
// blindly.
inline uint32_t wholeDegrees(double celsius)
{
    return boundedCast<uint32_t>(roundToPrecision(celsius, 0));
}

// A limit of "TemperatureLimits" from the reading the tool holds: words 0 and 1 are
// readings of the 12-bit converter, word 2 one of the 8-bit converter.
inline double temperatureLimit12Bit(uint16_t reading)
{
    return wholeDegrees(adc12ToCelsius(reading));
}

inline double temperatureLimit8Bit(uint16_t reading)
{
    return wholeDegrees(adc8ToCelsius(reading));
}

// The trigger equipment of a word: bit 0 handle trigger, 1 front trigger, 2 push start,
// 3 safety trigger guard.
inline void setTriggerEquipment(ToolTriggerConfiguration& trigger, uint16_t word)
{
    trigger.setIsToolEquippedOfAHandleTrigger((word & 0x1) != 0);
    trigger.setIsToolEquippedOfAFrontTrigger((word & 0x2) != 0);
    trigger.setIsToolEquippedOfAPushStart((word & 0x4) != 0);
    trigger.setIsToolEquippedOfASafetyTriggerGuard((word & 0x8) != 0);
}

} // namespace ToolParameterFields
