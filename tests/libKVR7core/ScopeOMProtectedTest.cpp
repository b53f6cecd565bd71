#include "ScopeOMProtected.h"
#include "CriticalSection.h"
#include "OMProtected.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
int held()
{
    return oskernel::CriticalSection::heldByCurrentThread();
}

// True when another thread can take and release the lock within a generous limit.
bool freeForAnotherThread(OMProtected& lock)
{
    std::mutex m;
    std::condition_variable cv;
    bool taken = false;
    std::thread other(
        [&]
        {
            lock.lock();
            lock.unlock();
            std::lock_guard<std::mutex> g(m);
            taken = true;
            cv.notify_all();
        });
    std::unique_lock<std::mutex> u(m);
    bool ok = cv.wait_for(u, std::chrono::seconds(10), [&] { return taken; });
    u.unlock();
    if (ok)
        other.join();
    else
        other.detach();
    return ok;
}
} // namespace

TEST(ScopeOMProtected, HoldsForTheScope)
{
    OMProtected lock;
    int before = held();
    {
        ScopeOMProtected guard(&lock);
        EXPECT_EQ(held(), before);
        guard.lock();
        EXPECT_EQ(held(), before + 1);
        guard.lock();
        EXPECT_EQ(held(), before + 1);
    }
    EXPECT_EQ(held(), before);
    EXPECT_TRUE(freeForAnotherThread(lock));
}

TEST(ScopeOMProtected, EarlyUnlockAndUnusedGuardReleaseNothingMore)
{
    OMProtected lock;
    lock.lock();
    int outer = held();
    {
        ScopeOMProtected guard(&lock);
        guard.lock();
        guard.unlock();
        EXPECT_EQ(held(), outer);
        guard.unlock();
    }
    EXPECT_EQ(held(), outer);
    {
        ScopeOMProtected unused(&lock);
    }
    EXPECT_EQ(held(), outer);
    lock.unlock();
    EXPECT_TRUE(freeForAnotherThread(lock));
}

TEST(ScopeOMProtected, NullLockDoesNothing)
{
    int before = held();
    {
        ScopeOMProtected guard(nullptr);
        guard.lock();
        guard.unlock();
        guard.lock();
    }
    EXPECT_EQ(held(), before);
}
