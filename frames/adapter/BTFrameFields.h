#pragma once

#include <cstdint>

// Big-endian fields of the battery-tool frames at an offset of a block whose
// length the caller has checked, and the checked conversions of engineering
// values to the integers of a field.
namespace BTFrameFields
{
inline void putU8(unsigned char* at, std::uint32_t v)
{
    at[0] = static_cast<unsigned char>(v & 0xFF);
}
inline void putU16(unsigned char* at, std::uint32_t v)
{
    at[0] = static_cast<unsigned char>((v >> 8) & 0xFF);
    at[1] = static_cast<unsigned char>(v & 0xFF);
}
inline void putU32(unsigned char* at, std::uint32_t v)
{
    at[0] = static_cast<unsigned char>((v >> 24) & 0xFF);
    at[1] = static_cast<unsigned char>((v >> 16) & 0xFF);
    at[2] = static_cast<unsigned char>((v >> 8) & 0xFF);
    at[3] = static_cast<unsigned char>(v & 0xFF);
}
inline std::uint16_t getU16(const unsigned char* at)
{
    return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}
inline std::int16_t getI16(const unsigned char* at)
{
    return static_cast<std::int16_t>(getU16(at));
}
inline std::uint32_t getU32(const unsigned char* at)
{
    return (std::uint32_t(at[0]) << 24) | (std::uint32_t(at[1]) << 16) | (std::uint32_t(at[2]) << 8) |
           std::uint32_t(at[3]);
}
inline std::int32_t getI32(const unsigned char* at)
{
    return static_cast<std::int32_t>(getU32(at));
}
inline std::int8_t getI8(const unsigned char* at)
{
    return static_cast<std::int8_t>(at[0]);
}

// False for NaN and the infinities, which no integer field can carry.
bool isFinite(double v);

// v truncated toward zero; beyond the range of the type the type's lowest
// value (0x80000000, 0x8000), as the tools read it. v must be finite.
std::int32_t truncateToInt32(double v);
std::int16_t truncateToInt16(double v);
// v rounded half up (floor(v + 0.5)) into the type, held to its range. v must be finite.
std::int32_t roundToInt32(double v);
std::int16_t roundToInt16(double v);

// The bits first to last of *pWord shifted down: n = last - first + 1 low bits,
// all 32 for n = 32, 0 for n of 0 or less.
std::uint32_t getBitField(const std::uint32_t* pWord, int firstBit, int lastBit);
} // namespace BTFrameFields

using BTFrameFields::getBitField;
