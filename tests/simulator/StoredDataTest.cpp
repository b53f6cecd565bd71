/*
 * Drives StoredData directly, without a simulator process or a line. Store::write makes the calls
 * of a write in order: beforeWrite may refuse it, then the words go into memory, then afterWrite
 * acts on them. The cases write to references by name and look at the reference words or at
 * memory.stored, which is keyed by a pair such as 0x50 and 4. The time of a request is an
 * argument, so busy periods are tested without waiting.
 */
#include "StoredData.h"
#include "ReferenceTable.h"
#include "ToolMemory.h"

#include <gtest/gtest.h>

namespace storeddatasimtest
{

using Clock = ReferenceBehaviour::Clock;

Bytes framed(Bytes frame)
{
    // The size goes in before the CRC, which covers it. 12 bytes of 0x5A start with 00 0C and end
    // with the CRC of the first 10; fewer than 4 bytes do not fit.
    frame[0] = uint8_t(frame.size() >> 8);
    frame[1] = uint8_t(frame.size());
    const uint16_t crc = StoredData::crc(frame.data(), frame.size() - 2);
    frame[frame.size() - 2] = uint8_t(crc >> 8);
    frame[frame.size() - 1] = uint8_t(crc);
    return frame;
}

std::vector<uint16_t> wordsOf(const Bytes& bytes)
{
    std::vector<uint16_t> words;
    for (size_t i = 0; i < bytes.size(); i += 2)
    {
        // High byte first, an odd last byte padded with 0: 12 34 56 gives 0x1234 and 0x5600.
        words.push_back(uint16_t(bytes[i] << 8 | (i + 1 < bytes.size() ? bytes[i + 1] : 0)));
    }
    return words;
}

// The tool's memory and its stored data, with the requests a GIC write makes.
struct Store
{
    explicit Store(StoredData::Options options = {}) : data(memory, log, options) {}
    uint8_t write(const char* name, size_t offset, const std::vector<uint16_t>& values,
                  Clock::time_point now = Clock::now())
    {
        const uint8_t number = referenceNumber(name);
        const uint8_t refused = data.beforeWrite(number, offset, values, now);
        if (refused == 0)
        {
            std::vector<uint16_t>& words = memory.references[number].words;
            // The copy does not grow words, so offset plus the values must fit the reference.
            std::copy(values.begin(), values.end(), words.begin() + static_cast<long>(offset));
            Reply reply;
            data.afterWrite(number, offset, values.size(), now, reply);
        }
        return refused;
    }
    const std::vector<uint16_t>& words(const char* name)
    {
        return memory.references[referenceNumber(name)].words;
    }

    // Declared ahead of data, whose constructor takes memory and log, because members are built in
    // this order.
    ToolMemory memory = ToolMemory::defaults();
    FrameLog log;
    StoredData data;
};

} // namespace storeddatasimtest

using namespace storeddatasimtest;

TEST(StoredData, ChecksTheEnvelopeOfAFrame)
{
    const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(StoredData::crc(check, sizeof check), 0x2189); // the CRC-16/KERMIT check value
    const Bytes good = framed(Bytes(12, 0x5A));
    Bytes badCrc = good;
    badCrc[5] ^= 1;
    Bytes longSize = good;
    longSize[1] = 13;
    // longSize claims 13 for 12 bytes and gets 8 although its CRC no longer fits either: the size
    // decides first.
    const struct
    {
        Bytes bytes;
        int code;
    } cases[] = {{good, 0}, {badCrc, 9}, {longSize, 8}, {Bytes{0, 3, 0, 0}, 8}, {Bytes{0, 4}, 8}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(StoredData::checkEnvelope(c.bytes), c.code);
    }
}

