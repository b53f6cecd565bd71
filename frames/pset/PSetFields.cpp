/*
 * Converts engineering values to tool units and stores them big-endian at an offset from the base
 * pointer. The *Value() methods check and convert, and most writers then test the field's width
 * before storing. Failures go through reject(), which logs and clears bOk without throwing, so a
 * builder can write a run of fields and test ok() once.
 */
#include "PSetFields.h"

#include "Loggable.h"
#include "MotorParameters.h"
#include "ToolParameters.h"

#include <cmath>
#include <limits>
#include <sstream>

// The conversions passed in are held by reference and must outlive this object; without them a set
// is made inside oOwnConversions. That member has to stay declared before rConversions, because
// members are initialised in declaration order and the reference binds to its contents. A
// coefficient of 1.0 leaves torques unchanged.
PSetFields::PSetFields(const Loggable& logger, const char* source, const char* operation, unsigned char* base,
                       const ToolParameters& tool, bool torqueCoefficient,
                       const ToolParameters::TPMConversions* conversions)
    : rLogger(logger), pSource(source), pOperation(operation), pBase(base), rTool(tool),
      rCoefficient(torqueCoefficient ? tool.getTorqueCoefficient() : 1.0),
      rConversions(conversions ? *conversions : oOwnConversions.emplace(tool))
{
}

std::uint16_t PSetFields::load16(const unsigned char* p)
{
    // High byte first, the inverse of store16(): 0x12, 0x34 reads as 0x1234.
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

void PSetFields::reject(int offset, double value)
{
    // A field the version lacks takes no value: there is nothing to refuse.
    if (offset < 0)
        return;
    // Nothing sets this back to true, so one bad field fails the whole operation.
    bOk = false;
    KVR7_LOG_AT(rLogger, Loggable::ERROR, pSource, pOperation,
                "Value out of the field's range at offset " << offset << ": " << value);
}

bool PSetFields::torqueValue(int offset, double x, bool coefficient, std::uint32_t& out)
{
    out = 0;
    const double scaled = coefficient ? x * rCoefficient : x;
    // The conversion truncates toward zero and stops at 262160 tool units:
    // a negative torque would become 0, one past 16 bits would wrap.
    if (!std::isfinite(scaled) || scaled < 0)
    {
        reject(offset, x);
        return false;
    }
    out = rConversions.torqueAsInteger(scaled);
    return true;
}

void PSetFields::torque(int offset, double x)
{
    std::uint32_t v = 0;
    if (!torqueValue(offset, x, true, v))
        return;
    // The conversion can return up to 262160, and storing 65536 in two bytes would leave 0.
    if (v > 0xFFFF)
        return reject(offset, x);
    u16(offset, v);
}

void PSetFields::torquePlain(int offset, double x)
{
    std::uint32_t v = 0;
    if (!torqueValue(offset, x, false, v))
        return;
    if (v > 0xFFFF)
        return reject(offset, x);
    u16(offset, v);
}

bool PSetFields::angleValue(int offset, double degrees, std::uint32_t& out)
{
    out = 0;
    if (!std::isfinite(degrees) || degrees < 0)
    {
        reject(offset, degrees);
        return false;
    }
    // The conversion holds its result at the top of 32 bits.
    const std::uint32_t v = rConversions.angle(degrees);
    // The top value marks saturation, so it is refused even though it would fit the field.
    if (v == std::numeric_limits<std::uint32_t>::max())
    {
        reject(offset, degrees);
        return false;
    }
    out = v;
    return true;
}

void PSetFields::angle(int offset, double degrees)
{
    std::uint32_t v = 0;
    if (angleValue(offset, degrees, v))
        u32(offset, v);
}

bool PSetFields::timeValue(int offset, double seconds, std::int32_t& out)
{
    out = 0;
    // A non-finite time becomes -1, so the range test below covers it too.
    const std::int32_t v = std::isfinite(seconds) ? rConversions.time(seconds) : -1;
    if (v < 0 || v == std::numeric_limits<std::int32_t>::max())
    {
        reject(offset, seconds);
        return false;
    }
    out = v;
    return true;
}

void PSetFields::time(int offset, double seconds)
{
    std::int32_t v = 0;
    if (!timeValue(offset, seconds, v))
        return;
    // 16-bit fields need this extra limit; time32() takes the full converted range.
    if (v > 0xFFFF)
        return reject(offset, seconds);
    u16(offset, v);
}

void PSetFields::time32(int offset, double seconds)
{
    std::int32_t v = 0;
    if (timeValue(offset, seconds, v))
        u32(offset, static_cast<std::uint32_t>(v));
}

bool PSetFields::speedValue(int offset, double rpm, std::int32_t& out)
{
    out = 0;
    // Same -1 marker as in timeValue(); the width is checked here, so speed() can store directly.
    const std::int32_t v = std::isfinite(rpm) ? rTool.getTPMSpeed(rpm) : -1;
    if (v < 0 || v > 0xFFFF)
    {
        reject(offset, rpm);
        return false;
    }
    out = v;
    return true;
}

void PSetFields::speed(int offset, double rpm)
{
    std::int32_t v = 0;
    if (speedValue(offset, rpm, v))
        u16(offset, v);
}

void PSetFields::current(int offset, double amperes)
{
    if (!std::isfinite(amperes) || amperes < 0)
        return reject(offset, amperes);
    const std::uint32_t v = rTool.getTPMCurrent(amperes);
    if (v > 0xFFFF)
        return reject(offset, amperes);
    u16(offset, v);
}

void PSetFields::ratio(int offset, double r)
{
    if (!std::isfinite(r))
        return reject(offset, r);
    const std::int32_t v = rTool.getTPMAngleTorqueRatioAsInteger(r);
    // The range spans signed and unsigned 16-bit values, so -1 and 65535 are both accepted and
    // both stored as 0xFFFF.
    if (v < -0x8000 || v > 0xFFFF)
        return reject(offset, r);
    u16(offset, v);
}

void PSetFields::truncated16(int offset, double value)
{
    // Truncating before the range test lets 65535.9 through as 65535. NaN and infinity survive
    // trunc() and are caught below.
    const double t = std::trunc(value);
    if (!std::isfinite(t) || t < -0x8000 || t > 0xFFFF)
        return reject(offset, value);
    u16(offset, static_cast<long>(t));
}

void PSetFields::pulseAmplitude(int offset, double percent)
{
    // The upper bound keeps the cast to a 64-bit integer defined and the product below within 64
    // bits.
    if (!std::isfinite(percent) || percent < 0 || percent >= 4294967296.0)
        return reject(offset, percent);
    const MotorParameters* motor = rTool.getItsToolCharacteristics()->getItsMotorParameters();
    if (!motor)
        return u16(offset, 0);
    // Taken in 64 bits: the product of two 32-bit values does not wrap.
    const std::uint64_t v = static_cast<std::uint64_t>(percent) *
                            static_cast<std::uint64_t>(motor->getPulseFullSpeedLowVoltage()) / 100;
    if (v > 0xFFFF)
        return reject(offset, percent);
    u16(offset, static_cast<long>(v));
}
