#pragma once

#include "IOxfAnimTimerManager.h"
#include "IOxfTimeout.h"
#include "OMHeap.h"

#include <atomic>
#include <cstdint>

class OMOSFactory;
class OMOSMutex;
class OMOSTimer;
class OMThread;

// The runtime's millisecond clock and every pending time-out. A tick timer
// thread advances the clock by the tick period (real time) and sends the due
// time-outs to their reactive objects. The table of pending time-outs grows
// when full, so a time-out is never lost for want of room. Threads: the tick
// thread ticks and delivers; any thread adds. The clock and the heap change
// only under the time-outs lock, and a delivery calls the destination's send
// while holding it (always this lock first, then a queue lock).
class OMTimerManager : public IOxfAnimTimerManager
{
public:
    OMTimerManager(int32_t tickPeriod, int maximumTimeouts, bool realTime);
    ~OMTimerManager() override;
    OMTimerManager(const OMTimerManager&) = delete;
    OMTimerManager& operator=(const OMTimerManager&) = delete;

    void advanceToNextTimeout() override;
    uint32_t getCurrentTime() override;
    bool getGlobalFlag() override { return sGlobalFlag; }
    void setTimeout(IOxfReactive* destination, int32_t delay, IOxfTimeout*& timeout, uint32_t& now) override;
    void clearMarker() override { mMarker = false; }
    void setMarker() override { mMarker = true; }
    // Creates the locks and the tick timer.
    virtual void start();
    virtual void deliverTimeout(IOxfTimeout* timeout);

    // Starts the singleton unless it was started before (then null and nothing changes).
    static OMTimerManager* init(int32_t tickPeriod, int maximumTimeouts, bool realTime);
    // The singleton: null when destroyed, or never created and create is false.
    static OMTimerManager* instance(int32_t tickPeriod, int maximumTimeouts, bool realTime, bool create);
    static OMTimerManager* getInstance();
    static void destroyInstance();

    // Due time = now + delay; answers whether the time-out is pending.
    bool addTimeout(IOxfTimeout* timeout);
    void tick();
    static void tickCallback(void* manager);
    void cleanUp();

    // Busy counting of active threads, for simulated time only.
    void incBusy();
    void decBusy();
    void resetBusy(uint64_t value);
    // Simulated time only: the thread (the main thread when null) uses duration ms of its core.
    void consumeTime(uint32_t duration, int unused, OMThread* thread);

    uint32_t getNextDueTime();
    void setCurrentTime(uint32_t now);
    void setTimeAndDispatch(uint32_t now);
    int32_t getTickPeriod() const { return mTickPeriod; }
    bool isRealTime() const { return mRealTime; }
    bool getMarker() const { return mMarker; }

    // Held around a cancel, so that it never falls in the middle of a delivery.
    void lockTimeouts();
    void unlockTimeouts();

    static void setDestroyOnCleanUp(bool value) { sDestroyOnCleanUp = value; }
    static bool getDestroyOnCleanUp() { return sDestroyOnCleanUp; }
    static void setGlobalFlag(bool value) { sGlobalFlag = value; }
    // A factory of tick timers to use instead of the OS factory's; registered once
    // (a registered null counts), cleared by clearTickTimerFactory.
    static bool setTickTimerFactory(OMOSFactory* factory);
    static OMOSFactory* getTickTimerFactory();
    static void clearTickTimerFactory();

private:
    static void prepareTimeoutPool();
    void setDueTime(IOxfTimeout* timeout);
    void dispatchDueTimeouts();
    void rebaseTimes();
    // Destroys every cancelled entry; answers how many.
    int purgeCancelled();
    void skipToNextDue();
    void destroyCancelledAtTop();

    uint32_t mNow = 0;
    int32_t mTickPeriod;
    bool mRealTime;
    bool mMarker = false;
    OMHeap<IOxfTimeout> mHeap;
    uint64_t mBusy = 0;
    OMOSMutex* mTimeoutsLock = nullptr;
    OMOSMutex* mBusyLock = nullptr;
    OMOSTimer* mTickTimer = nullptr;

    static std::atomic<OMTimerManager*> sInstance;
    static bool sDestroyed;
    static bool sStarted;
    static bool sGlobalFlag;
    static bool sDestroyOnCleanUp;
};
