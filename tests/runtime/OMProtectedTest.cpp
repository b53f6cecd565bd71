#include "OMProtected.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace
{

using namespace std::chrono_literals;

// Locks the object on another thread; the future is ready once the lock was taken (and released).
std::future<void> lockElsewhere(const OMProtected& guarded)
{
    return std::async(std::launch::async, [&guarded] { OMResourceGuard<OMProtected> guard(guarded); });
}

// With the lock held once by the calling thread: another thread waits until it is unlocked.
void expectExcludesUntilUnlocked(const OMProtected& guarded)
{
    auto blocked = lockElsewhere(guarded);
    EXPECT_EQ(blocked.wait_for(100ms), std::future_status::timeout);
    guarded.unlock();
    EXPECT_EQ(blocked.wait_for(10s), std::future_status::ready);
}

} // namespace

TEST(OMProtected, NestedGuardsOnOneThreadDoNotBlock)
{
    OMProtected guarded;
    auto nested = std::async(std::launch::async,
                             [&guarded]
                             {
                                 OMResourceGuard<OMProtected> outer(guarded);
                                 OMResourceGuard<OMProtected> inner(guarded, true);
                                 guarded.lock();
                                 guarded.unlock();
                             });
    ASSERT_EQ(nested.wait_for(10s), std::future_status::ready);
    // Every lock was matched by an unlock: another thread gets it.
    EXPECT_EQ(lockElsewhere(guarded).wait_for(10s), std::future_status::ready);
}

TEST(OMProtected, HeldLockExcludesOtherThreadsUntilUnlocked)
{
    OMProtected guarded;
    guarded.lock();
    guarded.lock();
    auto other = lockElsewhere(guarded);
    EXPECT_EQ(other.wait_for(100ms), std::future_status::timeout);
    guarded.unlock();
    EXPECT_EQ(other.wait_for(100ms), std::future_status::timeout);
    guarded.unlock();
    EXPECT_EQ(other.wait_for(10s), std::future_status::ready);
}

TEST(OMProtected, CopyHasAMutexOfItsOwn)
{
    OMProtected original;
    OMProtected copy(original);
    original.lock();
    EXPECT_EQ(lockElsewhere(copy).wait_for(10s), std::future_status::ready);

    // The copy does lock: its own mutex is a real one.
    copy.lock();
    expectExcludesUntilUnlocked(copy);
    original.unlock();
}

TEST(OMProtected, WithoutMutexLockingDoesNothing)
{
    OMProtected never(false);
    OMProtected copyOfNever(never);
    OMProtected deleted;
    deleted.deleteMutex();
    for (OMProtected* guarded : {&never, &copyOfNever, &deleted})
    {
        guarded->lock();
        EXPECT_EQ(lockElsewhere(*guarded).wait_for(10s), std::future_status::ready);
        guarded->unlock();
    }
}

TEST(OMProtected, InitProtectedCreatesTheMutexOnce)
{
    OMProtected guarded(false);
    guarded.initProtected();
    guarded.initProtected();
    guarded.lock();
    expectExcludesUntilUnlocked(guarded);
    EXPECT_EQ(&guarded.getGuard(), &guarded);
}
