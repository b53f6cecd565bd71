#include "BTFrameCustomizedProtocolInfoV34.h"

#include "BTFrameEnvelope.h"
#include "BTFrameFields.h"
#include "Crc16CCITTQzur.h"

#include <cstring>
#include <vector>

namespace
{
const char* const kSource = "BTFrameCustomizedProtocolInfoV34";
const unsigned int kMinBlock = 22;
} // namespace

bool BTFrameCustomizedProtocolInfoV34::build(RhpBinary& aBuffer, UniqueIdentifier& guid, int& iValue,
                                             const RhpBinary& aData)
{
    const unsigned int dataSize = aData.getSize();
    if (dataSize > uiMaxData)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "build",
                    "Incorrect data size, aData.getSize()=" << dataSize);
        return false;
    }
    const unsigned int padded = dataSize + (dataSize % 2);
    std::vector<unsigned char> block(padded + kMinBlock, 0);
    buildBody(block.data() + 2, guid, iValue, aData);
    BTFrameEnvelope::seal(block.data(), static_cast<unsigned int>(block.size()));
    aBuffer.append(block.data(), static_cast<unsigned int>(block.size()));
    return true;
}

bool BTFrameCustomizedProtocolInfoV34::buildBody(unsigned char* pGuidField, UniqueIdentifier& guid,
                                                 int& iValue, const RhpBinary& aData)
{
    const bool written = buildGUID(pGuidField, guid);
    BTFrameFields::putU16(pGuidField + 16, static_cast<std::uint32_t>(iValue));
    if (aData.getSize() != 0)
        std::memcpy(pGuidField + 18, aData.getData(), aData.getSize());
    return written;
}

int BTFrameCustomizedProtocolInfoV34::extract(UniqueIdentifier* pGuid, const RhpBinary& aBuffer)
{
    const unsigned int received = aBuffer.getSize();
    if (received < 2 || received > uiMaxBlock)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect data size, aBuffer.getSize()=" << received);
        return 8;
    }
    const unsigned char* block = aBuffer.getData();
    const unsigned int declared = BTFrameFields::getU16(block);
    if (declared == 0)
        return 0;
    if (declared < kMinBlock || declared > uiMaxBlock)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect data size, uiDataSize=" << declared);
        return 8;
    }
    if (declared > received)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect data size, uiDataSize=" << declared << ", aBuffer.getSize()=" << received);
        return 8;
    }
    const unsigned int stored = BTFrameFields::getU16(block + declared - 2);
    const unsigned int computed = Crc16CCITTQzur::computeCRC(0, block, declared - 2);
    if (stored != computed)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect CRC, uiCRC=" << stored << ", uiRecalculatedCRC=" << computed);
        return 9;
    }
    return extractGUID(pGuid, block + 2);
}
