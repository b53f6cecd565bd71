/*
 * Converts numbers to and from bytes by shifting, so the block layout is the same whatever the
 * byte order of the machine. Floating-point values travel as the bit pattern of a 32-bit float
 * through the U32 functions.
 */
#pragma once

#include <cstdint>
#include <cstring>

// Fields of the tools' parameter blocks, least significant byte first. The
// caller checks the block's length.
namespace BlockFields
{
// 0x1234 is stored as 0x34, 0x12.
inline void putU16(unsigned char* at, std::uint16_t v)
{
    at[0] = static_cast<unsigned char>(v & 0xFF);
    at[1] = static_cast<unsigned char>(v >> 8);
}
inline void putU32(unsigned char* at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}
// Narrowing to float loses digits, so 0.1 does not read back as exactly the same double.
inline void putFloat(unsigned char* at, double v)
{
    const float f = static_cast<float>(v);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    putU32(at, bits);
}
inline std::uint16_t getU16(const unsigned char* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}
// Bytes 0xFF, 0xFF give -1.
inline std::int16_t getI16(const unsigned char* at)
{
    return static_cast<std::int16_t>(getU16(at));
}
inline std::uint32_t getU32(const unsigned char* at)
{
    std::uint32_t v = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | at[i];
    return v;
}
inline double getFloat(const unsigned char* at)
{
    const std::uint32_t bits = getU32(at);
    float f = 0.0f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
} // namespace BlockFields
