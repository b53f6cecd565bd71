#pragma once

#include "RhpBinary.h"

#include <cstdint>

// The requests written to the tool's "Mode" item, 6 bytes: a command byte, a
// sub-command byte, a 16-bit word big-endian and two zero bytes; and the 4-byte
// answers read back from it, whose word is at bytes 2 and 3.
namespace BTModeRequest
{
const unsigned int uiRequestSize = 6;
const unsigned int uiAnswerSize = 4;

inline void append(RhpBinary& aBuffer, unsigned char command, unsigned char subCommand, std::uint16_t word)
{
    const unsigned char block[uiRequestSize] = {
        command, subCommand, static_cast<unsigned char>(word >> 8), static_cast<unsigned char>(word & 0xFF),
        0,       0};
    aBuffer.append(block, uiRequestSize);
}

// True for the numbers a request word can hold.
inline bool fitsWord(int value)
{
    return value >= 0 && value <= 0xFFFF;
}

// The word of an answer; false when the answer is not 4 bytes.
inline bool readAnswer(const RhpBinary& aBuffer, std::uint16_t& word)
{
    if (aBuffer.getSize() != uiAnswerSize)
        return false;
    const unsigned char* p = aBuffer.getData();
    word = static_cast<std::uint16_t>((p[2] << 8) | p[3]);
    return true;
}
} // namespace BTModeRequest
