#pragma once

#include <cstdint>

// Reflected CRC-16 of polynomial 0x1021 without final xor: CRC-16/KERMIT when
// started from 0. Used for the link-layer frames and the binary-over-XML form.
// Stateless; the table is shared by every user.
class Crc16CCITT
{
public:
    virtual ~Crc16CCITT() = default;

    static uint16_t updateCRC(uint16_t crc, uint8_t byte);
    // The initial CRC unchanged when the length is 0 or the data is null.
    static uint16_t computeCRC(uint16_t crc, const void* data, uint64_t length);

    // Index 0-255; another index reads 0 and writes nothing.
    static uint16_t getTableEntry(unsigned int index);
    static void setTableEntry(unsigned int index, uint16_t value);
};
