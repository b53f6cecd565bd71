/*
 * Drives a ring-buffer queue through wrap-around, growth and refusal, with small integers cast to
 * pointers as items so that order can be compared without allocating. One slot stays unused, so a
 * fixed queue of capacity n holds n - 1 items; a growing queue enlarges itself at that point
 * instead.
 */
#include "OMQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

void* item(intptr_t n)
{
    return reinterpret_cast<void*>(n);
}

// Reads the items from oldest to newest without removing them; getSize() serves as the end
// position, since real positions wrap.
std::vector<intptr_t> contents(const OMQueue<void*>& queue)
{
    std::vector<intptr_t> out;
    for (int pos = queue.getFirstPos(); pos != queue.getSize(); pos = queue.getNextPos(pos))
    {
        out.push_back(reinterpret_cast<intptr_t>(queue.getAt(pos)));
    }
    return out;
}

} // namespace

TEST(OMQueue, GrowingQueueWrappedAtHead50KeepsOrderWhenItGrows)
{
    OMQueue<void*> queue(true, 100);
    // Each pair leaves the queue empty but moves the head on by one, so the items that follow run
    // past the end of the buffer and continue at its start.
    for (int i = 0; i < 50; ++i)
    {
        queue.put(item(-1));
        queue.get();
    }
    intptr_t next = 1;
    while (next <= 99)
    {
        ASSERT_TRUE(queue.put(item(next++)));
    }
    EXPECT_EQ(queue.getSize(), 100);
    // The 100th meets the head: the queue grows instead of refusing.
    ASSERT_TRUE(queue.put(item(next++)));
    ASSERT_TRUE(queue.put(item(next++)));
    // Growth takes the size from n to 2n + 1, here from 100 to 201.
    EXPECT_EQ(queue.getSize(), 201);
    EXPECT_EQ(queue.getCount(), 101);
    EXPECT_FALSE(queue.isFull());

    std::vector<intptr_t> expected;
    for (intptr_t i = 1; i <= 101; ++i)
    {
        expected.push_back(i);
    }
    EXPECT_EQ(contents(queue), expected);
    for (intptr_t i = 1; i <= 101; ++i)
    {
        ASSERT_EQ(queue.get(), item(i));
    }
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.get(), nullptr);
}

TEST(OMQueue, GrowingQueueFilledFromTheStartGrowsAtTheEnd)
{
    OMQueue<void*> queue(true, 3);
    for (intptr_t i = 1; i <= 7; ++i)
    {
        ASSERT_TRUE(queue.put(item(i)));
    }
    // Size 3 holds two items, so the third put grows it to 7; that holds six, so the seventh put
    // grows it to 15.
    EXPECT_EQ(queue.getSize(), 15);
    EXPECT_EQ(contents(queue), (std::vector<intptr_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(OMQueue, FixedQueueHoldsCapacityMinusOne)
{
    struct Case
    {
        int capacity;
        int drainedFirst;
    };
    // Capacity 1 is the extreme case: it holds nothing, so the fill and drain loops do not run and
    // the queue is full and empty at once.
    for (Case c : {Case{100, 0}, Case{100, 40}, Case{3, 0}, Case{3, 2}, Case{1, 0}})
    {
        SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << " drained " << c.drainedFirst);
        OMQueue<void*> queue(false, c.capacity);
        for (int i = 0; i < c.drainedFirst; ++i)
        {
            queue.put(item(-1));
            queue.get();
        }
        for (intptr_t i = 1; i < c.capacity; ++i)
        {
            ASSERT_TRUE(queue.put(item(i)));
        }
        EXPECT_TRUE(queue.isFull());
        EXPECT_FALSE(queue.put(item(c.capacity)));
        EXPECT_EQ(queue.getSize(), c.capacity);
        for (intptr_t i = 1; i < c.capacity; ++i)
        {
            ASSERT_EQ(queue.get(), item(i));
        }
        EXPECT_TRUE(queue.isEmpty());
    }
}

TEST(OMQueue, ZeroCapacityIsTreatedAsOne)
{
    OMQueue<void*> fixed(false, 0);
    EXPECT_FALSE(fixed.put(item(1)));
    OMQueue<void*> growing(true, 0);
    EXPECT_TRUE(growing.put(item(1)));
    EXPECT_EQ(growing.get(), item(1));
}
