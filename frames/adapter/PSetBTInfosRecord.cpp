/*
 * Copies the description, PSet number and identifier from the front of a tool's record into a
 * PSetBTInfos. Everything passes through a fixed local array, so the offsets can be read without
 * checking how much the tool sent.
 */
#include "PSetBTInfosRecord.h"

#include "BlockFields.h"
#include "PSetBTInfos.h"
#include "RhpBinary.h"

void PSetBTInfosRecord::read(const RhpBinary& aBuffer, PSetBTInfos& infos)
{
    unsigned char record[uiRecordSize] = {};
    aBuffer.copyTo(record, uiRecordSize);
    // The description stops at its field's end even without a zero in it.
    const unsigned char* text = record + uiDescriptionOffset;
    // Thirty non-zero bytes give a length of 30, "AB" followed by a zero gives 2.
    unsigned int length = 0;
    while (length < uiDescriptionWidth && text[length] != 0)
        ++length;
    infos.setSDescription(std::string(reinterpret_cast<const char*>(text), length));
    infos.setUiPSetId(BlockFields::getU16(record + uiPSetIdOffset));
    UniqueIdentifier* guid = infos.getItsUniqueIdentifier();
    guid->setGuidPart1(BlockFields::getU32(record + uiGuidOffset));
    guid->setGuidPart2(BlockFields::getU32(record + uiGuidOffset + 4));
    guid->setGuidPart3(BlockFields::getU32(record + uiGuidOffset + 8));
    guid->setGuidPart4(BlockFields::getU32(record + uiGuidOffset + 12));
}
