#pragma once

#include <array>
#include <cstdint>

// Compile-time look-up tables of the table-driven CRCs (one look-up per byte).
namespace CrcTables
{
// Table of a reflected (LSB-first) CRC for the reflected polynomial.
template <typename T> constexpr std::array<T, 256> reflected(T polynomial)
{
    std::array<T, 256> table{};
    for (unsigned int i = 0; i < 256; ++i)
    {
        T c = static_cast<T>(i);
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? static_cast<T>((c >> 1) ^ polynomial) : static_cast<T>(c >> 1);
        table[i] = c;
    }
    return table;
}

// Table of a normal (MSB-first) CRC of the type's full width.
template <typename T> constexpr std::array<T, 256> normal(T polynomial)
{
    constexpr int width = 8 * sizeof(T);
    constexpr T top = static_cast<T>(T(1) << (width - 1));
    std::array<T, 256> table{};
    for (unsigned int i = 0; i < 256; ++i)
    {
        T c = static_cast<T>(static_cast<T>(i) << (width - 8));
        for (int bit = 0; bit < 8; ++bit)
            c = (c & top) ? static_cast<T>((c << 1) ^ polynomial) : static_cast<T>(c << 1);
        table[i] = c;
    }
    return table;
}
} // namespace CrcTables
