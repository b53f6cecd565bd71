/*
 * Checks a stored frame from the outside in: the buffer's length, the frame's own size field, then
 * the checksum. Each size test guards the reads behind it, so their order matters. The checksum
 * verdict comes from BTFrameEnvelope; both sums are worked out again here just for the log line.
 */
#include "BTStoredFrameEnvelope.h"

#include "BTFrameEnvelope.h"
#include "BTFrameFields.h"
#include "Crc16CCITTQzur.h"

int BTStoredFrameEnvelope::check(Loggable& logger, const std::string& sSource, const char* pOperation,
                                 const RhpBinary& aBuffer, CrcText crcText, unsigned int uiLargest)
{
    const unsigned int uiSize = aBuffer.getSize();
    // frameSize reads the first bytes, so a buffer this short has to be refused before that call.
    if (uiSize <= 3)
    {
        KVR7_LOG_AT(logger, Loggable::ERROR, sSource.c_str(), pOperation,
                    "Incorrect data size, aBuffer.getSize()=" << uiSize);
        return 8;
    }
    const unsigned char* pData = aBuffer.getData();
    const unsigned int uiDataSize = BTFrameEnvelope::frameSize(pData);
    if (uiDataSize <= 3)
    {
        KVR7_LOG_AT(logger, Loggable::ERROR, sSource.c_str(), pOperation,
                    "Incorrect data size, uiDataSize=" << uiDataSize);
        return 8;
    }
    if (uiDataSize > uiSize)
    {
        KVR7_LOG_AT(logger, Loggable::ERROR, sSource.c_str(), pOperation,
                    "Incorrect data size, aBuffer.getSize()=" << uiSize << ", uiDataSize=" << uiDataSize);
        return 8;
    }
    // The buffer may be longer than the frame; the limit applies to the frame's own size.
    if (uiDataSize > uiLargest)
    {
        KVR7_LOG_AT(logger, Loggable::ERROR, sSource.c_str(), pOperation,
                    "Incorrect data size, uiDataSize=" << uiDataSize);
        return 8;
    }
    const int iCode = BTFrameEnvelope::check(pData, uiSize);
    if (iCode == 9)
    {
        // The last two bytes hold the checksum: in a frame of 40 bytes it is read at 38 and
        // computed over bytes 0 to 37.
        const unsigned int uiReceived = BTFrameFields::getU16(pData + uiDataSize - 2);
        const unsigned int uiComputed = Crc16CCITTQzur::computeCRC(0, pData, uiDataSize - 2);
        if (crcText == CrcText::Bracketed)
            KVR7_LOG_AT(logger, Loggable::ERROR, sSource.c_str(), pOperation,
                        "Incorrect CRC=" << uiReceived << " (Recalculated=" << uiComputed << ")");
        else
            KVR7_LOG_AT(logger, Loggable::ERROR, sSource.c_str(), pOperation,
                        "Incorrect CRC, uiCRC=" << uiReceived << ", uiRecalculatedCRC=" << uiComputed);
    }
    // Any code other than 9 is passed on without a log line here.
    return iCode;
}
