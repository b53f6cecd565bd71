#pragma once

#include "RhpBinary.h"

#include <cmath>
#include <cstdint>

// A torque of the torque-limit frames: an unsigned count of 0.1 N.m, least
// significant byte first.
namespace BTTorqueField
{
// The count of a torque rounded half up; false for a torque that is not a
// number, is negative, or needs more than 16 bits (6553.55 N.m and above).
inline bool count(double torque, std::uint16_t& value)
{
    if (std::isnan(torque) || torque < 0.0)
        return false;
    const double rounded = std::floor(torque * 10.0 + 0.5);
    if (rounded > 65535.0)
        return false;
    value = static_cast<std::uint16_t>(rounded);
    return true;
}

inline void append(RhpBinary& aBuffer, std::uint16_t value)
{
    const unsigned char bytes[2] = {static_cast<unsigned char>(value & 0xFF),
                                    static_cast<unsigned char>(value >> 8)};
    aBuffer.append(bytes, 2);
}

inline double read(const unsigned char* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8)) * 0.1;
}
} // namespace BTTorqueField
