#include "BTFrameResultCountV32.h"

#include "BTFrameResultCountFields.h"

using BTFrameResultCountFields::le16;

int BTFrameResultCountV32::extract(unsigned int& uiNbResult, unsigned int& uiNbCurveOk,
                                   unsigned int& uiNbCurveNOK, bool& bCurveByType,
                                   unsigned int& uiNbTotalResult, const RhpBinary& aBuffer)
{
    uiNbCurveNOK = 0;
    bCurveByType = false;
    uiNbTotalResult = 0;
    if (aBuffer.getSize() != 4)
    {
        uiNbResult = 0;
        uiNbCurveOk = 0;
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameResultCountV32", "extract",
                    "Data size is not the expected one: size=" << aBuffer.getSize());
        return 8;
    }
    const unsigned char* p = aBuffer.getData();
    uiNbResult = le16(p);
    uiNbCurveOk = le16(p + 2);
    return 0;
}
