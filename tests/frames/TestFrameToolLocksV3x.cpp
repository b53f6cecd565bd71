#include "BTFrameToolLocksV32.h"
#include "BTFrameToolLocksV33.h"
#include "BTFrameToolLocksV35.h"
#include "FrameTestTools.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace frametest;

namespace toollocksv3xtest
{
ToolLocksBT oldLockSet(int action, std::initializer_list<std::pair<int, int>> locks)
{
    ToolLocksBT set;
    set.setAttribute(action);
    for (const auto& l : locks)
        set.addLock(new ToolLockBT(l.first, l.second));
    return set;
}

std::vector<Bytes> oldLockBlocks(BTFrameToolLocks& frame, const ToolLocksBT& set, bool expected)
{
    std::list<RhpBinary> frames;
    EXPECT_EQ(frame.build(frames, set), expected);
    std::vector<Bytes> out;
    for (const RhpBinary& f : frames)
        out.push_back(bytesOf(f));
    return out;
}
} // namespace toollocksv3xtest

using namespace toollocksv3xtest;

TEST(FramesOldToolLocks, SharedLockIsKeptBetweenCalls)
{
    BTFrameToolLocksV33 v33;
    BTFrameToolLocksV32 v32;
    for (BTFrameToolLocks* frame : std::initializer_list<BTFrameToolLocks*>{&v33, &v32})
    {
        EXPECT_EQ(oldLockBlocks(*frame, oldLockSet(1, {{5, 2}}), true),
                  (std::vector<Bytes>{{0x01, 0x01, 0x00, 0x05, 0x00, 0x02}}));
        EXPECT_EQ(oldLockBlocks(*frame, oldLockSet(1, {{50, 7}}), true),
                  (std::vector<Bytes>{{0x01, 0x01, 0x00, 0x17, 0x00, 0x07}}));
        EXPECT_EQ(oldLockBlocks(*frame, oldLockSet(1, {{49, 3}}), false), std::vector<Bytes>{})
            << "23 already set";
        EXPECT_EQ(oldLockBlocks(*frame, oldLockSet(0, {{50, 0}}), true),
                  (std::vector<Bytes>{{0x01, 0x01, 0x00, 0x17, 0x00, 0x03}}))
            << "23 takes the value of the lock still set";
        EXPECT_EQ(oldLockBlocks(*frame, oldLockSet(0, {{49, 0}}), true),
                  (std::vector<Bytes>{{0x00, 0x01, 0x00, 0x17, 0x00, 0x00}}));
        // Another action sends every lock as it is, one lock a block in V32.
        const std::vector<Bytes> asItIs =
            frame == &v32 ? std::vector<Bytes>{{0x02, 0x01, 0x00, 0x17, 0x00, 0x04},
                                               {0x02, 0x01, 0x00, 0x32, 0x00, 0x09}}
                          : std::vector<Bytes>{{0x02, 0x02, 0x00, 0x17, 0x00, 0x04, 0x00, 0x32, 0x00, 0x09}};
        EXPECT_EQ(oldLockBlocks(*frame, oldLockSet(2, {{50, 9}, {23, 4}}), true), asItIs);
        EXPECT_EQ(oldLockBlocks(*frame, oldLockSet(1, {{50, 1}}), true)[0],
                  (Bytes{0x01, 0x01, 0x00, 0x17, 0x00, 0x01}))
            << "action 2 left the remembered set empty";
        oldLockBlocks(*frame, oldLockSet(0, {{50, 0}}), true);
    }
}

