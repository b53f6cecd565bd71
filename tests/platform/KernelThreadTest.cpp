/*
 * Drives the thread calls of KernelThread through handles: create, suspend, resume, terminate,
 * exit, duplicate, and the priority and affinity settings. A test thread records its progress in
 * atomics and parks on events, so the test decides when it may go on, then waits on the thread's
 * handle to learn that it has ended. Short waits that must time out show that a thread is held;
 * long ones must succeed. Thread bodies capture locals by reference, so a test has to see its
 * thread end before those locals go out of scope.
 */
#include "KernelThread.h"
#include "CriticalSection.h"
#include "KernelEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace oskernel;

namespace
{

// Upper bound for waits that should succeed. They return as soon as the object is signaled, so a
// large value slows only a failing run.
constexpr uint32_t kGenerous = 10000;

// Must outlive the thread that uses it: the destructor closes the events the thread may be waiting
// on.
struct Probe
{
    // Last step the thread got past; atomic because the thread writes it while the test reads it.
    std::atomic<int> reached{0};
    // Both events start unsignaled, so a wait on either blocks until somebody calls setEvent.
    Handle gate = createEvent(false, false);
    Handle second = createEvent(false, false);
    ~Probe()
    {
        closeHandle(gate);
        closeHandle(second);
    }
};

} // namespace

TEST(KernelThread, CreatedSuspendedRunsOnlyAfterResume)
{
    std::atomic<bool> ran{false};
    uint32_t id = 0;
    Handle thread = createThread(
        0,
        [&ran]
        {
            ran = true;
            return uint32_t(5);
        },
        true, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, 0u);
    // The timeout proves two things at once: the thread has not ended, and ran is still false
    // after it had 100 ms to start.
    EXPECT_EQ(waitForSingleObject(thread, 100), WAIT_TIMED_OUT);
    EXPECT_FALSE(ran);
    uint32_t code = 0;
    ASSERT_TRUE(getExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE_CODE);

    // The answer is the suspend count before the call: 1 from the suspended creation, which drops
    // to 0 and lets the thread run.
    EXPECT_EQ(resumeThread(thread), 1u);
    EXPECT_EQ(waitForSingleObject(thread, kGenerous), WAIT_SIGNALED);
    EXPECT_TRUE(ran);
    ASSERT_TRUE(getExitCodeThread(thread, &code));
    EXPECT_EQ(code, 5u);
    EXPECT_TRUE(closeHandle(thread));
}

TEST(KernelThread, TerminateEndsAThreadAtItsWait)
{
    Probe probe;
    Handle thread = createThread(
        0,
        [&probe]
        {
            probe.reached = 1;
            waitForSingleObject(probe.gate, WAIT_INFINITE);
            probe.reached = 2;
            return uint32_t(0);
        },
        false, nullptr);
    // Until the thread is known to be in its wait, termination may also find it before it.
    EXPECT_TRUE(terminateThread(thread, 9));
    EXPECT_EQ(waitForSingleObject(thread, kGenerous), WAIT_SIGNALED);
    // Both 0 and 1 are accepted, since termination may arrive before the first store. Only 2 would
    // mean that the thread got past its wait.
    EXPECT_NE(probe.reached, 2);
    uint32_t code = 0;
    EXPECT_TRUE(getExitCodeThread(thread, &code));
    // The code given to terminateThread wins; the body's own return of 0 is never reached.
    EXPECT_EQ(code, 9u);
    closeHandle(thread);
}

TEST(KernelThread, TerminateOfANeverStartedThreadEndsItWithoutRunning)
{
    std::atomic<bool> ran{false};
    Handle thread = createThread(
        0,
        [&ran]
        {
            ran = true;
            return uint32_t(0);
        },
        true, nullptr);
    EXPECT_TRUE(terminateThread(thread, 0));
    // A thread that never ran still has to signal its handle, or anyone waiting for its end would
    // hang.
    EXPECT_EQ(waitForSingleObject(thread, kGenerous), WAIT_SIGNALED);
    EXPECT_FALSE(ran);
    closeHandle(thread);
}

// Termination is requested while the thread is parked inside the section. It takes effect only at
// the first wait after leave, so the section is never left locked by a dead thread.
TEST(KernelThread, TerminationWaitsUntilTheThreadHoldsNoCriticalSection)
{
    Probe probe;
    CriticalSection section;
    Handle thread = createThread(
        0,
        [&]
        {
            section.enter();
            probe.reached = 1;
            // Signaled after enter, so once the test wakes the section is certainly held.
            setEvent(probe.second);
            waitForSingleObject(probe.gate, WAIT_INFINITE);
            probe.reached = 2;
            section.leave();
            // The pending termination ends the thread here: reached stays at 2 and the store of 3
            // is not executed.
            sleepMs(WAIT_INFINITE);
            probe.reached = 3;
            return uint32_t(0);
        },
        false, nullptr);
    ASSERT_EQ(waitForSingleObject(probe.second, kGenerous), WAIT_SIGNALED);
    terminateThread(thread, 0);
    // The thread is in a wait at this point, yet it must not end, because it still holds the
    // section.
    EXPECT_EQ(waitForSingleObject(thread, 100), WAIT_TIMED_OUT);
    setEvent(probe.gate);
    EXPECT_EQ(waitForSingleObject(thread, kGenerous), WAIT_SIGNALED);
    EXPECT_EQ(probe.reached, 2);
    // It left the section on its way out.
    EXPECT_TRUE(section.tryEnter());
    section.leave();
    closeHandle(thread);
}

