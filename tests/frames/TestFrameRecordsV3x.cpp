/*
 * Checks the byte layouts, return codes and log messages of six record frames against blocks
 * written out by hand. The sample helpers come in pairs, one filling a record and one spelling the
 * bytes it must become, so a change to one needs the same change in the other. Blocks with a
 * checksum go through sealed() once their other bytes are in place. An extraction returns 0 on
 * success, 8 for a wrong size and 9 for a wrong checksum; 7 is a null target, or a bad scan status
 * in the identifier frame. The tests also pin down what a refused call leaves in its target and
 * buffer, which differs from frame to frame.
 */
#include "BTFrameCommModuleV32.h"
#include "BTFrameCustomizedProtocolInfoV34.h"
#include "BTFrameDataMarkerV36.h"
#include "BTFrameIdentifierV35.h"
#include "BTFrameRemovableAccessoryParameterV32.h"
#include "BTFrameUsrInfoV32.h"
#include "BitwiseKermit.h"
#include "CommModuleInfo.h"
#include "FrameTestTools.h"
#include "RemovableAccessoryForBT.h"
#include "TimeValue.h"
#include "UniqueIdentifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>

using namespace frametest;

namespace recordsv3xtest
{
// Covers the first count bytes only, and count must not exceed the size of the vector, as nothing
// here checks it. The accessory test passes 92 for a block of 94 to leave out the stored checksum.
std::uint16_t kermit(const Bytes& bytes, std::size_t count)
{
    return bitwisekermit::kermit(bytes.data(), count);
}

// The block with its CRC over all bytes before the last two, high byte first.
Bytes sealed(Bytes block)
{
    // size() - 2 is unsigned, so a block of fewer than two bytes would wrap round to a huge count.
    // What the last two bytes hold beforehand does not matter: callers can leave zeros there, or
    // seal a block again after editing it.
    const std::uint16_t crc = kermit(block, block.size() - 2);
    // A CRC of 0x1234 is stored as 0x12, then 0x34.
    block[block.size() - 2] = static_cast<std::uint8_t>(crc >> 8);
    block[block.size() - 1] = static_cast<std::uint8_t>(crc & 0xFF);
    return block;
}

// Each part becomes four bytes in a block, high byte first: 0x01020304 gives 01 02 03 04. The four
// parts used in the samples therefore spell out kGuidBytes.
UniqueIdentifier guidOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    UniqueIdentifier id;
    id.setGuidPart1(a);
    id.setGuidPart2(b);
    id.setGuidPart3(c);
    id.setGuidPart4(d);
    return id;
}

TimeValue decemberEvening()
{
    TimeValue t;
    // The day comes before the month: this is 13 December 2026, 22:05:09.
    t.setFromCalendar(13, 12, 2026, 22, 5, 9);
    return t;
}

const Bytes kGuidBytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                          0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
// decemberEvening() as the blocks carry it: each byte shows two decimal digits as its two hex
// digits. 09 05 22 is the time from seconds up to hours, and 13 12 26 is the day, the month and
// the last two digits of the year.
const Bytes kDateBytes = {0x09, 0x05, 0x22, 0x01, 0x13, 0x12, 0x26, 0x00};

// Overwrites bytes in place and does not grow the block, so at + field.size() must stay within the
// block's size.
void put(Bytes& block, std::size_t at, const Bytes& field)
{
    std::copy(field.begin(), field.end(), block.begin() + at);
}

// Gives the fields values that differ from one another, so that two fields changing places in the
// block show up as a mismatch.
UsrInfoBT sampleUsrInfo()
{
    UsrInfoBT info;
    info.setTStatus(1);
    info.setTSource(2);
    info.setTId(0x0304);
    *info.getItsUniqueIdentifier() = guidOf(0x01020304, 0x05060708, 0x090A0B0C, 0x0D0E0F10);
    *info.getTDate() = decemberEvening();
    info.setSTxt("HELLO");
    return info;
}

