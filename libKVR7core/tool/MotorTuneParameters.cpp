/*
 * Carries motor tuning values and a correction table between members, a fixed binary block and
 * numbered serializer fields. The block is the narrower form: most integers shrink to 16 bits and
 * the table to a fixed length, while the serializer gets 32-bit values and the table as it is.
 * toBlock and setFromBlock share one set of byte offsets and must be changed together.
 */
#include "MotorTuneParameters.h"

#include "BlockFields.h"
#include "RecordDump.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "MotorTuneParameters";
}

void MotorTuneParameters::clear()
{
    angleDelay = 0;
    // Leaves the table empty, not filled with zeros.
    corrTable.clear();
    corrTableFormat = 0;
    electricalOffset = 0;
    motorPolePairs = 0;
    psiM = 0;
    px2Check = 0;
    revisionMajor = 0;
    revisionMinor = 0;
}

bool MotorTuneParameters::operator==(const MotorTuneParameters& o) const
{
    return angleDelay == o.angleDelay && corrTableFormat == o.corrTableFormat &&
           electricalOffset == o.electricalOffset && motorPolePairs == o.motorPolePairs && psiM == o.psiM &&
           px2Check == o.px2Check && revisionMajor == o.revisionMajor && revisionMinor == o.revisionMinor &&
           corrTable == o.corrTable;
}

// The casts keep the low 16 bits: -1 is stored as 65535 and read back as -1, but 70000 becomes
// 4464.
void MotorTuneParameters::toBlock(RhpBinary& block) const
{
    // Zero filling matters: bytes 78 and 79 are never written, and a short table leaves part of
    // its area untouched.
    unsigned char bytes[kBlockSize] = {};
    BlockFields::putU16(bytes, static_cast<std::uint16_t>(revisionMajor));
    BlockFields::putU16(bytes + 2, static_cast<std::uint16_t>(revisionMinor));
    BlockFields::putU16(bytes + 4, static_cast<std::uint16_t>(electricalOffset));
    BlockFields::putU16(bytes + 6, static_cast<std::uint16_t>(px2Check));
    BlockFields::putU16(bytes + 8, static_cast<std::uint16_t>(motorPolePairs));
    BlockFields::putU16(bytes + 10, static_cast<std::uint16_t>(angleDelay));
    // At most the table's first 64 bytes; an empty table leaves zeros.
    corrTable.copyTo(bytes + 12, kTableSize);
    BlockFields::putU16(bytes + 76, static_cast<std::uint16_t>(corrTableFormat));
    // psiM alone takes four bytes, so its full 32-bit value survives the block.
    BlockFields::putU32(bytes + 80, static_cast<std::uint32_t>(psiM));
    block.clear();
    block.append(bytes, kBlockSize);
}

bool MotorTuneParameters::setFromBlock(const RhpBinary& block)
{
    // Tested before the first assignment, so a refused block changes nothing.
    if (block.getSize() < kBlockSize || !block.getData())
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "MotorTuneParameters::setFromBlock",
                    "Block of " << block.getSize() << " bytes, " << kBlockSize << " expected");
        return false;
    }
    const unsigned char* bytes = block.getData();
    // The revisions are read as unsigned, 0 to 65535; the other 16-bit fields below are read as
    // signed.
    revisionMajor = BlockFields::getU16(bytes);
    revisionMinor = BlockFields::getU16(bytes + 2);
    electricalOffset = BlockFields::getI16(bytes + 4);
    px2Check = BlockFields::getI16(bytes + 6);
    motorPolePairs = BlockFields::getI16(bytes + 8);
    angleDelay = BlockFields::getI16(bytes + 10);
    // Emptied first because append would add to the old table. The result has kTableSize bytes, so
    // an empty table sent through toBlock comes back as zeros.
    corrTable.clear();
    corrTable.append(bytes + 12, kTableSize);
    corrTableFormat = BlockFields::getI16(bytes + 76);
    psiM = static_cast<std::int32_t>(BlockFields::getU32(bytes + 80));
    return true;
}

void MotorTuneParameters::serializeAttributes(Serializer& s)
{
    s.writeInt32(1, "revisionMajor", revisionMajor);
    s.writeInt32(2, "revisionMinor", revisionMinor);
    s.writeInt32(3, "electricalOffset", electricalOffset);
    s.writeInt32(4, "px2Check", px2Check);
    s.writeInt32(5, "motorPolePairs", motorPolePairs);
    s.writeInt32(6, "angleDelay", angleDelay);
    // Written whole, without the block's limit on table length.
    s.writeBinary(7, "corrTable", corrTable);
    s.writeInt32(8, "corrTableFormat", corrTableFormat);
    s.writeInt32(9, "psiM", psiM);
}

// Numbers, names and kinds must stay equal to those in serializeAttributes.
void MotorTuneParameters::unserializeAttributes(Serializer& s)
{
    s.readInt32(1, "revisionMajor", revisionMajor);
    s.readInt32(2, "revisionMinor", revisionMinor);
    s.readInt32(3, "electricalOffset", electricalOffset);
    s.readInt32(4, "px2Check", px2Check);
    s.readInt32(5, "motorPolePairs", motorPolePairs);
    s.readInt32(6, "angleDelay", angleDelay);
    s.readBinary(7, "corrTable", corrTable);
    s.readInt32(8, "corrTableFormat", corrTableFormat);
    s.readInt32(9, "psiM", psiM);
}

std::string MotorTuneParameters::dump() const
{
    RecordDump d("MotorTuneParameters");
    d.add("angleDelay", angleDelay)
        .add("corrTable", corrTable)
        .add("corrTableFormat", corrTableFormat)
        .add("electricalOffset", electricalOffset)
        .add("motorPolePairs", motorPolePairs)
        .add("psiM", psiM)
        .add("px2Check", px2Check)
        .add("revisionMajor", revisionMajor)
        .add("revisionMinor", revisionMinor);
    return d.str();
}
