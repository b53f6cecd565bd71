#include "OMTimeout.h"

#include "IOxfReactive.h"
#include "OMTimerManager.h"

OMTimeout::OMTimeout() : OMEvent(TIMEOUT_EVENT_ID, nullptr) {}

OMTimeout::OMTimeout(IOxfReactive* destination, int32_t delay, const char* state)
    : OMEvent(TIMEOUT_EVENT_ID, destination), mDelay(delay)
{
}

OMTimeout::OMTimeout(const OMTimeout& other)
    : OMEvent(other), mCancelled(other.mCancelled.load()), mDelay(other.mDelay), mDueTime(other.mDueTime),
      mSpare(other.mSpare)
{
}

OMTimeout::~OMTimeout()
{
    if (IOxfReactive* destination = getDestination())
    {
        destination->timeoutDeleted(this);
    }
    mSpare = 0;
    mLink = 0;
}

void OMTimeout::cancel()
{
    OMTimerManager* manager = OMTimerManager::getInstance();
    if (manager)
    {
        manager->lockTimeouts();
    }
    setDestination(nullptr);
    mCancelled = true;
    if (manager)
    {
        manager->unlockTimeouts();
    }
}

void* OMTimeout::operator new(size_t size) noexcept
{
    return getPool().getMemory(size);
}

void OMTimeout::operator delete(void* memory)
{
    getPool().returnMemory(memory, 0);
}

OMTimeout::Pool& OMTimeout::getPool()
{
    // Never destroyed: time-outs may still be released while statics are torn down.
    static Pool* pool = new Pool(0, true);
    return *pool;
}

void OMTimeout::setPoolIncrement(int increment)
{
    getPool().setIncrement(increment);
}

void OMTimeout::setPoolGrowthHook(bool enabled)
{
    getPool().setGrowthHookEnabled(enabled);
}

void OMTimeout::setPoolCallback(OMPoolBlockCallback callback)
{
    getPool().setCallback(callback);
}

int OMTimeout::countFreeInPool()
{
    return getPool().countFree();
}

void OMTimeout::poolGrowthHook() {}