TEST(StoredData, SelectionShowsTheItemAndWritesKeepOnlyWholeFrames)
{
    Store store;
    const Bytes pset = framed(Bytes(10, 0x11));
    store.memory.stored[{0x50, 4}] = pset;
    ASSERT_EQ(store.write("AccessStoredData", 0, {0x0050, 0x0004}), 0);
    EXPECT_EQ(std::vector<uint16_t>(store.words("PSet").begin(), store.words("PSet").begin() + 5),
              wordsOf(pset));
    EXPECT_EQ(store.words("PSet")[5], 0);

    // A PSet written into another number: a bad CRC is refused and nothing is kept.
    ASSERT_EQ(store.write("AccessStoredData", 0, {0x0050, 0x0009}), 0);
    Bytes spoiled = framed(Bytes(10, 0x22));
    // Spoiled after framing, so the size is right and just the CRC is wrong.
    spoiled[4] ^= 1;
    EXPECT_EQ(store.write("PSet", 0, wordsOf(spoiled)), StoredData::kMalformed);
    EXPECT_EQ(store.memory.stored.count({0x50, 9}), 0u);
    const Bytes written = framed(Bytes(10, 0x22));
    EXPECT_EQ(store.write("PSet", 0, wordsOf(written)), 0);
    EXPECT_EQ(store.memory.stored[std::make_pair(uint8_t(0x50), uint16_t(9))], written);
}

TEST(StoredData, AcknowledgementsAndDeletionsTakeItemsOffTheirStore)
{
    Store store(StoredData::Options{});
    for (uint16_t i = 0; i < 3; ++i)
    {
        store.memory.stored[{0x52, i}] = framed(Bytes(6, uint8_t(i)));
    }
    ASSERT_EQ(store.write("AccessStoredData", 0, {0x0052, 0x0000}), 0);
    // Writing 2 takes items 0 and 1 off, so the one with number 2 is left and the count below is
    // 1.
    ASSERT_EQ(store.write("Result", 0, {0x0002}), 0);
    ASSERT_EQ(store.memory.stored.size(), 1u);
    EXPECT_EQ(store.memory.stored.begin()->second, framed(Bytes(6, 2)));
    store.data.beforeRead(referenceNumber("ResultCount"), Clock::now());
    EXPECT_EQ(store.words("ResultCount")[0], 1);

    // A deletion keeps the store busy for its time.
    const Clock::time_point now = Clock::now();
    // 0x52 stands in the high byte here, but in the low byte for AccessStoredData.
    ASSERT_EQ(store.write("DeleteStoredData", 0, {0x5200, 0x0001}, now), 0);
    EXPECT_TRUE(store.memory.stored.empty());
    EXPECT_EQ(store.write("AccessStoredData", 0, {0x0052, 0x0000}, now + std::chrono::milliseconds(100)),
              StoredData::kBusy);
    EXPECT_EQ(store.write("AccessStoredData", 0, {0x0052, 0x0000}, now + std::chrono::milliseconds(301)), 0);
}

// The requests a deletion keeps out by count are refused however late they come, and
// the store is free again after them and its time.
TEST(StoredData, ADeletionRefusesItsCountOfRequestsWhateverTheirTime)
{
    StoredData::Options options;
    // With no time to wait out, the count alone keeps requests out: the refused deletion uses up
    // the second, so the third request is taken.
    options.deleteMs = 0;
    options.deleteBusyRequests = 2;
    Store store(options);
    const Clock::time_point now = Clock::now();
    const std::chrono::hours late(1);
    ASSERT_EQ(store.write("DeleteStoredData", 0, {0x5200, 0x0001}, now), 0);
    EXPECT_EQ(store.write("AccessStoredData", 0, {0x0052, 0x0000}, now + late), StoredData::kBusy);
    EXPECT_EQ(store.write("DeleteStoredData", 0, {0x5200, 0x0002}, now + 2 * late), StoredData::kBusy);
    EXPECT_EQ(store.write("AccessStoredData", 0, {0x0052, 0x0000}, now + 3 * late), 0);
}
