/*
 * Lets three threads end themselves and checks that the handle closer passes each of their handles
 * to its close function on a thread other than the test's. A thread deletes its own thread object
 * and then hands its handle to the end function; the close function notes the result in a shared
 * record, on which the test waits.
 */
#include "OMHandleCloser.h"
#include "NTOSFactory.h"
#include "NTThread.h"
#include "OMOSThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace
{

// Written on the closer's thread and read by the test, so both sides hold the mutex while they use
// it.
struct Closed
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<void*> handles;
    std::vector<bool> endedBeforeClose;
    long closerThread = 0;
};

Closed& closed()
{
    static Closed record;
    return record;
}

// Waits for the thread's end and closes the handle, as the runtime's close function does.
void recordingClose(void* handle)
{
    // Waits before taking the lock, so a slow thread end does not keep the test locked out of the
    // record.
    const bool ended = OMOSFactory::instance()->waitForThreadEnd(handle, 10000);
    Closed& record = closed();
    std::lock_guard<std::mutex> lock(record.mutex);
    record.handles.push_back(handle);
    record.endedBeforeClose.push_back(ended);
    record.closerThread = OMOSFactory::instance()->getCurrentThreadId();
    record.changed.notify_all();
}

// Ends through the thread's own end function, as an active thread's entry does.
void endThroughEndFunction(void* param)
{
    auto* thread = *static_cast<OMOSThread**>(param);
    OMOSThreadEndFunction end = nullptr;
    void* handle = nullptr;
    // The function and the handle must be fetched before the delete, because end(handle) runs when
    // the object that supplied them is gone.
    thread->getEndFunction(true, end, handle);
    thread->setEndInDestructor(false);
    delete thread;
    end(handle);
}

} // namespace

TEST(OMHandleCloser, EndedThreadsHaveTheirHandlesClosedOnTheCloserThread)
{
    // The instance is shared by the whole process; one started earlier would not call
    // recordingClose, and the record would stay empty.
    if (OMHandleCloser::instanceIfStarted())
    {
        GTEST_SKIP() << "a handle closer with another close function runs in this process";
    }
    OMHandleCloser* closer = OMHandleCloser::startCloser(&recordingClose);
    ASSERT_NE(closer, nullptr);
    closer->startStatechart();
    ASSERT_EQ(OMHandleCloser::instanceIfStarted(), closer);

    OMOSThread* threads[3] = {};
    std::vector<void*> handles;
    for (OMOSThread*& thread : threads)
    {
        thread = OMOSFactory::instance()->createThread(&endThroughEndFunction, &thread, nullptr, 0);
        void* handle = nullptr;
        // Read before any thread starts: once running, a thread deletes the object behind this
        // pointer.
        thread->getHandle(handle);
        handles.push_back(handle);
    }
    for (OMOSThread* thread : threads)
    {
        thread->start();
    }

    Closed& record = closed();
    std::unique_lock<std::mutex> lock(record.mutex);
    ASSERT_TRUE(
        record.changed.wait_for(lock, std::chrono::seconds(10), [&] { return record.handles.size() >= 3; }));
    for (void* handle : handles)
    {
        EXPECT_NE(std::find(record.handles.begin(), record.handles.end(), handle), record.handles.end());
    }
    EXPECT_EQ(record.endedBeforeClose, std::vector<bool>(3, true));
    EXPECT_NE(record.closerThread, OMOSFactory::instance()->getCurrentThreadId());
}