TEST(KernelThread, SuspensionHoldsTheThreadAtItsNextWait)
{
    Probe probe;
    Handle thread = createThread(
        0,
        [&probe]
        {
            setEvent(probe.second);
            waitForSingleObject(probe.gate, WAIT_INFINITE);
            probe.reached = 1;
            return uint32_t(0);
        },
        false, nullptr);
    ASSERT_EQ(waitForSingleObject(probe.second, kGenerous), WAIT_SIGNALED);
    // Answers the previous suspend count, 0 for a running thread; the resume below then answers 1.
    EXPECT_EQ(suspendThread(thread), 0u);
    setEvent(probe.gate);
    // The gate is already open, so only the suspension can keep the thread from finishing.
    EXPECT_EQ(waitForSingleObject(thread, 100), WAIT_TIMED_OUT);
    EXPECT_EQ(probe.reached, 0);
    EXPECT_EQ(resumeThread(thread), 1u);
    EXPECT_EQ(waitForSingleObject(thread, kGenerous), WAIT_SIGNALED);
    EXPECT_EQ(probe.reached, 1);
    closeHandle(thread);
}

TEST(KernelThread, ExitThreadLeavesFromAnyDepthWithItsCode)
{
    std::atomic<bool> after{false};
    Handle thread = createThread(
        0,
        [&after]
        {
            // Called from a nested lambda to show that exitThread does not return to its caller:
            // the outer body stops too, and 7 replaces its return value of 0.
            [] { exitThread(7); }();
            after = true;
            return uint32_t(0);
        },
        false, nullptr);
    EXPECT_EQ(waitForSingleObject(thread, kGenerous), WAIT_SIGNALED);
    uint32_t code = 0;
    EXPECT_TRUE(getExitCodeThread(thread, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_FALSE(after);
    closeHandle(thread);
}

// The thread comes from std::thread, not createThread. Duplicating the pseudo handle inside it
// yields a real handle that other threads can use after it has ended.
TEST(KernelThread, DuplicatedPseudoHandleOfAForeignThreadSignalsItsEnd)
{
    Handle first = nullptr;
    Handle second = nullptr;
    uint32_t id = 0;
    std::thread foreign(
        [&]
        {
            duplicateHandle(currentThreadPseudoHandle(), &first);
            duplicateHandle(first, &second);
            id = currentThreadId();
        });
    foreign.join();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(id, currentThreadId());
    // Closing one duplicate must leave the other usable, so the wait below goes through second.
    EXPECT_TRUE(closeHandle(first));
    EXPECT_EQ(waitForSingleObject(second, kGenerous), WAIT_SIGNALED);
    EXPECT_FALSE(terminateThread(second, 0));
    EXPECT_TRUE(closeHandle(second));
}

TEST(KernelThread, AffinityAnswersThePreviousMask)
{
    Probe probe;
    Handle thread = createThread(
        0,
        [&probe]
        {
            waitForSingleObject(probe.gate, WAIT_INFINITE);
            return uint32_t(0);
        },
        false, nullptr);
    const uintptr_t previous = setThreadAffinityMask(thread, 1);
    EXPECT_NE(previous, 0u);
    // Answers 1, the mask set two lines up, while putting the first mask back. A mask of 0 is
    // refused, and 0 is also the failure answer.
    EXPECT_EQ(setThreadAffinityMask(thread, previous), 1u);
    EXPECT_EQ(setThreadAffinityMask(thread, 0), 0u);
    EXPECT_TRUE(setThreadPriority(thread, THREAD_PRIORITY_IDLE_VALUE));
    EXPECT_EQ(getThreadPriority(thread), THREAD_PRIORITY_IDLE_VALUE);
    setEvent(probe.gate);
    EXPECT_EQ(waitForSingleObject(thread, kGenerous), WAIT_SIGNALED);
    closeHandle(thread);
}

TEST(KernelThread, InvalidHandlesFailQuietly)
{
    Handle bogus = reinterpret_cast<Handle>(uintptr_t(0x7FFF0));
    Handle event = createEvent(false, false);
    uint32_t code = 0;
    // Three kinds of wrong handle: null, a value that was never handed out, and a valid handle of
    // another object type.
    for (Handle handle : {Handle(nullptr), bogus, event})
    {
        // Failure is 0xFFFFFFFF because 0 and 1 are ordinary previous counts.
        EXPECT_EQ(resumeThread(handle), 0xFFFFFFFFu);
        EXPECT_EQ(suspendThread(handle), 0xFFFFFFFFu);
        EXPECT_FALSE(terminateThread(handle, 0));
        EXPECT_FALSE(getExitCodeThread(handle, &code));
        EXPECT_FALSE(setThreadPriority(handle, 0));
        EXPECT_EQ(setThreadAffinityMask(handle, 1), 0u);
    }
    EXPECT_EQ(waitForSingleObject(bogus, 0), WAIT_FAILED_RESULT);
    EXPECT_FALSE(closeHandle(bogus));
    EXPECT_TRUE(closeHandle(event));
    // The first close made the handle invalid, so a second close and a later setEvent must both
    // fail.
    EXPECT_FALSE(closeHandle(event));
    EXPECT_FALSE(setEvent(event));
}
