#pragma once

#include "OMEvent.h"
#include "OMSelfLinkedMemoryAllocator.h"

#include <atomic>
#include <cstdint>

// A time-out: made by scheduling, kept by the timer manager until due, then
// sent to its reactive object. A cancelled time-out stays where it is (timer
// heap or event queue) and is destroyed there instead of being delivered.
// Memory comes from the time-out pool.
class OMTimeout : public OMEvent
{
public:
    using Pool = OMSelfLinkedMemoryAllocator<OMTimeout, 0>;

    OMTimeout();
    // The state argument is accepted and ignored.
    OMTimeout(IOxfReactive* destination, int32_t delay, const char* state = nullptr);
    // Copies everything but the pool's link word.
    OMTimeout(const OMTimeout& other);
    OMTimeout& operator=(const OMTimeout&) = delete;
    // Tells a destination that is still set, so an owner holding a pointer can forget it.
    ~OMTimeout() override;

    // Clears the destination and marks the time-out cancelled. Done under the timer
    // manager's lock, so that it falls either before the tick looks at the time-out
    // (which is then destroyed unsent) or after its delivery (the dispatch drops it).
    void cancel() override;
    bool isCancelled() const override { return mCancelled; }
    int32_t getDelay() const override { return mDelay; }
    void setDelay(int32_t delay) override { mDelay = delay; }
    uint32_t getDueTime() const override { return mDueTime; }
    void setDueTime(uint32_t dueTime) override { mDueTime = dueTime; }

    int32_t getSpare() const { return mSpare; }
    void setSpare(int32_t spare) { mSpare = spare; }
    // Makes this the time-out of a blocking delay.
    void markAsDelay() { setId(DELAY_TIMEOUT_EVENT_ID); }
    void computeDueTime(uint32_t now) { mDueTime = now + static_cast<uint32_t>(mDelay); }
    bool isEarlierThan(const OMTimeout& other) const { return mDueTime < other.mDueTime; }
    bool isLaterThan(const OMTimeout& other) const { return mDueTime > other.mDueTime; }

    // Null when the pool is empty and cannot grow (before the timer manager exists).
    static void* operator new(size_t size) noexcept;
    static void operator delete(void* memory);
    static Pool& getPool();
    static void setPoolIncrement(int increment);
    static void setPoolGrowthHook(bool enabled);
    static void setPoolCallback(OMPoolBlockCallback callback);
    static int countFreeInPool();
    static void poolGrowthHook();

private:
    std::atomic<bool> mCancelled{false};
    int32_t mDelay = 0;
    uint32_t mDueTime = 0;
    int32_t mSpare = 0;
    uintptr_t mLink = 0;
};
