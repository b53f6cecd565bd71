#include "BTFramePSetListV32.h"
#include "BTFramePSetSelectV32.h"
#include "FrameTestTools.h"
#include "PSetBTInfos.h"
#include "PSetBTInfosRecord.h"
#include "PSetListBT.h"
#include "SelectionRecordsBT.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace psetlistframetest
{
// 13 December 2026, 22:05:09 as the tool's clock registers.
const Bytes kDate = {0x09, 0x05, 0x22, 0x01, 0x13, 0x12, 0x26, 0x00};

TimeValue dateOfKDate()
{
    TimeValue t;
    t.setFromCalendar(13, 12, 2026, 22, 5, 9);
    return t;
}

void putPlace(Bytes& list, unsigned int psetNumber, std::uint8_t guidByte)
{
    const std::size_t at = 24 * (psetNumber - 1);
    for (int i = 0; i < 16; ++i)
        list[at + i] = static_cast<std::uint8_t>(guidByte + i);
    std::copy(kDate.begin(), kDate.end(), list.begin() + at + 16);
}
} // namespace psetlistframetest

using namespace psetlistframetest;

TEST(PSetListFrame, OneEntryPerPlaceHeld)
{
    BTFramePSetListV32 frame;
    Bytes data(6000, 0);
    putPlace(data, 1, 0x10);
    putPlace(data, 250, 0xA0);
    PSetListBT list;
    ASSERT_EQ(frame.extract(&list, binaryOf(data)), 0);
    ASSERT_EQ(list.getNbPSets(), 2);
    PSetListIdsBT* first = list.getItsPSetListIdsBT(1);
    PSetListIdsBT* last = list.getItsPSetListIdsBT(250);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->getItsUniqueIdentifier()->getHexString(), "101112131415161718191A1B1C1D1E1F");
    EXPECT_EQ(last->getItsUniqueIdentifier()->getGuidPart4(), 0xACADAEAFu);
    EXPECT_EQ(first->getTDate()->getSeconds(), dateOfKDate().getSeconds());

    // Shorter data reads as free places after its end; a second read adds again.
    Bytes shorter(24 * 3, 0);
    putPlace(shorter, 3, 0x30);
    ASSERT_EQ(frame.extract(&list, binaryOf(shorter)), 0);
    EXPECT_EQ(list.getNbPSets(), 3);
    ASSERT_EQ(frame.extract(&list, binaryOf(shorter)), 0);
    EXPECT_EQ(list.getNbPSets(), 4);

    PSetListBT empty;
    EXPECT_EQ(frame.extract(&empty, binaryOf(Bytes(6000, 0))), 0);
    EXPECT_EQ(frame.extract(&empty, RhpBinary()), 0);
    EXPECT_EQ(empty.getNbPSets(), 0);
}

TEST(PSetListFrame, RefusesMoreThanTheListAndNoList)
{
    BTFramePSetListV32 frame;
    PSetListBT list;
    Bytes data(6001, 0);
    putPlace(data, 1, 0x10);
    LogCapture log;
    EXPECT_EQ(frame.extract(&list, binaryOf(data)), 8);
    EXPECT_EQ(list.getNbPSets(), 0);
    EXPECT_EQ(frame.extract(nullptr, binaryOf(Bytes(24, 1))), 7);
    EXPECT_TRUE(
        log.has("ERROR", "BTFramePSetListV32", "extract", "Incorrect data size, aBuffer.getSize()=6001"));
}

TEST(PSetSelectFrame, BuildsAndReadsTheSelection)
{
    BTFramePSetSelectV32 frame;
    PSetSelectBT select;
    select.setUiPSetId(70000); // goes out as 70000 modulo 65536, which peers read back
    select.setTSource(8);
    select.getItsUniqueIdentifier()->setFromHexString("000000010000000200000102FFFFFFFF");
    *select.getTDate() = dateOfKDate();
    RhpBinary out;
    ASSERT_TRUE(frame.build(out, &select));
    const Bytes expected = {0x11, 0x70, 0x00, 0x08, 0,    0,    0,    1,    0,    0,    0,    2,    0,   0, 1,
                            2,    0xFF, 0xFF, 0xFF, 0xFF, 0x09, 0x05, 0x22, 0x01, 0x13, 0x12, 0x26, 0x00};
    EXPECT_EQ(bytesOf(out), expected);

    PSetSelectBT back;
    ASSERT_EQ(frame.extract(&back, out), 0);
    EXPECT_EQ(back.getUiPSetId(), 4464u);
    EXPECT_EQ(back.getTSource(), 8);
    EXPECT_EQ(*back.getItsUniqueIdentifier(), *select.getItsUniqueIdentifier());
    EXPECT_EQ(back.getTDate()->getSeconds(), select.getTDate()->getSeconds());

    // Only a number and a source: the all-zero GUID and the date of 0 seconds.
    PSetSelectBT plain;
    plain.setUiPSetId(12);
    plain.setTSource(0xFFFF);
    RhpBinary plainOut;
    ASSERT_TRUE(frame.build(plainOut, &plain));
    PSetSelectBT plainBack;
    ASSERT_EQ(frame.extract(&plainBack, plainOut), 0);
    EXPECT_EQ(plainBack.getUiPSetId(), 12u);
    EXPECT_EQ(plainBack.getTSource(), 0xFFFF);
    EXPECT_EQ(plainBack.getItsUniqueIdentifier()->getHexString(), "");
}

