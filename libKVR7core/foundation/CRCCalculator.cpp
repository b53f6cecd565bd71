#include "CRCCalculator.h"

#include "CrcTables.h"

namespace
{
constexpr std::array<uint32_t, 256> kCrc32Reflected = CrcTables::reflected<uint32_t>(0xEDB88320u);
constexpr std::array<uint32_t, 256> kCrc32Normal = CrcTables::normal<uint32_t>(0x04C11DB7u);
constexpr std::array<uint16_t, 256> kCrc16Normal = CrcTables::normal<uint16_t>(0x1021);

inline uint32_t crc32Step(uint32_t c, uint8_t b)
{
    return (c >> 8) ^ kCrc32Reflected[(c ^ b) & 0xFF];
}
inline uint32_t cksumStep(uint32_t c, uint8_t b)
{
    return (c << 8) ^ kCrc32Normal[((c >> 24) ^ b) & 0xFF];
}
} // namespace

uint32_t CRCCalculator::computeCRC32(uint32_t crc, const void* data, unsigned int length)
{
    if (!data)
        return crc;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint32_t c = ~crc;
    while (length >= 8)
    {
        c = crc32Step(c, p[0]);
        c = crc32Step(c, p[1]);
        c = crc32Step(c, p[2]);
        c = crc32Step(c, p[3]);
        c = crc32Step(c, p[4]);
        c = crc32Step(c, p[5]);
        c = crc32Step(c, p[6]);
        c = crc32Step(c, p[7]);
        p += 8;
        length -= 8;
    }
    while (length--)
        c = crc32Step(c, *p++);
    return ~c;
}

uint32_t CRCCalculator::computeCksum(const void* data, unsigned int length)
{
    if (length == 0)
        return 0xFFFFFFFFu;
    if (!data)
        return 0xFFFFFFFFu;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint32_t c = 0;
    for (unsigned int i = 0; i < length; ++i)
        c = cksumStep(c, p[i]);
    // The length follows the data, least significant byte first.
    do
    {
        c = cksumStep(c, static_cast<uint8_t>(length & 0xFF));
        length >>= 8;
    } while (length != 0);
    return ~c;
}

uint16_t CRCCalculator::computeCRC16(const void* data, int length)
{
    if (!data || length <= 0)
        return 0;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint16_t c = 0;
    for (int i = 0; i < length; ++i)
        c = static_cast<uint16_t>((c << 8) ^ kCrc16Normal[((c >> 8) ^ p[i]) & 0xFF]);
    return c;
}

uint32_t CRCCalculator::getCRC32TableEntry(unsigned int index)
{
    return index < 256 ? kCrc32Reflected[index] : 0;
}
uint32_t CRCCalculator::getCksumTableEntry(unsigned int index)
{
    return index < 256 ? kCrc32Normal[index] : 0;
}
uint16_t CRCCalculator::getCRC16TableEntry(unsigned int index)
{
    return index < 256 ? kCrc16Normal[index] : 0;
}
