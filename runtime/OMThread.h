#pragma once

#include "IOxfActive.h"
#include "OMEndThreadEvent.h"
#include "OMEventQueue.h"
#include "OMProtected.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

class IOxfReactive;
class OMCore;
class OMOSThread;

// An OS thread with its event queue and the loop that dispatches the queued
// events, one at a time, to their reactive objects. An active class derives
// from it (and from OMReactive); passive reactive objects attached to the same
// thread share its queue. Any thread may queue; only this one dispatches.
// The thread ends through endDispatching (OMReactive::terminate): the loop sees
// the request at its next event and, with deleteOnEnd, deletes the whole
// object on its own thread. An OS thread is never killed from outside.
class OMThread : public IOxfActive
{
public:
    explicit OMThread(const char* name = nullptr, int priority = 0, long stackSize = 0, long queueSize = 100,
                      bool dynamicQueue = true);
    OMThread(const OMThread&) = delete;
    OMThread& operator=(const OMThread&) = delete;
    // Deleting a running thread from another thread first waits for its loop
    // to end; the statechart of an active class must be ended before that
    // (terminate), since the derived parts are already gone by then.
    ~OMThread() override;

    void endDispatching() override;
    bool queueEvent(IOxfEvent* ev, const IOxfEventGenerationParams& params) override;
    void start(bool fork = false) override;
    int dispatch(IOxfEvent* ev) override;
    virtual bool getDeleteOnEnd() const { return deleteOnEnd; }
    virtual void cancelEvent(IOxfEvent* ev);
    virtual void cancelEvents(const IOxfReactive* receiver);
    virtual void doCancelEvent(IOxfEvent* ev);
    virtual void doCancelEvents(const IOxfReactive* receiver);
    // Deletes the object when deleteOnEnd is set, else cleans it up. Called from
    // another thread while the loop runs, it asks the loop to end and leaves the
    // deletion to the thread itself.
    virtual void destroyThread();
    virtual int execute();
    virtual int processQueuedEvents();
    virtual OMProtected& getGuard() { return guard; }
    virtual void startThread(bool fork) { start(fork); }
    virtual void cleanUpThread();

    void setDeleteOnEnd(bool value) { deleteOnEnd = value; }
    void setGuardedDispatch(bool value) { guardedDispatch = value; }
    bool getGuardedDispatch() const { return guardedDispatch; }
    bool isAcceptingEvents() const { return acceptingEvents; }
    OMEventQueue& getEventQueue() { return queue; }
    OMOSThread* getOSThread() const { return osThread; }
    void setOSThread(OMOSThread* thread);
    long getOSThreadId() const;
    void* getOSHandle() const;
    void setEndOSThreadInDestructor(bool value);
    void setPriority(int priority);
    void resumeOSThread();
    void suspendOSThread();
    void lockGuard() { guard.lock(); }
    void unlockGuard() { guard.unlock(); }
    void setCore(unsigned int coreNumber);
    OMCore* getCore() const { return core; }

    // Makes an ended thread object usable again with a new OS thread and queue.
    void reinitThread(const char* name, long stackSize, long queueSize, bool dynamicQueue);
    // Wraps the calling OS thread again (the main thread after an end).
    void reinitWrapper();

    // Ends every thread that may be ended but the given one and the main
    // thread; answers the calling thread's object when it was among them.
    static OMThread* endOtherThreads(OMThread* except);
    // Destroys every registered thread; answers the calling thread's object,
    // which the caller deletes last.
    static OMThread* endAllThreads();
    static bool isEndOfProcess();
    static void setEndOfProcess(bool value);

    // Entry of every OS thread the runtime creates.
    static void threadEntry(void* me);

protected:
    struct WrapCurrentThread
    {
    };
    // Wraps the calling OS thread (the main thread).
    explicit OMThread(WrapCurrentThread);

    bool isCallerOwnThread() const;
    // Whether destroyThread on the thread's own OS thread deletes the object.
    virtual bool destroyDeletesObject() const { return deleteOnEnd; }
    // The OS thread is now one the runtime created, no longer a wrapper.
    void markCreated() { isWrapper = false; }

private:
    void initThread(bool wrap, const char* name, long stackSize, long queueSize, bool dynamicQueue);
    void resetFlags();
    // One batch of queued events; answers whether the loop goes on.
    bool runBatch(bool& sawOrdinaryEvent);
    // The batch between the busy and idle reports to the timer manager.
    bool runBusyStep(bool& sawOrdinaryEvent);
    // Makes the loop end and waits until the thread's entry no longer uses this object.
    void waitForLoopFromOutside();
    void markEntryDone();

    // Who ends the OS thread: the thread itself after its loop, or another
    // thread that waits for it in cleanUpThread.
    enum EndClaim
    {
        noEndClaim = 0,
        endedByOwnThread = 1,
        endedByOtherThread = 2
    };

    bool deleteOnEnd = true;
    bool guardedDispatch = false;
    bool running = true;
    std::atomic<bool> acceptingEvents{true};
    OMEndThreadEvent endEvent;
    std::atomic<bool> endRequested{false};
    OMProtected guard;
    OMEventQueue queue;
    OMOSThread* osThread = nullptr;
    OMCore* core = nullptr;
    bool isWrapper = false;
    std::atomic<bool> started{false};
    std::atomic<int> endClaim{noEndClaim};
    // Kept apart from osThread, which the thread itself may delete at its end.
    std::atomic<long> osThreadId{0};
    std::mutex entryMutex;
    std::condition_variable entryEnded;
    bool entryDone = false;
};
