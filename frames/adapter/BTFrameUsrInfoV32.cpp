#include "BTFrameUsrInfoV32.h"

#include "BTFrameFields.h"
#include "ByteOrder.h"

namespace
{
const char* const kSource = "BTFrameUsrInfoV32";
const unsigned int kTextWidth = 26;
} // namespace

bool BTFrameUsrInfoV32::build(RhpBinary& aBuffer, UsrInfoBT* pInfo)
{
    if (!pInfo)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "build", "pUsrInfo is NULL");
        return false;
    }
    unsigned char block[uiBlockSize] = {};
    BTFrameFields::putU8(block, static_cast<std::uint32_t>(pInfo->getTStatus()));
    BTFrameFields::putU8(block + 1, static_cast<std::uint32_t>(pInfo->getTSource()));
    BTFrameFields::putU16(block + 2, static_cast<std::uint32_t>(pInfo->getTId()));
    if (!buildGUID(block + 4, static_cast<const UniqueIdentifier*>(pInfo->getItsUniqueIdentifier())) ||
        !buildDateTime(block + 20, pInfo->getTDate()) ||
        !buildDescription(block + 28, kTextWidth, pInfo->getSTxt()))
        return false;
    aBuffer.append(block, uiBlockSize);
    return true;
}

int BTFrameUsrInfoV32::extract(UsrInfoBT* pInfo, const RhpBinary& aBuffer)
{
    if (aBuffer.getSize() != uiBlockSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect data size, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    if (!pInfo)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract", "pUsrInfo is NULL");
        return 7;
    }
    const unsigned char* block = aBuffer.getData();
    pInfo->setTStatus(block[0]);
    pInfo->setTSource(block[1]);
    pInfo->setTId(BTFrameFields::getU16(block + 2));
    int status = extractGUID(pInfo->getItsUniqueIdentifier(), block + 4);
    if (status != 0)
        return status;
    status = extractDateTime(pInfo->getTDate(), block + 20);
    if (status != 0)
        return status;
    std::string text;
    unsigned int position = 28;
    readFixedText(text, block, uiBlockSize, position, kTextWidth);
    pInfo->setSTxt(text);
    return 0;
}
