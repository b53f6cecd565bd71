#include "OMTimerManager.h"

#include "IOxfReactive.h"
#include "OMCore.h"
#include "OMDelay.h"
#include "OMOSEventGenerationParams.h"
#include "OMOSFactory.h"
#include "OMOSMutex.h"
#include "OMOSTimer.h"
#include "OMTimeout.h"

#include <mutex>
#include <new>

std::atomic<OMTimerManager*> OMTimerManager::sInstance{nullptr};
bool OMTimerManager::sDestroyed = false;
bool OMTimerManager::sStarted = false;
bool OMTimerManager::sGlobalFlag = false;
bool OMTimerManager::sDestroyOnCleanUp = true;

namespace
{

std::mutex& singletonMutex()
{
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

// The singleton's storage: built in place on first use, destroyed only by destroyInstance,
// never by the end of the process (the tick thread may still run then).
alignas(OMTimerManager) unsigned char gSingletonStorage[sizeof(OMTimerManager)];

bool gPoolPrepared = false;
bool gTickFactoryRegistered = false;
OMOSFactory* gTickFactory = nullptr;

// Locks a possibly absent mutex for a scope.
class MutexHold
{
public:
    explicit MutexHold(OMOSMutex* mutex) : mMutex(mutex)
    {
        if (mMutex)
        {
            mMutex->lock();
        }
    }
    MutexHold(const MutexHold&) = delete;
    MutexHold& operator=(const MutexHold&) = delete;
    ~MutexHold()
    {
        if (mMutex)
        {
            mMutex->unlock();
        }
    }

private:
    OMOSMutex* mMutex;
};

} // namespace

OMTimerManager::OMTimerManager(int32_t tickPeriod, int maximumTimeouts, bool realTime)
    : mTickPeriod(tickPeriod), mRealTime(realTime), mHeap(maximumTimeouts + 1)
{
    OMTimeout::setPoolIncrement(maximumTimeouts);
}

OMTimerManager::~OMTimerManager()
{
    if (sInstance.load() == this)
    {
        sDestroyed = true;
        sInstance = nullptr;
    }
    cleanUp();
    mTickPeriod = 0;
    mHeap.releaseItems();
}

OMTimerManager* OMTimerManager::init(int32_t tickPeriod, int maximumTimeouts, bool realTime)
{
    {
        std::lock_guard<std::mutex> guard(singletonMutex());
        if (sStarted)
        {
            return nullptr;
        }
        sStarted = true;
    }
    OMTimerManager* manager = instance(tickPeriod, maximumTimeouts, realTime, true);
    if (manager)
    {
        manager->start();
    }
    return manager;
}

OMTimerManager* OMTimerManager::instance(int32_t tickPeriod, int maximumTimeouts, bool realTime, bool create)
{
    std::lock_guard<std::mutex> guard(singletonMutex());
    OMTimerManager* manager = sInstance.load();
    if (sDestroyed || (!manager && !create))
    {
        return nullptr;
    }
    if (!manager)
    {
        manager = new (gSingletonStorage) OMTimerManager(tickPeriod, maximumTimeouts, realTime);
        sInstance = manager;
    }
    if (!gPoolPrepared)
    {
        gPoolPrepared = true;
        prepareTimeoutPool();
    }
    return manager;
}

OMTimerManager* OMTimerManager::getInstance()
{
    return sInstance.load();
}

void OMTimerManager::destroyInstance()
{
    OMTimerManager* manager = sInstance.load();
    if (!manager)
    {
        return;
    }
    if (sDestroyOnCleanUp)
    {
        manager->~OMTimerManager();
    }
    else
    {
        manager->cleanUp();
    }
}

void OMTimerManager::prepareTimeoutPool()
{
    OMTimeout::setPoolGrowthHook(false);
    delete new OMTimeout;
    OMTimeout::setPoolGrowthHook(true);
}

void OMTimerManager::start()
{
    OMOSFactory* os = OMOSFactory::instance();
    mTimeoutsLock = os->createMutex();
    mBusyLock = os->createMutex();
    if (!mRealTime)
    {
        mBusy = 0;
    }
    OMOSFactory* timers = gTickFactoryRegistered && gTickFactory ? gTickFactory : os;
    mTickTimer = mRealTime ? timers->createTickTimer(mTickPeriod, &OMTimerManager::tickCallback, this)
                           : timers->createIdleTimer(&OMTimerManager::tickCallback, this);
}

void OMTimerManager::tickCallback(void* manager)
{
    static_cast<OMTimerManager*>(manager)->tick();
}

void OMTimerManager::tick()
{
    {
        MutexHold hold(mTimeoutsLock);
        if (mRealTime)
        {
            mNow += static_cast<uint32_t>(mTickPeriod);
        }
        else
        {
            uint64_t busy;
            {
                MutexHold busyHold(mBusyLock);
                busy = mBusy;
            }
            if (busy == 0)
            {
                skipToNextDue();
            }
        }
    }
    dispatchDueTimeouts();
}

void OMTimerManager::dispatchDueTimeouts()
{
    MutexHold hold(mTimeoutsLock);
    while (!mHeap.isEmpty())
    {
        IOxfTimeout* timeout = mHeap.top();
        if (mNow < timeout->getDueTime())
        {
            break;
        }
        // Taken off first: a delivery may destroy the time-out at once.
        mHeap.removeTop();
        if (timeout->isCancelled())
        {
            timeout->destroy();
        }
        else
        {
            deliverTimeout(timeout);
        }
    }
    if (static_cast<int32_t>(mNow) < 0)
    {
        rebaseTimes();
    }
}

void OMTimerManager::rebaseTimes()
{
    for (int i = mHeap.firstIndex(); i <= mHeap.getCount(); i = mHeap.nextIndex(i))
    {
        IOxfTimeout* timeout = mHeap.getAt(i);
        timeout->setDueTime(timeout->getDueTime() & 0x7FFFFFFFu);
    }
    mNow &= 0x7FFFFFFFu;
}

void OMTimerManager::deliverTimeout(IOxfTimeout* timeout)
{
    if (timeout->getId() == OMEvent::DELAY_TIMEOUT_EVENT_ID)
    {
        if (auto* delay = static_cast<OMDelay*>(timeout->getDestination()))
        {
            delay->wakeUp();
        }
        timeout->setDestination(nullptr);
        timeout->cancel();
        timeout->destroy();
    }
    else if (IOxfReactive* destination = timeout->getDestination())
    {
        OMOSEventGenerationParams params(this);
        destination->send(timeout, params);
    }
    else if (timeout->isCancelled())
    {
        timeout->destroy();
    }
}

void OMTimerManager::setDueTime(IOxfTimeout* timeout)
{
    timeout->setDueTime(static_cast<uint32_t>(timeout->getDelay()) + mNow);
}

bool OMTimerManager::addTimeout(IOxfTimeout* timeout)
{
    if (!timeout)
    {
        return false;
    }
    MutexHold hold(mTimeoutsLock);
    setDueTime(timeout);
    if (mHeap.getCount() + 1 >= mHeap.getCapacity())
    {
        // Room is made by dropping cancelled entries first; the heap grows for the rest.
        purgeCancelled();
    }
    return mHeap.insert(timeout);
}

int OMTimerManager::purgeCancelled()
{
    OMTimeout pattern;
    pattern.cancel();
    pattern.setDueTime(0);
    int removed = 0;
    while (IOxfTimeout* timeout = mHeap.remove(pattern))
    {
        timeout->destroy();
        ++removed;
    }
    return removed;
}

void OMTimerManager::destroyCancelledAtTop()
{
    while (!mHeap.isEmpty() && mHeap.top()->isCancelled())
    {
        IOxfTimeout* timeout = mHeap.top();
        mHeap.removeTop();
        timeout->destroy();
    }
}

void OMTimerManager::skipToNextDue()
{
    destroyCancelledAtTop();
    if (!mHeap.isEmpty())
    {
        mNow = mHeap.top()->getDueTime();
    }
}

void OMTimerManager::advanceToNextTimeout()
{
    {
        MutexHold hold(mTimeoutsLock);
        skipToNextDue();
    }
    dispatchDueTimeouts();
}

uint32_t OMTimerManager::getCurrentTime()
{
    MutexHold hold(mTimeoutsLock);
    return mNow;
}

uint32_t OMTimerManager::getNextDueTime()
{
    MutexHold hold(mTimeoutsLock);
    destroyCancelledAtTop();
    return mHeap.isEmpty() ? mNow : mHeap.top()->getDueTime();
}

void OMTimerManager::setCurrentTime(uint32_t now)
{
    MutexHold hold(mTimeoutsLock);
    mNow = now & 0x7FFFFFFFu;
}

void OMTimerManager::setTimeAndDispatch(uint32_t now)
{
    {
        MutexHold hold(mTimeoutsLock);
        mNow = now;
    }
    dispatchDueTimeouts();
}

void OMTimerManager::setTimeout(IOxfReactive* destination, int32_t delay, IOxfTimeout*& timeout,
                                uint32_t& now)
{
    OMTimeout* created = new OMTimeout(destination, delay);
    if (created && !addTimeout(created))
    {
        // Refused: nobody else knows it, so it goes without telling the destination.
        created->setDestination(nullptr);
        delete created;
        created = nullptr;
    }
    timeout = created;
    now = getCurrentTime();
}

void OMTimerManager::lockTimeouts()
{
    if (mTimeoutsLock)
    {
        mTimeoutsLock->lock();
    }
}

void OMTimerManager::unlockTimeouts()
{
    if (mTimeoutsLock)
    {
        mTimeoutsLock->unlock();
    }
}

void OMTimerManager::incBusy()
{
    if (mRealTime)
    {
        return;
    }
    MutexHold hold(mBusyLock);
    ++mBusy;
}

void OMTimerManager::decBusy()
{
    if (mRealTime)
    {
        return;
    }
    MutexHold hold(mBusyLock);
    if (mBusy > 0)
    {
        --mBusy;
    }
}

void OMTimerManager::resetBusy(uint64_t value)
{
    MutexHold hold(mBusyLock);
    mBusy = value;
}

void OMTimerManager::consumeTime(uint32_t duration, int unused, OMThread* thread)
{
    if (mRealTime)
    {
        return;
    }
    OMCore::consumeTime(duration, thread);
}

void OMTimerManager::cleanUp()
{
    {
        std::lock_guard<std::mutex> guard(singletonMutex());
        if (sInstance.load() == this || sDestroyed)
        {
            sStarted = false;
        }
    }
    // The tick thread is stopped and joined before the lock is taken: it may be waiting for it.
    OMOSTimer* timer = mTickTimer;
    mTickTimer = nullptr;
    delete timer;

    OMOSMutex* timeoutsLock = mTimeoutsLock;
    if (timeoutsLock)
    {
        timeoutsLock->lock();
    }
    mTimeoutsLock = nullptr;
    if (timeoutsLock)
    {
        timeoutsLock->unlock();
        delete timeoutsLock;
    }
    delete mBusyLock;
    mBusyLock = nullptr;
    while (!mHeap.isEmpty())
    {
        IOxfTimeout* timeout = mHeap.top();
        mHeap.removeTop();
        delete timeout;
    }
    mNow = 0;
    sGlobalFlag = false;
}

bool OMTimerManager::setTickTimerFactory(OMOSFactory* factory)
{
    std::lock_guard<std::mutex> guard(singletonMutex());
    if (gTickFactoryRegistered)
    {
        return false;
    }
    gTickFactoryRegistered = true;
    gTickFactory = factory;
    return true;
}

OMOSFactory* OMTimerManager::getTickTimerFactory()
{
    std::lock_guard<std::mutex> guard(singletonMutex());
    return gTickFactory;
}

void OMTimerManager::clearTickTimerFactory()
{
    std::lock_guard<std::mutex> guard(singletonMutex());
    gTickFactoryRegistered = false;
    gTickFactory = nullptr;
}
