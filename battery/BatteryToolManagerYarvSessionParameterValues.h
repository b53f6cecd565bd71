#pragma once

// Values of the tool's parameter references as the session writes them: the bytes
// handed to the reference write, in the byte order each field travels in.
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
// bits it needs.
inline int64_t truncated(double x)
{
    if (!std::isfinite(x) || std::fabs(x) >= 9.2e18)
    {
        return 0;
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
    // Day, month, 0x20 and the year within the century, each two BCD digits.
    ValueBytes& date(const TimeValue& t)
    {
        unsigned char* registers = nullptr;
        t.toBCD(registers, false);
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
// parameter read: the limit rounded half up to whole degrees first.
inline double thermistorRatio(double celsius)
{
    const double t = static_cast<double>(boundedCast<uint32_t>(roundToPrecision(celsius, 0)));
    return std::exp(3988 * (1 / (t + 273) - 1.0 / 298));
}

inline int64_t tpmTemperature12Bit(double celsius)
{
    const double a = thermistorRatio(celsius);
    return truncated((a * 2200 * 5 / (a * 2200 + 4700)) * 4096 / 5);
}

inline int64_t tpmTemperature8Bit(double celsius)
{
    const double a = thermistorRatio(celsius);
    return truncated(255 - (a * 10000 * 5 / (a * 10000 + 4700)) * 255 / 5);
}

// A LED's PWM byte from its percentage, rounded half up.
inline int64_t pwmByte(double percent)
{
    return truncated(roundToPrecision(percent * 255 / 100, 0));
}

} // namespace ToolParameterValues
