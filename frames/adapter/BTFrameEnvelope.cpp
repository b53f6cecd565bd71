#include "BTFrameEnvelope.h"

#include "Crc16CCITTQzur.h"

namespace
{
std::uint16_t readU16(const unsigned char* p)
{
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

void writeU16(unsigned char* p, std::uint16_t value)
{
    p[0] = static_cast<unsigned char>(value >> 8);
    p[1] = static_cast<unsigned char>(value & 0xFF);
}
} // namespace

bool BTFrameEnvelope::seal(unsigned char* pBlock, unsigned int uiSize)
{
    if (!pBlock || uiSize < uiOverhead || uiSize > 0xFFFF)
        return false;
    writeU16(pBlock, static_cast<std::uint16_t>(uiSize));
    writeU16(pBlock + uiSize - 2, Crc16CCITTQzur::computeCRC(0, pBlock, uiSize - 2));
    return true;
}

int BTFrameEnvelope::check(const unsigned char* pData, unsigned int uiLength)
{
    if (!pData || uiLength <= 3)
        return 8;
    const unsigned int uiSize = readU16(pData);
    if (uiSize <= 3 || uiSize > uiLength)
        return 8;
    if (readU16(pData + uiSize - 2) != Crc16CCITTQzur::computeCRC(0, pData, uiSize - 2))
        return 9;
    return 0;
}

unsigned int BTFrameEnvelope::frameSize(const unsigned char* pData)
{
    return pData ? readU16(pData) : 0;
}
