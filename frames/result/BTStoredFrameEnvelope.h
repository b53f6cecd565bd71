#pragma once

#include "Loggable.h"
#include "RhpBinary.h"

#include <string>

// The size and checksum checks of a stored-data frame (result or curve) as the tool sent it, with the
// log lines of those frames. Nothing is read past the buffer.
namespace BTStoredFrameEnvelope
{
enum class CrcText
{
    Bracketed, // "Incorrect CRC=" n " (Recalculated=" m ")"
    Named      // "Incorrect CRC, uiCRC=" n ", uiRecalculatedCRC=" m
};

// 0 when the buffer holds a whole frame whose size field is at most uiLargest; 8 for a size that does
// not fit, 9 for a checksum that does not match, each logged under sSource and the operation.
int check(Loggable& logger, const std::string& sSource, const char* pOperation, const RhpBinary& aBuffer,
          CrcText crcText, unsigned int uiLargest);
} // namespace BTStoredFrameEnvelope
