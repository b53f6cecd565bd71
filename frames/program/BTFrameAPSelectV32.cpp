#include "BTFrameAPSelectV32.h"

#include "BTFrameFields.h"

bool BTFrameAPSelectV32::build(RhpBinary& aBuffer, APSelectBT* pSelect)
{
    if (!pSelect)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameAPSelectV32", "build", "pAPSelect is NULL");
        return false;
    }
    unsigned char block[uiSize] = {};
    BTFrameFields::putU16(block, pSelect->getUiAPId());
    if (!buildGUID(block + 2, pSelect->getItsUniqueIdentifier()))
        return false;
    aBuffer.append(block, uiSize);
    return true;
}

int BTFrameAPSelectV32::extract(APSelectBT* pSelect, const RhpBinary& aBuffer)
{
    if (aBuffer.getSize() > uiSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameAPSelectV32", "extract",
                    "Incorrect data size, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    if (!pSelect)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameAPSelectV32", "extract", "pAPSelect is NULL");
        return 7;
    }
    // A short buffer is read as zeros after its end, never past it.
    unsigned char block[uiSize] = {};
    aBuffer.copyTo(block, uiSize);
    pSelect->setUiAPId(BTFrameFields::getU16(block));
    return extractGUID(pSelect->getItsUniqueIdentifier(), block + 2);
}