// 54 bytes: status at 0, source at 1, id at 2 with its high byte first (0x0304 gives 03 04), GUID
// at 4, date at 20 and 26 bytes of text from 28. The zeros the vector starts with are the padding
// after HELLO.
Bytes sampleUsrInfoBlock()
{
    Bytes b(54, 0);
    put(b, 0, {0x01, 0x02, 0x03, 0x04});
    put(b, 4, kGuidBytes);
    put(b, 20, kDateBytes);
    put(b, 28, {'H', 'E', 'L', 'L', 'O'});
    return b;
}

// The two GUIDs differ so that a mix-up between the tool's and the accessory's own is noticed.
// Fields not set here keep their defaults, which sampleAccessoryBlock() spells out from byte 70
// on.
RemovableAccessoryForBT sampleAccessoryForBT()
{
    RemovableAccessoryForBT a;
    a.getUniqueIdentifierDependingTool() = guidOf(0x01020304, 0x05060708, 0x090A0B0C, 0x0D0E0F10);
    a.getUniqueIdentifier() = guidOf(0xA0A1A2A3, 0, 0, 0xFFFFFFFF);
    a.getACalibrationDate() = decemberEvening();
    a.setUiID(0x0203);
    a.setSDescription("Angle head");
    return a;
}

// The size field counts the whole block with its checksum: 0x005E is 94. The description has 26
// bytes, 44 to 69, the defaults take 70 to 90, byte 91 stays zero and the checksum fills 92 and
// 93.
Bytes sampleAccessoryBlock()
{
    Bytes b(94, 0);
    put(b, 0, {0x00, 0x5E});
    put(b, 2, kGuidBytes);
    put(b, 18, {0xA0, 0xA1, 0xA2, 0xA3, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    put(b, 34, kDateBytes);
    put(b, 42, {0x02, 0x03});
    put(b, 44, {'A', 'n', 'g', 'l', 'e', ' ', 'h', 'e', 'a', 'd'});
    // The accessory's defaults: coefficients 1.0 x 65536, gear ratio and efficiency 1.0 x 10000,
    // input torque 0, no inverter, reindex 20 and 60, direction 1, not a tube nut.
    put(b, 70, {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x27,
                0x10, 0x27, 0x10, 0x00, 0x00, 0x00, 0x14, 0x3C, 0x01, 0x00});
    return sealed(b);
}
} // namespace recordsv3xtest

using namespace recordsv3xtest;

TEST(FramesOldUsrInfo, BlockBothWays)
{
    BTFrameUsrInfoV32 frame;
    UsrInfoBT info = sampleUsrInfo();
    // The byte already in the buffer must still be there afterwards, because this build appends.
    RhpBinary out = binaryOf({0x99});
    ASSERT_TRUE(frame.build(out, &info));
    Bytes expected = {0x99};
    const Bytes block = sampleUsrInfoBlock();
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_EQ(bytesOf(out), expected);

    UsrInfoBT back;
    ASSERT_EQ(frame.extract(&back, binaryOf(block)), 0);
    EXPECT_TRUE(back == info) << back.toString();

    // A text of 26 characters and no zero comes back whole; a longer one is cut.
    info.setSTxt(std::string(30, 'x') + "tail");
    RhpBinary cut;
    // The 34 characters exceed the 26-byte field, so the last 8 are dropped. The field then has no
    // zero in it, and extract has to stop at the end of the field instead.
    ASSERT_TRUE(frame.build(cut, &info));
    ASSERT_EQ(frame.extract(&back, cut), 0);
    EXPECT_EQ(back.getSTxt(), std::string(26, 'x'));
}

TEST(FramesOldUsrInfo, TextFormAndEquality)
{
    UsrInfoBT info = sampleUsrInfo();
    info.setTId(-1);
    EXPECT_EQ(info.toString(), "UsrInfoBT content:\n"
                               "  - sTxt=HELLO\n"
                               "  - tDate=2026-12-13:22:05:09\n"
                               "  - tId=-1\n"
                               "  - tSource=2\n"
                               "  - tStatus=1\n"
                               "  - itsUniqueIdentifier=0102030405060708090A0B0C0D0E0F10\n");
    // 25 is the length of the last line with its newline. The identifier of a fresh record prints
    // as nothing, not as 32 zeros.
    const std::string fresh = UsrInfoBT().toString();
    EXPECT_EQ(fresh.substr(fresh.size() - 25), "  - itsUniqueIdentifier=\n");

    const UsrInfoBT base = sampleUsrInfo();
    // Half a second more leaves the records equal, while the table below shows that one full
    // second does not.
    UsrInfoBT sameSecond = base;
    sameSecond.getTDate()->setNanoseconds(500000000);
    EXPECT_TRUE(sameSecond == base);
    // Each entry alters one thing in a fresh copy. The last one changes the identifier's key while
    // its four parts stay as they are, so equality has to look at the key as well.
    const std::function<void(UsrInfoBT&)> changes[] = {
        [](UsrInfoBT& u) { u.setSTxt("HELLOx"); },
        [](UsrInfoBT& u) { u.getTDate()->setSeconds(u.getTDate()->getSeconds() + 1); },
        [](UsrInfoBT& u) { u.setTId(u.getTId() + 1); },
        [](UsrInfoBT& u) { u.setTSource(u.getTSource() + 1); },
        [](UsrInfoBT& u) { u.setTStatus(u.getTStatus() + 1); },
        [](UsrInfoBT& u) { u.getItsUniqueIdentifier()->setGuidPart4(0); },
        [](UsrInfoBT& u) { u.getItsUniqueIdentifier()->setKey(u.getItsUniqueIdentifier()->getKey() + 1); },
    };
    // Both operators are checked, so that == and != cannot drift apart; the index printed on
    // failure tells which change went unnoticed.
    for (std::size_t i = 0; i < std::size(changes); ++i)
    {
        UsrInfoBT other = base;
        changes[i](other);
        EXPECT_FALSE(other == base) << i;
        EXPECT_TRUE(other != base) << i;
    }
}

TEST(FramesOldUsrInfo, WrongSizesAndMissingRecords)
{
    BTFrameUsrInfoV32 frame;
    const UsrInfoBT before = sampleUsrInfo();
    for (std::size_t size : {std::size_t(0), std::size_t(53), std::size_t(55)})
    {
        UsrInfoBT kept = before;
        Bytes block = sampleUsrInfoBlock();
        // Cuts the sample or lengthens it with 0x41, so that at 53 and 55 bytes the length is the
        // only thing wrong.
        block.resize(size, 0x41);
        LogCapture log;
        EXPECT_EQ(frame.extract(&kept, binaryOf(block)), 8);
        EXPECT_TRUE(kept == before);
        EXPECT_TRUE(log.has("ERROR", "BTFrameUsrInfoV32", "extract",
                            "Incorrect data size, aBuffer.getSize()=" + std::to_string(size)));
    }
    RhpBinary out = binaryOf({0x01});
    LogCapture log;
    // The block is a good one, so the 7 comes from the null target.
    EXPECT_EQ(frame.extract(nullptr, binaryOf(sampleUsrInfoBlock())), 7);
    EXPECT_FALSE(frame.build(out, nullptr));
    EXPECT_EQ(bytesOf(out), Bytes{0x01});
    EXPECT_TRUE(log.has("ERROR", "BTFrameUsrInfoV32", "build", "pUsrInfo is NULL"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameUsrInfoV32", "extract", "pUsrInfo is NULL"));
}

TEST(FramesOldRemovableAccessory, BlockBothWays)
{
    BTFrameRemovableAccessoryParameterV32 frame;
    RemovableAccessoryForBT accessory = sampleAccessoryForBT();
    RhpBinary out;
    ASSERT_TRUE(frame.build(out, &accessory));
    EXPECT_EQ(bytesOf(out), sampleAccessoryBlock());

    RemovableAccessoryForBT back;
    ASSERT_EQ(frame.extract(&back, out), 0);
    // This comparison takes a pointer on its right side. The tool's GUID and the description are
    // checked separately below, so they are covered whatever the comparison looks at.
    EXPECT_TRUE(back == &accessory);
    EXPECT_TRUE(back.getUniqueIdentifierDependingTool() == accessory.getUniqueIdentifierDependingTool());
    EXPECT_EQ(back.getSDescription(), "Angle head");

    // The size field is not checked on the way in: only the length and the CRC.
    Bytes other = sampleAccessoryBlock();
    // The header now says 95 for a block of 94. Sealing the block again keeps the checksum right,
    // which leaves the size field as the only thing off.
    other[1] = 0x5F;
    EXPECT_EQ(frame.extract(&back, binaryOf(sealed(other))), 0);
}

TEST(FramesOldRemovableAccessory, RefusedBlocksChangeNothing)
{
    BTFrameRemovableAccessoryParameterV32 frame;
    const RemovableAccessoryForBT before = sampleAccessoryForBT();
    Bytes swapped = sampleAccessoryBlock();
    // The swap spoils the checksum only while its two bytes differ, which a change to the sample
    // has to preserve.
    std::swap(swapped[92], swapped[93]);
    const unsigned int crc = kermit(swapped, 92);
    // The message shows both checksums with their bytes exchanged. If the CRC were 0x1234, the
    // block would end in 12 34, and in 34 12 after the swap: the received one is then shown as
    // 0x1234 = 4660 and the recalculated one as 0x3412 = 13330.
    const unsigned int storedShown = (unsigned(swapped[93]) << 8) | swapped[92];
    const unsigned int crcShown = ((crc & 0xFF) << 8) | (crc >> 8);
    Bytes oneShort = sampleAccessoryBlock();
    oneShort.pop_back();
    struct RefusedCase
    {
        Bytes block;
        int code;
        std::string message;
    } cases[] = {
        {swapped, 9,
         "CRC mismatch, received=" + std::to_string(storedShown) +
             ", recalculated=" + std::to_string(crcShown)},
        {oneShort, 8, "Incorrect data size, aBuffer.getSize()=93"},
        {Bytes(95, 0), 8, "Incorrect data size, aBuffer.getSize()=95"},
        {Bytes(), 8, "Incorrect data size, aBuffer.getSize()=0"},
    };
    for (const RefusedCase& c : cases)
    {
        SCOPED_TRACE(c.message);
        // A new target for each case, so that one case writing to it cannot spoil the next.
        RemovableAccessoryForBT kept = sampleAccessoryForBT();
        LogCapture log;
        EXPECT_EQ(frame.extract(&kept, binaryOf(c.block)), c.code);
        EXPECT_TRUE(kept == &before);
        EXPECT_TRUE(kept.getUniqueIdentifierDependingTool() == before.getUniqueIdentifierDependingTool());
        EXPECT_TRUE(log.has("ERROR", "BTFrameRemovableAccessoryParameterV32", "extract", c.message))
            << log.text();
    }
    LogCapture log;
    EXPECT_EQ(frame.extract(nullptr, binaryOf(sampleAccessoryBlock())), 7);
    RhpBinary out;
    EXPECT_FALSE(frame.build(out, nullptr));
    RemovableAccessoryForBT notANumber = sampleAccessoryForBT();
    // A ratio that is not a number cannot be scaled into its field, so build refuses the whole
    // accessory and leaves the buffer empty.
    notANumber.setRGearRatio(std::nan(""));
    EXPECT_FALSE(frame.build(out, &notANumber));
    EXPECT_EQ(out.getSize(), 0u);
}

// The ten fields fill the 64 bits without gaps, highest bit first, with widths 4, 6, 22, 5, 4, 4,
// 5, 1, 8 and 5. The second field takes bits 4 to 9, so its lowest bit is 0x40 of byte 1; the
// third takes the other six bits of that byte and the two bytes after it.
TEST(FramesOldCommModule, FieldsAtTheirBits)
{
    BTFrameCommModuleV32 frame;
    struct BitsCase
    {
        const char* name;
        CommModuleInfo info;
        Bytes block;
    };
    CommModuleInfo type4;
    type4.moduleType = 4;
    CommModuleInfo third;
    third.uiField3 = 0x3FFFFF;
    CommModuleInfo eighth;
    eighth.bField8 = true;
    CommModuleInfo full;
    full.moduleType = 15;
    full.ucField2 = 63;
    full.uiField3 = 0x3FFFFF;
    full.ucField4 = 31;
    full.ucField5 = 15;
    full.ucField6 = 15;
    full.ucField7 = 31;
    full.bField8 = true;
    full.ucField9 = 255;
    full.ucField10 = 31;
    // A value of 1 shows where a field ends: the fifth ends on the top bit of byte 5 (0x80) and
    // the sixth four bits later (0x08), which together give 0x88.
    CommModuleInfo mixed;
    mixed.ucField2 = 1;
    mixed.ucField4 = 1;
    mixed.ucField5 = 1;
    mixed.ucField6 = 1;
    mixed.ucField7 = 1;
    mixed.ucField9 = 1;
    mixed.ucField10 = 1;
    const BitsCase cases[] = {
        {"module type 4", type4, {0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"third field", third, {0x00, 0x3F, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
        {"eighth field", eighth, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00}},
        {"every bit", full, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"lowest bit of each", mixed, {0x00, 0x40, 0x00, 0x00, 0x08, 0x88, 0x40, 0x21}},
    };
    for (const BitsCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // This build replaces what the buffer held, unlike the user info frame, which appends:
        // 0x55 is absent from the expected block.
        RhpBinary out = binaryOf({0x55});
        ASSERT_TRUE(frame.build(out, c.info));
        EXPECT_EQ(bytesOf(out), c.block);
        CommModuleInfo back;
        // A leftover value, which extract must overwrite even when the block holds zero for that
        // field.
        back.ucField9 = 7;
        ASSERT_EQ(frame.extract(out, back), 0);
        EXPECT_TRUE(back == c.info);
    }
}

TEST(FramesOldCommModule, FieldsWiderThanTheirBitsAndWrongSizes)
{
    BTFrameCommModuleV32 frame;
    // Entries hold the first value that no longer fits, such as 64 for six bits or 0x400000 for
    // 22, and one is a negative module type. An extra bit let through would land in the
    // neighbouring field. ucField9 has no entry; its eight bits hold up to 255.
    const std::function<void(CommModuleInfo&)> wider[] = {
        [](CommModuleInfo& i) { i.moduleType = 16; }, [](CommModuleInfo& i) { i.moduleType = -1; },
        [](CommModuleInfo& i) { i.ucField2 = 64; },   [](CommModuleInfo& i) { i.uiField3 = 0x400000; },
        [](CommModuleInfo& i) { i.ucField4 = 32; },   [](CommModuleInfo& i) { i.ucField5 = 16; },
        [](CommModuleInfo& i) { i.ucField6 = 16; },   [](CommModuleInfo& i) { i.ucField7 = 32; },
        [](CommModuleInfo& i) { i.ucField10 = 32; },
    };
    for (const auto& widen : wider)
    {
        CommModuleInfo info;
        widen(info);
        RhpBinary out = binaryOf({0x55});
        LogCapture log;
        EXPECT_FALSE(frame.build(out, info));
        // A refused build still empties the buffer, so bytes collected there earlier are lost.
        EXPECT_EQ(out.getSize(), 0u);
        EXPECT_TRUE(log.has("ERROR", "BTFrameCommModuleV32", "build", "Parameters values are not correct"));
    }
    for (std::size_t size : {std::size_t(0), std::size_t(7), std::size_t(9)})
    {
        CommModuleInfo info;
        info.moduleType = 3;
        info.ucField9 = 9;
        LogCapture log;
        EXPECT_EQ(frame.extract(binaryOf(Bytes(size, 0xFF)), info), 8);
        // A wrong size resets the record to its defaults here, whereas the user info and accessory
        // frames leave theirs as it was.
        EXPECT_TRUE(info == CommModuleInfo());
        EXPECT_TRUE(log.has("ERROR", "BTFrameCommModuleV32", "extract",
                            "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size)));
    }
}

TEST(FramesOldDataMarker, GuidBlockBothWays)
{
    BTFrameDataMarkerV36 frame;
    UniqueIdentifier id = guidOf(0x01020304, 0x05060708, 0x090A0B0C, 0x0D0E0F10);
    RhpBinary out = binaryOf({0x77});
    // Success is 0 for this build and a null GUID gives 1, the opposite sense of the frames whose
    // build returns true on success.
    ASSERT_EQ(frame.build(out, &id), 0);
    Bytes expected = {0x77};
    expected.insert(expected.end(), kGuidBytes.begin(), kGuidBytes.end());
    EXPECT_EQ(bytesOf(out), expected);
    UniqueIdentifier back;
    ASSERT_EQ(frame.extract(&back, binaryOf(kGuidBytes)), 0);
    EXPECT_TRUE(back == id);

    for (std::size_t size : {std::size_t(0), std::size_t(15), std::size_t(17)})
    {
        UniqueIdentifier kept = id;
        LogCapture log;
        EXPECT_EQ(frame.extract(&kept, binaryOf(Bytes(size, 0xAB))), 8);
        EXPECT_TRUE(kept == id);
        EXPECT_TRUE(log.has("ERROR", "BTFrameDataMarkerV36", "extract",
                            "Incorrect data size ! BufferSize=" + std::to_string(size)));
    }
    LogCapture log;
    RhpBinary none;
    EXPECT_EQ(frame.build(none, nullptr), 1);
    EXPECT_EQ(none.getSize(), 0u);
    EXPECT_EQ(frame.extract(nullptr, binaryOf(kGuidBytes)), 7);
}

// The block is two bytes of size, 16 of GUID, two of value, the data and two of CRC, so 22 (0x16)
// without data. Only the low 16 bits of the value are carried: 0x12345 goes as 23 45.
TEST(FramesOldCustomizedProtocol, BlocksWithTheirSizeAndCrc)
{
    BTFrameCustomizedProtocolInfoV34 frame;
    UniqueIdentifier id = guidOf(0x01020304, 0x05060708, 0x090A0B0C, 0x0D0E0F10);
    int value = 0x12345;
    RhpBinary out;
    ASSERT_TRUE(frame.build(out, id, value, RhpBinary()));
    Bytes empty = {0x00, 0x16};
    empty.insert(empty.end(), kGuidBytes.begin(), kGuidBytes.end());
    empty.insert(empty.end(), {0x23, 0x45, 0x00, 0x00});
    EXPECT_EQ(bytesOf(out), sealed(empty));

    RhpBinary odd;
    ASSERT_TRUE(frame.build(odd, id, value, binaryOf({0xA1, 0xA2, 0xA3})));
    // Three data bytes are padded with a zero to an even count, giving 22 + 4 = 26 (0x1A). The
    // last two zeros in the list are the places for the CRC.
    Bytes three = {0x00, 0x1A};
    three.insert(three.end(), kGuidBytes.begin(), kGuidBytes.end());
    three.insert(three.end(), {0x23, 0x45, 0xA1, 0xA2, 0xA3, 0x00, 0x00, 0x00});
    EXPECT_EQ(bytesOf(odd), sealed(three));

    UniqueIdentifier back;
    ASSERT_EQ(frame.extract(&back, odd), 0);
    EXPECT_TRUE(back == id);

    // The biggest data fits exactly the 512 bytes; the bytes after a declared end are ignored.
    RhpBinary biggest;
    ASSERT_TRUE(frame.build(biggest, id, value, binaryOf(Bytes(490, 0x5A))));
    EXPECT_EQ(biggest.getSize(), 512u);
    EXPECT_EQ(frame.extract(&back, biggest), 0);
    // The CRC is looked for at the end of the declared 26 bytes, not at the end of the buffer, so
    // three more bytes do no harm.
    Bytes longer = bytesOf(odd);
    longer.insert(longer.end(), {0xEE, 0xEE, 0xEE});
    EXPECT_EQ(frame.extract(&back, binaryOf(longer)), 0);
}

TEST(FramesOldCustomizedProtocol, RefusedBlocksLeaveTheGuid)
{
    BTFrameCustomizedProtocolInfoV34 frame;
    const UniqueIdentifier id = guidOf(7, 7, 7, 7);
    UniqueIdentifier source = guidOf(0x01020304, 0x05060708, 0x090A0B0C, 0x0D0E0F10);
    int value = 1;
    RhpBinary good;
    ASSERT_TRUE(frame.build(good, source, value, binaryOf({1, 2, 3, 4})));
    Bytes badCrc = bytesOf(good);
    badCrc.back() ^= 0x01;
    Bytes size21 = bytesOf(good);
    // 21 is one less than the smallest block. The CRC is not renewed after this edit and the code
    // is still 8, so sizes are judged before the checksum.
    size21[1] = 21;
    Bytes size513(513, 0);
    // Header and length agree on 513 (0x0201), so the refusal is about the limit of 512 and not
    // about a disagreement between the two.
    size513[0] = 0x02;
    size513[1] = 0x01;
    Bytes shortOfDeclared = bytesOf(good);
    shortOfDeclared.pop_back();
    Bytes declares512 = bytesOf(good);
    declares512[0] = 0x02;
    declares512[1] = 0x00;
    struct RefusedCase
    {
        Bytes block;
        int code;
        std::string message;
    } cases[] = {
        {badCrc, 9, "Incorrect CRC, uiCRC="},
        {size21, 8, "Incorrect data size, uiDataSize=21"},
        {size513, 8, "Incorrect data size, aBuffer.getSize()=513"},
        {shortOfDeclared, 8, "Incorrect data size, uiDataSize=26, aBuffer.getSize()=25"},
        {declares512, 8, "Incorrect data size, uiDataSize=512, aBuffer.getSize()=26"},
        {Bytes{0x00}, 8, "Incorrect data size, aBuffer.getSize()=1"},
        {Bytes{}, 8, "Incorrect data size, aBuffer.getSize()=0"},
    };
    for (const RefusedCase& c : cases)
    {
        SCOPED_TRACE(c.message);
        UniqueIdentifier kept = id;
        LogCapture log;
        EXPECT_EQ(frame.extract(&kept, binaryOf(c.block)), c.code);
        EXPECT_TRUE(kept == id);
        // Searches for part of the text, because the CRC message goes on with values that are not
        // spelled out in the table.
        EXPECT_NE(log.text().find(c.message), std::string::npos) << log.text();
    }
    UniqueIdentifier kept = id;
    // A declared size of 0 is a case of its own: the call succeeds but writes no GUID, so the
    // return code alone does not tell a caller that one arrived.
    EXPECT_EQ(frame.extract(&kept, binaryOf({0x00, 0x00, 0x12})), 0) << "declared size 0";
    EXPECT_TRUE(kept == id);

    RhpBinary out = binaryOf({0x42});
    LogCapture log;
    // One byte more than the 490 that fit beside the other 22. The buffer keeps its earlier
    // content on this refusal.
    EXPECT_FALSE(frame.build(out, source, value, binaryOf(Bytes(491, 0x5A))));
    EXPECT_EQ(bytesOf(out), Bytes{0x42});
    EXPECT_TRUE(log.has("ERROR", "BTFrameCustomizedProtocolInfoV34", "build",
                        "Incorrect data size, aData.getSize()=491"));
    EXPECT_EQ(frame.extract(nullptr, good), 7);
}

// The block is two bytes of size, a status, a text length, the text and the CRC. The text travels
// in pairs with their two bytes exchanged: 42 41 00 43 becomes 41 42 43 00, of which a length of 3
// takes ABC.
TEST(FramesOldIdentifier, TextWithItsPairsSwapped)
{
    BTFrameIdentifierV35 frame;
    std::string text = "before";
    ASSERT_EQ(frame.extract(text, binaryOf(sealed({0x00, 0x0A, 0x01, 0x03, 0x42, 0x41, 0x00, 0x43, 0, 0}))),
              0);
    EXPECT_EQ(text, "ABC");
    // A length of 0 in a valid block empties the text, although four text bytes are present.
    ASSERT_EQ(frame.extract(text, binaryOf(sealed({0x00, 0x0A, 0x01, 0x00, 0x42, 0x41, 0x00, 0x43, 0, 0}))),
              0);
    EXPECT_EQ(text, "");
    // An odd last byte stays where it is.
    ASSERT_EQ(frame.extract(text, binaryOf(sealed({0x00, 0x09, 0x01, 0x03, 0x42, 0x41, 0x43, 0, 0}))), 0);
    EXPECT_EQ(text, "ABC");
    // The biggest block: 238 characters.
    Bytes big(244, 0);
    big[0] = 0;
    big[1] = 244;
    big[2] = 1;
    big[3] = 238;
    // i ^ 1 is the other position of the same pair, so the block starts with b a d c and is read
    // back as a b c d. The 238 characters are the 244 bytes less four of header and two of CRC.
    for (int i = 0; i < 238; ++i)
        big[4 + i] = static_cast<std::uint8_t>('a' + (i ^ 1) % 26);
    ASSERT_EQ(frame.extract(text, binaryOf(sealed(big))), 0);
    ASSERT_EQ(text.size(), 238u);
    EXPECT_EQ(text.substr(0, 4), "abcd");
}

TEST(FramesOldIdentifier, RefusedBlocksLeaveTheText)
{
    BTFrameIdentifierV35 frame;
    const Bytes good = sealed({0x00, 0x0A, 0x01, 0x03, 0x42, 0x41, 0x00, 0x43, 0, 0});
    Bytes badCrc = good;
    badCrc[9] ^= 0xFF;
    // Sealed with its status of 0, so that the checksum is right and the status is the reason for
    // the refusal.
    Bytes status0 = sealed({0x00, 0x0A, 0x00, 0x03, 0x42, 0x41, 0x00, 0x43, 0, 0});
    // Header and CRC with no text between them fall below the minimum, even with a correct
    // checksum.
    Bytes size6 = sealed({0x00, 0x06, 0x01, 0x00, 0, 0});
    Bytes size245(245, 0);
    size245[1] = 245;
    Bytes shortOfDeclared = good;
    shortOfDeclared.resize(9);
    Bytes tooLong = good;
    // The first ten bytes are still the good block; 257 received bytes are refused for their
    // number alone.
    tooLong.resize(257, 0);
    // The text area has 10 - 4 - 2 = 4 bytes, so a length of 5 would reach into the CRC.
    Bytes lengthPastText = sealed({0x00, 0x0A, 0x01, 0x05, 0x42, 0x41, 0x00, 0x43, 0, 0});
    struct RefusedCase
    {
        Bytes block;
        int code;
        std::string message;
    } cases[] = {
        {badCrc, 9, "Incorrect CRC (recv="},
        {status0, 7, "Incorrect scan status (0)"},
        {size6, 8, "Incorrect data size (Size=6< Min)"},
        {size245, 8, "Incorrect data size (Size=245 > Max=244)"},
        {shortOfDeclared, 8, "Incorrect data size (Size=10 > received=9)"},
        {tooLong, 8, "Incorrect data size (received=257)"},
        {Bytes{0x00}, 8, "Incorrect data size (received=1)"},
        {Bytes{}, 8, "Incorrect data size (received=0)"},
        {lengthPastText, 8, "Incorrect identifier length (Length=5 > 4)"},
    };
    for (const RefusedCase& c : cases)
    {
        SCOPED_TRACE(c.message);
        std::string text = "kept";
        LogCapture log;
        EXPECT_EQ(frame.extract(text, binaryOf(c.block)), c.code);
        EXPECT_EQ(text, "kept");
        EXPECT_TRUE(log.text().find("BTFrameIdentifierV35") != std::string::npos &&
                    log.text().find(c.message) != std::string::npos)
            << log.text();
    }
}
