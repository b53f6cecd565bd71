#include "BTFrameRemovableAccessoryParameterV32.h"

#include "BTFrameEnvelope.h"
#include "BTFrameFields.h"
#include "ByteOrder.h"
#include "Crc16CCITTQzur.h"
#include "RemovableAccessoryForBT.h"

namespace
{
const char* const kSource = "BTFrameRemovableAccessoryParameterV32";
const unsigned int kTextWidth = 26;

// The stored CRC as the log shows it: its first byte as the low one.
unsigned int swapped(unsigned int crc)
{
    return ((crc & 0xFF) << 8) | (crc >> 8);
}
} // namespace

bool BTFrameRemovableAccessoryParameterV32::build(RhpBinary& aBuffer, RemovableAccessoryForBT* pAccessory)
{
    if (!pAccessory)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "build", "pRemovableAccessory is NULL");
        return false;
    }
    unsigned char block[uiBlockSize] = {};
    BTFrameFields::putU16(block + 42, pAccessory->getUiID());
    if (!buildDescription(block + 44, kTextWidth, pAccessory->getSDescription()) ||
        !buildGUID(block + 18, pAccessory->getUniqueIdentifier()) ||
        !buildGUID(block + 2, pAccessory->getUniqueIdentifierDependingTool()) ||
        !buildDateTime(block + 34, &pAccessory->getACalibrationDate()) ||
        !buildRemovableAccessoryParamNumData(block + 70, *pAccessory))
        return false;
    BTFrameEnvelope::seal(block, uiBlockSize);
    aBuffer.append(block, uiBlockSize);
    return true;
}

int BTFrameRemovableAccessoryParameterV32::extract(RemovableAccessoryForBT* pAccessory,
                                                   const RhpBinary& aBuffer)
{
    if (aBuffer.getSize() != uiBlockSize)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Incorrect data size, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    const unsigned char* block = aBuffer.getData();
    const unsigned int received = BTFrameFields::getU16(block + uiBlockSize - 2);
    const unsigned int computed = Crc16CCITTQzur::computeCRC(0, block, uiBlockSize - 2);
    if (received != computed)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "CRC mismatch, received=" << swapped(received) << ", recalculated=" << swapped(computed));
        return 9;
    }
    if (!pAccessory)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract", "pRemovableAccessory is NULL");
        return 7;
    }
    int status = extractGUID(&pAccessory->getUniqueIdentifier(), block + 18);
    if (status == 0)
        status = extractGUID(&pAccessory->getUniqueIdentifierDependingTool(), block + 2);
    if (status == 0)
        status = extractDateTime(&pAccessory->getACalibrationDate(), block + 34);
    if (status != 0)
        return status;
    pAccessory->setUiID(BTFrameFields::getU16(block + 42));
    std::string text;
    unsigned int position = 44;
    readFixedText(text, block, uiBlockSize, position, kTextWidth);
    pAccessory->setSDescription(text);
    return extractRemovableAccessoryParamNumData(*pAccessory, block + 70);
}
