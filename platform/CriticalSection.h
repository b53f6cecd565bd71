#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace oskernel
{

// A recursive lock: the owning thread may enter again and must leave as often.
// A leave by a thread that does not own it is ignored. While a thread holds any
// critical section, a termination request waits until it has left them all.
class CriticalSection
{
public:
    CriticalSection() = default;
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    void enter();
    bool tryEnter();
    void leave();

    // Number of critical sections the calling thread holds (counting re-entries).
    static int heldByCurrentThread();

private:
    std::mutex mMutex;
    std::condition_variable mFree;
    std::thread::id mOwner;
    int mDepth = 0;
};

} // namespace oskernel
