/*
 * Decodes the block of result and curve counts field by field, once its size is known to be
 * exactly 12 bytes.
 */
#include "BTFrameResultCountV46.h"

#include "BTFrameResultCountFields.h"

using BTFrameResultCountFields::le16;

int BTFrameResultCountV46::extract(unsigned int& uiNbResult, unsigned int& uiNbCurveOk,
                                   unsigned int& uiNbCurveNOK, bool& bCurveByType,
                                   unsigned int& uiNbTotalResult, const RhpBinary& aBuffer)
{
    // Set before the size check, so the error return leaves it true as well.
    bCurveByType = true;
    if (aBuffer.getSize() != 12)
    {
        uiNbResult = 0;
        uiNbCurveOk = 0;
        uiNbTotalResult = 0;
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameResultCountV46", "extract",
                    "Data size (" << aBuffer.getSize() << ") is not the expected one (" << 12 << ")");
        return 8;
    }
    const unsigned char* p = aBuffer.getData();
    // Bytes 2 and 3 are not read: the next count starts at offset 4.
    uiNbResult = le16(p);
    uiNbCurveOk = le16(p + 4);
    uiNbCurveNOK = le16(p + 6);
    uiNbTotalResult = BTFrameResultCountFields::le16Pair(p + 8);
    return 0;
}
