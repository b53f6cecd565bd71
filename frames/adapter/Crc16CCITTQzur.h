#pragma once

#include "Crc16CCITT.h"

#include <cstdint>

// Checksum of the battery-tool frames: the same reflected CRC-CCITT (polynomial
// 0x8408) and the same shared table as the link layer, started from 0 by the
// frames (CRC-16/KERMIT). The frames store it high byte first, the link layer
// low byte first.
class Crc16CCITTQzur : public Crc16CCITT
{
public:
    ~Crc16CCITTQzur() override = default;

    // One step of computeCRC.
    static uint16_t computeByte(uint16_t crc, uint8_t byte) { return updateCRC(crc, byte); }
};
