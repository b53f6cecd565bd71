#include "Crc16CCITT.h"

#include "CrcTables.h"

namespace
{
std::array<uint16_t, 256> g_table = CrcTables::reflected<uint16_t>(0x8408);
}

uint16_t Crc16CCITT::updateCRC(uint16_t crc, uint8_t byte)
{
    return static_cast<uint16_t>((crc >> 8) ^ g_table[(crc ^ byte) & 0xFF]);
}

uint16_t Crc16CCITT::computeCRC(uint16_t crc, const void* data, uint64_t length)
{
    if (!data)
        return crc;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (uint64_t i = 0; i < length; ++i)
        crc = updateCRC(crc, p[i]);
    return crc;
}

uint16_t Crc16CCITT::getTableEntry(unsigned int index)
{
    return index < 256 ? g_table[index] : 0;
}

void Crc16CCITT::setTableEntry(unsigned int index, uint16_t value)
{
    if (index < 256)
        g_table[index] = value;
}