TEST(PSetSelectFrame, ShortAndLongData)
{
    BTFramePSetSelectV32 frame;
    Bytes twenty = {0x00, 0x05, 0x00, 0x02, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4};
    PSetSelectBT read;
    *read.getTDate() = dateOfKDate();
    {
        LogCapture quiet; // the zero date is out of range and leaves the date
        ASSERT_EQ(frame.extract(&read, binaryOf(twenty)), 0);
    }
    EXPECT_EQ(read.getUiPSetId(), 5u);
    EXPECT_EQ(read.getItsUniqueIdentifier()->getGuidPart4(), 4u);
    EXPECT_EQ(read.getTDate()->getSeconds(), dateOfKDate().getSeconds());

    PSetSelectBT untouched;
    untouched.setUiPSetId(9);
    LogCapture log;
    EXPECT_EQ(frame.extract(&untouched, binaryOf(Bytes(29, 1))), 8);
    EXPECT_EQ(untouched.getUiPSetId(), 9u);
    EXPECT_TRUE(
        log.has("ERROR", "BTFramePSetSelectV32", "extract", "Incorrect data size, aBuffer.getSize()=29"));
    EXPECT_EQ(frame.extract(nullptr, binaryOf(twenty)), 7);
    RhpBinary out;
    EXPECT_FALSE(frame.build(out, nullptr));
    EXPECT_EQ(out.getSize(), 0u);
}

TEST(StoredPSetRecord, FirstSeventySixBytesLittleEndian)
{
    Bytes record(76, 0xCC);
    const std::string text = "Rundown 12 N.m";
    std::fill(record.begin() + 28, record.begin() + 58, 0);
    std::copy(text.begin(), text.end(), record.begin() + 28);
    const Bytes tail = {0x2A, 0x01,              // PSet 298
                        0x04, 0x03, 0x02, 0x01,  // part 1 0x01020304
                        0x08, 0x07, 0x06, 0x05,  // part 2
                        0x0C, 0x0B, 0x0A, 0x09,  // part 3
                        0xFF, 0xFE, 0xFD, 0xFC}; // part 4
    std::copy(tail.begin(), tail.end(), record.begin() + 58);
    PSetBTInfos infos;
    PSetBTInfosRecord::read(binaryOf(record), infos);
    EXPECT_EQ(infos.getSDescription(), text);
    EXPECT_EQ(infos.getUiPSetId(), 298u);
    EXPECT_EQ(infos.getItsUniqueIdentifier()->getHexString(), "0102030405060708090A0B0CFCFDFEFF");

    // A description that fills its 30 bytes stops at the field's end.
    Bytes full = record;
    std::fill(full.begin() + 28, full.begin() + 58, 'x');
    PSetBTInfos fullInfos;
    PSetBTInfosRecord::read(binaryOf(full), fullInfos);
    EXPECT_EQ(fullInfos.getSDescription(), std::string(30, 'x'));
    EXPECT_EQ(fullInfos.getUiPSetId(), 298u);

    // Fewer bytes than the record: the rest reads as zeros; zero GUID bytes give the empty text.
    PSetBTInfos shortInfos;
    PSetBTInfosRecord::read(binaryOf(Bytes(record.begin(), record.begin() + 40)), shortInfos);
    EXPECT_EQ(shortInfos.getSDescription(), "Rundown 12 N"); // bytes 28 to 39
    EXPECT_EQ(shortInfos.getUiPSetId(), 0u);
    EXPECT_EQ(shortInfos.getItsUniqueIdentifier()->getHexString(), "");
    PSetBTInfos none;
    PSetBTInfosRecord::read(RhpBinary(), none);
    EXPECT_EQ(none.getSDescription(), "");
}
