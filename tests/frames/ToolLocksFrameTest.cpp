#include "BTFrameToolLocksV33.h"
#include "BTFrameToolLocksV35.h"
#include "BTFrameToolLocksV49.h"
#include "BTFrameToolLocksV52.h"
#include "BTFrameToolLocksV55.h"
#include "BTFrameToolLocksV58.h"
#include "FrameTestTools.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace toollocksframetest
{
struct Lock
{
    std::int32_t id, value;
};

ToolLocksBT lockSet(std::int32_t attribute, std::initializer_list<Lock> locks)
{
    ToolLocksBT set;
    set.setAttribute(attribute);
    for (const Lock& l : locks)
        set.addLock(new ToolLockBT(l.id, l.value));
    return set;
}

std::vector<Bytes> framesOf(BTFrameToolLocks& frame, const ToolLocksBT& set)
{
    std::list<RhpBinary> frames;
    frame.build(frames, set);
    std::vector<Bytes> out;
    for (const RhpBinary& f : frames)
        out.push_back(bytesOf(f));
    return out;
}
} // namespace toollocksframetest

using namespace toollocksframetest;

TEST(ToolLocksFrame, OutOfRangeLocksFoldIntoLock23AcrossBuilds)
{
    BTFrameToolLocksV49 frame; // knows locks up to 76
    struct Step
    {
        const char* name;
        ToolLocksBT set;
        std::vector<Bytes> expected;
        std::vector<std::int32_t> pendingAfter;
    } steps[] = {
        {"set 5, 80 and 90",
         lockSet(1, {{5, 1}, {80, 2}, {90, 3}}),
         {{0x01, 0x02, 0x00, 0x05, 0x00, 0x01, 0x00, 0x17, 0x00, 0x02}},
         {80, 90}},
        {"clear 80: 90 still holds 23", lockSet(0, {{80, 7}}), {{0x01, 0x01, 0x00, 0x17, 0x00, 0x03}}, {90}},
        {"clear 90: 23 released", lockSet(0, {{90, 7}}), {{0x00, 0x01, 0x00, 0x17, 0x00, 0x00}}, {}},
        {"set 80", lockSet(1, {{80, 2}}), {{0x01, 0x01, 0x00, 0x17, 0x00, 0x02}}, {80}},
        {"set 80 again: already pending", lockSet(1, {{80, 2}}), {}, {80}},
        {"lock 23 given by the caller", lockSet(1, {{23, 4}}), {}, {23, 80}},
        {"clear 23 and 80", lockSet(0, {{23, 0}, {80, 0}}), {{0x00, 0x01, 0x00, 0x17, 0x00, 0x00}}, {}},
        {"clear 80 with nothing pending", lockSet(0, {{80, 9}}), {{0x00, 0x01, 0x00, 0x17, 0x00, 0x00}}, {}},
        {"other attribute passes every lock",
         lockSet(0x102, {{80, 0x12345}}),
         {{0x02, 0x01, 0x00, 0x50, 0x23, 0x45}},
         {}},
        {"empty set", lockSet(1, {}), {}, {}},
    };
    for (Step& s : steps)
    {
        EXPECT_EQ(framesOf(frame, s.set), s.expected) << s.name;
        std::vector<std::int32_t> pending;
        for (const auto& e : frame.getPendingOutOfRangeLocks())
            pending.push_back(e.first);
        EXPECT_EQ(pending, s.pendingAfter) << s.name;
    }
}

TEST(ToolLocksFrame, EachVersionKnowsItsHighestLock)
{
    BTFrameToolLocksV33 v33;
    BTFrameToolLocksV35 v35;
    BTFrameToolLocksV49 v49;
    BTFrameToolLocksV52 v52;
    BTFrameToolLocksV55 v55;
    BTFrameToolLocksV58 v58;
    struct Case
    {
        BTFrameToolLocksV33* frame;
        std::int32_t highest;
    } cases[] = {{&v33, 48}, {&v35, 51}, {&v49, 76}, {&v52, 82}, {&v55, 89}, {&v58, 97}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.frame->getHighestLockId(), c.highest);
        // The highest is sent as it is, the next one folds into 23.
        EXPECT_EQ(framesOf(*c.frame, lockSet(1, {{c.highest, 1}})),
                  (std::vector<Bytes>{{0x01, 0x01, 0x00, uint8_t(c.highest), 0x00, 0x01}}));
        EXPECT_EQ(framesOf(*c.frame, lockSet(1, {{c.highest + 1, 1}})),
                  (std::vector<Bytes>{{0x01, 0x01, 0x00, 0x17, 0x00, 0x01}}));
    }
    EXPECT_EQ(framesOf(v58, lockSet(1, {{5, 1}, {80, 2}, {90, 3}})),
              (std::vector<Bytes>{
                  {0x01, 0x03, 0x00, 0x05, 0x00, 0x01, 0x00, 0x50, 0x00, 0x02, 0x00, 0x5A, 0x00, 0x03}}));
}

