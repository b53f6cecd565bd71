#pragma once

// Values of the tool's parameter references as the session writes them: the bytes
// handed to the reference write, in the byte order each field travels in.
#include "BatteryToolManagerYarvSessionParameterFields.h"
#include "BoundedCast.h"
#include "OctetData.h"
#include "RhpBinary.h"
#include "TimeValue.h"
#include "ValueHelpers.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ToolParameterValues
{

// Toward zero; outside the 64-bit range (or not a number) 0. The caller keeps the low
// bits it needs. A product that misses a whole number only by the rounding of doubles
// is that number (0.0003 x 10000 is 3, not 2), so that a value read from the tool as
// a quotient goes back as the same field.
inline int64_t truncated(double x)
{
    if (!std::isfinite(x) || std::fabs(x) >= 9.2e18)
    {
        return 0;
    }
    const double whole = std::round(x);
    if (std::fabs(x - whole) <= 1e-9 * std::fmax(1.0, std::fabs(x)))
    {
        return static_cast<int64_t>(whole);
    }
    return static_cast<int64_t>(x);
}

class ValueBytes
{
public:
    ValueBytes& le16(int64_t v)
    {
        m_bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        m_bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        return *this;
    }
    ValueBytes& be16(int64_t v)
    {
        m_bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        m_bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        return *this;
    }
    ValueBytes& be32(int64_t v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
        {
            m_bytes.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
        }
        return *this;
    }
    // A 32-bit IEEE float, least significant byte first.
    ValueBytes& float32(double v)
    {
        const float f = static_cast<float>(v);
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        for (int shift = 0; shift < 32; shift += 8)
        {
            m_bytes.push_back(static_cast<uint8_t>((bits >> shift) & 0xFF));
        }
        return *this;
    }
    ValueBytes& byte(int64_t v)
    {
        m_bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        return *this;
    }
    // The characters and one terminating zero.
    ValueBytes& text(const std::string& s)
    {
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        m_bytes.push_back(0);
        return *this;
    }
    // Exactly `count` bytes of the block, zeros past its end.
    ValueBytes& block(const RhpBinary& b, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
        {
            m_bytes.push_back(b.getData() != nullptr && i < b.getSize() ? b.getData()[i] : 0);
        }
        return *this;
    }
    // Day, month, century and the year within the century, each two BCD digits, as the
    // tool's date references hold them and the parameter read takes them back. The tool
    // clock's form fixes the century at 20; here a date of another century keeps its
    // own, and a date never set (time 0) stays four zero bytes, the tool's empty date,
    // so neither comes back from the tool as another date.
    ValueBytes& date(const TimeValue& t)
    {
        if (t.getSeconds() == 0)
        {
            return zeros(4);
        }
        unsigned char* registers = nullptr;
        t.toBCD(registers, false);
        const int year = t.GetCalendarYear();
        if (year >= 0 && year < 10000)
        {
            registers[2] = static_cast<unsigned char>(((year / 1000) << 4) | ((year / 100) % 10));
        }
        m_bytes.insert(m_bytes.end(), registers, registers + 4);
        delete[] registers;
        return *this;
    }
    ValueBytes& zeros(size_t count)
    {
        m_bytes.insert(m_bytes.end(), count, 0);
        return *this;
    }
    OctetData value() const { return OctetData(m_bytes.data(), static_cast<uint32_t>(m_bytes.size())); }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// The raw readings of a temperature limit, the inverse of the conversions of the
// parameter read: the limit rounded half up to whole degrees first. The reading
// truncated from the exact inverse can read back a degree off where the converter's
// steps are coarse (100 degrees on the 8-bit one); then the next reading up, which reads
// back as the limit, is written. A limit that no reading gives keeps the truncated one.
inline double wholeLimit(double celsius)
{
    return static_cast<double>(boundedCast<uint32_t>(roundToPrecision(celsius, 0)));
}

inline double thermistorRatio(double t)
{
    return std::exp(3988 * (1 / (t + 273) - 1.0 / 298));
}

inline int64_t readingOf(double limit, double exact, double (*readBack)(double))
{
    const int64_t reading = truncated(exact);
    if (ToolParameterFields::wholeDegrees(readBack(static_cast<double>(reading))) != limit &&
        ToolParameterFields::wholeDegrees(readBack(static_cast<double>(reading + 1))) == limit)
    {
        return reading + 1;
    }
    return reading;
}

inline int64_t tpmTemperature12Bit(double celsius)
{
    const double t = wholeLimit(celsius);
    const double a = thermistorRatio(t);
    return readingOf(t, (a * 2200 * 5 / (a * 2200 + 4700)) * 4096 / 5, ToolParameterFields::adc12ToCelsius);
}

inline int64_t tpmTemperature8Bit(double celsius)
{
    const double t = wholeLimit(celsius);
    const double a = thermistorRatio(t);
    return readingOf(t, 255 - (a * 10000 * 5 / (a * 10000 + 4700)) * 255 / 5,
                     ToolParameterFields::adc8ToCelsius);
}

// A LED's PWM byte from its percentage, rounded half up.
inline int64_t pwmByte(double percent)
{
    return truncated(roundToPrecision(percent * 255 / 100, 0));
}

} // namespace ToolParameterValues
