#pragma once

class PSetBTInfos;
class RhpBinary;

// The first 76 bytes of the PSet record a tool stores, as every PSet frame
// version reads them back: description at 28 (30 bytes, up to the first zero),
// PSet number at 58, GUID parts at 60 to 75, little-endian. Bytes the tool did
// not send read as zeros.
namespace PSetBTInfosRecord
{
const unsigned int uiDescriptionOffset = 28;
const unsigned int uiDescriptionWidth = 30;
const unsigned int uiPSetIdOffset = 58;
const unsigned int uiGuidOffset = 60;
const unsigned int uiRecordSize = 76;

void read(const RhpBinary& aBuffer, PSetBTInfos& infos);
} // namespace PSetBTInfosRecord
