#pragma once

#include <cstdint>

// CRC-32 (ISO-HDLC), the POSIX cksum checksum and CRC-16/XMODEM. Stateless.
class CRCCalculator
{
public:
    virtual ~CRCCalculator() = default;

    // Continues from a previous result; pass 0 to start.
    static uint32_t computeCRC32(uint32_t crc, const void* data, unsigned int length);
    static uint32_t computeCksum(const void* data, unsigned int length);
    // 0 for a length of 0 or less.
    static uint16_t computeCRC16(const void* data, int length);

    // Index 0-255; another index reads 0.
    static uint32_t getCRC32TableEntry(unsigned int index);
    static uint32_t getCksumTableEntry(unsigned int index);
    static uint16_t getCRC16TableEntry(unsigned int index);
};
