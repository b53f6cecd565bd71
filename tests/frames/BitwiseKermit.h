#pragma once

#include <cstddef>
#include <cstdint>

// CRC-16/KERMIT worked bit by bit (polynomial 0x1021 taken least significant bit first,
// no final xor), apart from the product's table: frames written by hand for the tests
// and the benchmarks are sealed with it, so that a fault in the product's checksum shows.
namespace bitwisekermit
{
inline std::uint16_t kermit(const std::uint8_t* p, std::size_t n, std::uint16_t crc = 0)
{
    for (std::size_t i = 0; i < n; ++i)
    {
        crc ^= p[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0x8408)
                            : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

// The published check value of CRC-16/KERMIT: "123456789" from 0 gives 0x2189.
constexpr std::uint16_t kCheckValue = 0x2189;
inline bool givesCheckValue()
{
    const char digits[] = "123456789";
    return kermit(reinterpret_cast<const std::uint8_t*>(digits), 9) == kCheckValue;
}
} // namespace bitwisekermit
