#pragma once

#include "RhpBinary.h"

#include <cstdint>

// The envelope that several frame families put around their payload: a u16 BE
// total size first, the payload, and a u16 BE CRC of every byte before it last.
class BTFrameEnvelope
{
public:
    static constexpr unsigned int uiOverhead = 4;

    // Writes the size field at 0 and the checksum at size - 2 of a block of
    // uiSize bytes whose payload is already in place. False (nothing written)
    // when the block is null, shorter than the envelope or too long for the size field.
    static bool seal(unsigned char* pBlock, unsigned int uiSize);

    // 0 when the buffer holds a whole frame: more than 3 bytes, a size field S
    // above 3 and not above the buffer's length, and a checksum at S - 2 that
    // matches; 8 for a size that does not fit, 9 for a checksum that does not match.
    static int check(const unsigned char* pData, unsigned int uiLength);
    static int check(const RhpBinary& aBuffer) { return check(aBuffer.getData(), aBuffer.getSize()); }

    // The u16 BE size field of a checked frame.
    static unsigned int frameSize(const unsigned char* pData);
};