TEST(FramesOldToolLocks, HighestOwnLockOfEachVersion)
{
    BTFrameToolLocksV32 v32;
    BTFrameToolLocksV33 v33;
    BTFrameToolLocksV35 v35;
    struct Case
    {
        BTFrameToolLocks* frame;
        int own, shared;
    } cases[] = {{&v32, 44, 45}, {&v33, 48, 49}, {&v35, 51, 52}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.own);
        EXPECT_EQ(oldLockBlocks(*c.frame, oldLockSet(1, {{c.own, 1}}), true)[0],
                  (Bytes{0x01, 0x01, 0x00, Bytes::value_type(c.own), 0x00, 0x01}));
        EXPECT_EQ(oldLockBlocks(*c.frame, oldLockSet(1, {{c.shared, 1}}), true)[0],
                  (Bytes{0x01, 0x01, 0x00, 0x17, 0x00, 0x01}));
        EXPECT_EQ(oldLockBlocks(*c.frame, oldLockSet(0, {{c.shared, 0}}), true)[0],
                  (Bytes{0x00, 0x01, 0x00, 0x17, 0x00, 0x00}));
    }
}

TEST(FramesOldToolLocks, V32SendsOneLockPerBlock)
{
    BTFrameToolLocksV32 v32;
    BTFrameToolLocksV33 v33;
    ToolLocksBT many;
    many.setAttribute(1);
    for (int id = 0; id < 31; ++id)
        if (id != 23)
            many.addLock(new ToolLockBT(id, 100 + id));
    many.addLock(new ToolLockBT(40, 1)); // 31 locks: 0..22, 24..31 and 40
    ASSERT_EQ(many.getNbLocks(), 31u);
    const std::vector<Bytes> one = oldLockBlocks(v32, many, true);
    ASSERT_EQ(one.size(), 31u);
    EXPECT_EQ(one.front(), (Bytes{0x01, 0x01, 0x00, 0x00, 0x00, 100}));
    EXPECT_EQ(one.back(), (Bytes{0x01, 0x01, 0x00, 40, 0x00, 0x01}));
    const std::vector<Bytes> grouped = oldLockBlocks(v33, many, true);
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(grouped[0].size(), 2u + 4 * 30);
    EXPECT_EQ(grouped[1], (Bytes{0x01, 0x01, 0x00, 40, 0x00, 0x01}));

    EXPECT_EQ(oldLockBlocks(v32, ToolLocksBT(), false), std::vector<Bytes>{});
}

TEST(FramesOldToolLocks, ExtractReadsOnlyWhatTheBlockHolds)
{
    BTFrameToolLocksV32 v32;
    ToolLocksBT set;
    ASSERT_EQ(v32.extract(set, binaryOf({0x01, 0x01, 0x00, 0x05, 0x00, 0x02})), 0);
    EXPECT_EQ(set.getAttribute(), 1);
    ASSERT_EQ(set.getNbLocks(), 1u);
    EXPECT_EQ(set.findLock(5)->getValue(), 2);
    ASSERT_EQ(v32.extract(set, binaryOf({0x00, 0x00})), 0);
    EXPECT_EQ(set.getNbLocks(), 0u);
    ASSERT_EQ(v32.extract(set, binaryOf({0x01, 0x02, 0x00, 0x05, 0x00, 0x02, 0x00, 0x05, 0x00, 0x09})), 0);
    ASSERT_EQ(set.getNbLocks(), 1u);
    EXPECT_EQ(set.findLock(5)->getValue(), 9) << "the second entry of a number is kept";

    const ToolLocksBT before = oldLockSet(1, {{7, 7}});
    for (const Bytes& bad :
         {Bytes{}, Bytes{0x01}, Bytes(7, 0), Bytes(123, 0), Bytes{0x01, 0x02, 0x00, 0x05, 0x00, 0x02},
          Bytes{0x01, 0xFF, 0x00, 0x05, 0x00, 0x02}})
    {
        SCOPED_TRACE(bad.size());
        ToolLocksBT kept = before;
        LogCapture log;
        EXPECT_EQ(v32.extract(kept, binaryOf(bad)), 8);
        EXPECT_EQ(kept.getAttribute(), 1);
        ASSERT_EQ(kept.getNbLocks(), 1u);
        EXPECT_EQ(kept.findLock(7)->getValue(), 7);
        EXPECT_NE(log.text().find("ERROR"), std::string::npos);
    }
}
