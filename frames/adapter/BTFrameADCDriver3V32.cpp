#include "BTFrameADCDriver3V32.h"

#include "BTFrameFields.h"

int BTFrameADCDriver3V32::extract(ADCDriver3BT* pRecord, const RhpBinary& aBuffer)
{
    if (aBuffer.getSize() != 16)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameADCDriver3V32", "extract",
                    "Data size is not the expected one : " << aBuffer.getSize());
        return 8;
    }
    if (!pRecord)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameADCDriver3V32", "extract", "pADCDriver3 is NULL");
        return 7;
    }
    const unsigned char* w = aBuffer.getData();
    using BTFrameFields::getU16;
    pRecord->setIAdcValue1(getU16(w + 4));
    pRecord->setIAdcValue2(getU16(w + 0));
    pRecord->setIAdcValue3(getU16(w + 6));
    pRecord->setIAdcValue4(getU16(w + 8));
    pRecord->setIAdcValue5(getU16(w + 14));
    pRecord->setIAdcValue6(getU16(w + 12));
    pRecord->setIAdcValue7(getU16(w + 10));
    pRecord->setIAdcValue8(getU16(w + 2));
    return 0;
}
