/*
 * Checks a time-out on its own, with no timer manager: tests pass the clock value in by hand and
 * compare the due times that result. They also cover the notice a destructor sends to its
 * destination, the fields a copy takes over, and the pool behind new and delete.
 */
#include "OMTimeout.h"
#include "RecordingReceiver.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(OMTimeout, DestructionTellsTheDestinationUnlessCancelled)
{
    RecordingReceiver receiver;
    {
        OMTimeout kept(&receiver, 100);
        OMTimeout cancelled(&receiver, 100);
        // Cancelling clears the destination, so when the block ends just the kept time-out has a
        // receiver to tell, which gives one notice.
        cancelled.cancel();
        EXPECT_TRUE(cancelled.isCancelled());
        EXPECT_EQ(cancelled.getDestination(), nullptr);
        EXPECT_EQ(kept.getId(), OMEvent::TIMEOUT_EVENT_ID);
    }
    EXPECT_EQ(receiver.deletedNotices, 1);
}

TEST(OMTimeout, CopyTakesTheTimeoutFields)
{
    OMTimeout original(nullptr, 250, "state");
    original.computeDueTime(1000);
    original.setSpare(17);
    original.cancel();
    OMTimeout copy(original);
    EXPECT_TRUE(copy.isCancelled());
    EXPECT_EQ(copy.getDelay(), 250);
    EXPECT_EQ(copy.getDueTime(), 1250u);
    EXPECT_EQ(copy.getSpare(), 17);
    EXPECT_EQ(copy.getId(), OMEvent::TIMEOUT_EVENT_ID);
}

TEST(OMTimeout, DelayMarkAndDueTimeComparisons)
{
    OMTimeout early(nullptr, 100);
    OMTimeout late(nullptr, 300);
    // Both start from clock 50, so they are due at 150 and 350.
    early.computeDueTime(50);
    late.computeDueTime(50);
    EXPECT_TRUE(early.isEarlierThan(late));
    EXPECT_TRUE(late.isLaterThan(early));
    EXPECT_FALSE(early.isLaterThan(early));
    early.markAsDelay();
    EXPECT_EQ(early.getId(), OMEvent::DELAY_TIMEOUT_EVENT_ID);
    EXPECT_FALSE(early.isStatechartVisible());
}

TEST(OMTimeout, PoolServesTimeoutsAndTakesThemBack)
{
    OMTimeout::setPoolIncrement(4);
    OMTimeout* first = new OMTimeout(nullptr, 1);
    ASSERT_NE(first, nullptr);
    // Read after the first allocation, which may itself have grown the pool, so the delete must
    // raise this count by exactly one.
    const int freeAfterFirst = OMTimeout::countFreeInPool();
    delete first;
    EXPECT_EQ(OMTimeout::countFreeInPool(), freeAfterFirst + 1);
    // The same element comes back, freshly built over the free-list link of its last word.
    OMTimeout* second = new OMTimeout(nullptr, 2);
    EXPECT_EQ(second, first);
    uintptr_t lastWord = 1;
    std::memcpy(&lastWord, reinterpret_cast<unsigned char*>(second) + sizeof(OMTimeout) - sizeof(uintptr_t),
                sizeof lastWord);
    EXPECT_EQ(lastWord, 0u);
    delete second;
}
