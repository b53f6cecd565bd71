#include "BTFrameResultCountV33.h"

#include "BTFrameResultCountFields.h"

using BTFrameResultCountFields::le16;

int BTFrameResultCountV33::extract(unsigned int& uiNbResult, unsigned int& uiNbCurveOk,
                                   unsigned int& uiNbCurveNOK, bool& bCurveByType,
                                   unsigned int& uiNbTotalResult, const RhpBinary& aBuffer)
{
    uiNbCurveNOK = 0;
    bCurveByType = false;
    if (aBuffer.getSize() != 8)
    {
        uiNbResult = 0;
        uiNbCurveOk = 0;
        uiNbTotalResult = 0;
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameResultCountV33", "extract",
                    "Data size is not the expected one: size=" << aBuffer.getSize());
        return 8;
    }
    const unsigned char* p = aBuffer.getData();
    uiNbResult = le16(p);
    uiNbCurveOk = le16(p + 2);
    uiNbTotalResult = BTFrameResultCountFields::le16Pair(p + 4);
    return 0;
}