TEST(ToolLocksFrame, SetsOfMoreThanThirtyLocksGoOutInGroups)
{
    struct Case
    {
        unsigned int locks;
        std::vector<std::size_t> sizes;
    } cases[] = {{1, {6}}, {30, {122}}, {31, {122, 6}}, {60, {122, 122}}, {61, {122, 122, 6}}};
    for (const Case& c : cases)
    {
        BTFrameToolLocksV58 frame;
        ToolLocksBT set;
        set.setAttribute(1);
        for (unsigned int i = 0; i < c.locks; ++i)
            set.addLock(new ToolLockBT(i < 23 ? i : i + 1, 100 + i)); // 0 .. 61 without 23
        const std::vector<Bytes> frames = framesOf(frame, set);
        std::vector<std::size_t> sizes;
        for (const Bytes& f : frames)
            sizes.push_back(f.size());
        EXPECT_EQ(sizes, c.sizes) << c.locks;
        // Every lock once, in ascending order, the count byte telling the entries.
        std::vector<std::int32_t> ids;
        for (const Bytes& f : frames)
        {
            EXPECT_EQ(f[0], 1);
            EXPECT_EQ(f[1], (f.size() - 2) / 4);
            for (std::size_t k = 2; k < f.size(); k += 4)
            {
                ids.push_back((f[k] << 8) | f[k + 1]);
                EXPECT_EQ((f[k + 2] << 8) | f[k + 3], 100 + ids.size() - 1);
            }
        }
        ASSERT_EQ(ids.size(), c.locks);
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(ids[i], std::int32_t(i < 23 ? i : i + 1));
    }
    BTFrameToolLocksV58 frame;
    std::list<RhpBinary> frames;
    EXPECT_FALSE(frame.build(frames, ToolLocksBT()));
    EXPECT_TRUE(frames.empty());
    RhpBinary one;
    EXPECT_FALSE(frame.buildFromSet(one, ToolLocksBT()));
    EXPECT_EQ(one.getSize(), 0u);
}

TEST(ToolLocksFrame, ExtractReplacesTheSet)
{
    BTFrameToolLocksV49 frame;
    ToolLocksBT set = lockSet(5, {{1, 1}});
    ASSERT_EQ(frame.extract(set, binaryOf({0x01, 0x00})), 0);
    EXPECT_EQ(set.getAttribute(), 1);
    EXPECT_EQ(set.getNbLocks(), 0u);

    ASSERT_EQ(frame.extract(set, binaryOf({0x00, 0x01, 0x00, 0x17, 0x00, 0x00})), 0);
    ASSERT_EQ(set.getNbLocks(), 1u);
    ASSERT_NE(set.findLock(23), nullptr);
    EXPECT_EQ(set.findLock(23)->getValue(), 0);

    // Identifiers as received, 16 bits unsigned; a repeated one replaces the first;
    // a count below the entries received reads only the entries counted.
    ASSERT_EQ(frame.extract(set, binaryOf({0x03, 0x02, 0x00, 0x50, 0xFF, 0xFF, 0x00, 0x50, 0x00, 0x07, 0x00,
                                           0x09, 0x00, 0x09})),
              0);
    EXPECT_EQ(set.getAttribute(), 3);
    ASSERT_EQ(set.getNbLocks(), 1u);
    EXPECT_EQ(set.findLock(80)->getValue(), 7);
    EXPECT_EQ(set.findLock(9), nullptr);

    // Built, then read back: the same set.
    RhpBinary built;
    ASSERT_TRUE(frame.buildFromSet(built, lockSet(1, {{2, 0xFFFF}, {40, 3}, {76, 0}})));
    ToolLocksBT back;
    ASSERT_EQ(frame.extract(back, built), 0);
    EXPECT_EQ(back.getAttribute(), 1);
    ASSERT_EQ(back.getNbLocks(), 3u);
    EXPECT_EQ(back.findLock(2)->getValue(), 0xFFFF);
    EXPECT_EQ(back.findLock(40)->getValue(), 3);
    EXPECT_EQ(back.findLock(76)->getValue(), 0);
}

TEST(ToolLocksFrame, ExtractRefusesBadSizesAndCountsLeavingTheSet)
{
    BTFrameToolLocksV55 frame;
    Bytes full(122, 0);
    full[1] = 30;
    Bytes tooLong(123, 0);
    Bytes overCount = {0x01, 0x02, 0x00, 0x05, 0x00, 0x01}; // two announced, one present
    Bytes overCountFull(122, 0);
    overCountFull[1] = 31;
    struct Case
    {
        const char* name;
        Bytes bytes;
        std::string message;
    } cases[] = {
        {"empty", {}, "Data size < 2, aBuffer.getSize()=0"},
        {"one byte", {0x01}, "Data size < 2, aBuffer.getSize()=1"},
        {"seven bytes", {1, 1, 0, 5, 0, 1, 0}, "Incorrect aBuffer.getSize()=7"},
        {"one past a full frame", tooLong, "Data size > 122, aBuffer.getSize()=123"},
        {"count over the entries", overCount, "Lock count > entries received, count=2, aBuffer.getSize()=6"},
        {"count 31 in a full frame", overCountFull,
         "Lock count > entries received, count=31, aBuffer.getSize()=122"},
    };
    for (const Case& c : cases)
    {
        ToolLocksBT set = lockSet(1, {{5, 9}});
        LogCapture log;
        EXPECT_EQ(frame.extract(set, binaryOf(c.bytes)), 8) << c.name;
        EXPECT_EQ(set.getAttribute(), 1) << c.name;
        ASSERT_EQ(set.getNbLocks(), 1u) << c.name;
        EXPECT_EQ(set.findLock(5)->getValue(), 9) << c.name;
        EXPECT_TRUE(log.has("ERROR", "BTFrameToolLocksV33", "extract", c.message)) << log.text();
    }
    ToolLocksBT set;
    EXPECT_EQ(frame.extract(set, binaryOf(full)), 0);
    EXPECT_EQ(set.getNbLocks(), 1u); // thirty entries of lock 0
}
