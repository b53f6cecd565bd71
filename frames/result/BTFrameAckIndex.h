#pragma once

#include "Loggable.h"
#include "RhpBinary.h"

// The body the result and curve acknowledgements share: the low 16 bits of the number, big-endian.
namespace BTFrameAckIndex
{
inline bool append(Loggable& logger, const char* pSource, RhpBinary& aBuffer, const int* pIndex)
{
    if (!pIndex)
    {
        KVR7_LOG_AT(logger, Loggable::ERROR, pSource, "build", "pIndex is NULL");
        return false;
    }
    const unsigned char block[2] = {static_cast<unsigned char>((*pIndex >> 8) & 0xFF),
                                    static_cast<unsigned char>(*pIndex & 0xFF)};
    aBuffer.append(block, sizeof block);
    return true;
}
} // namespace BTFrameAckIndex
