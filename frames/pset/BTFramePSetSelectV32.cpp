#include "BTFramePSetSelectV32.h"

#include "BTFrameFields.h"

bool BTFramePSetSelectV32::build(RhpBinary& aBuffer, PSetSelectBT* pSelect)
{
    if (!pSelect)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFramePSetSelectV32", "build", "pPSetSelect is NULL");
        return false;
    }
    unsigned char block[uiSize] = {};
    // The number and the source keep their low 16 bits: 70000 goes out as 4464.
    BTFrameFields::putU16(block, pSelect->getUiPSetId());
    BTFrameFields::putU16(block + 2, static_cast<std::uint32_t>(pSelect->getTSource()));
    if (!buildGUID(block + 4, pSelect->getItsUniqueIdentifier()))
        return false;
    if (!buildDateTime(block + 20, pSelect->getTDate()))
        return false;
    aBuffer.append(block, uiSize);
    return true;
}

int BTFramePSetSelectV32::extract(PSetSelectBT* pSelect, const RhpBinary& aBuffer)
{
    if (aBuffer.getSize() > uiSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFramePSetSelectV32", "extract",
                    "Incorrect data size, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    if (!pSelect)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFramePSetSelectV32", "extract", "pPSetSelect is NULL");
        return 7;
    }
    unsigned char block[uiSize] = {};
    aBuffer.copyTo(block, uiSize);
    pSelect->setUiPSetId(BTFrameFields::getU16(block));
    pSelect->setTSource(BTFrameFields::getU16(block + 2));
    if (int code = extractGUID(pSelect->getItsUniqueIdentifier(), block + 4))
        return code;
    return extractDateTime(pSelect->getTDate(), block + 20);
}
