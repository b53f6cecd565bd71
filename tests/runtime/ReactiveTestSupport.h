#pragma once

#include "OMEvent.h"
#include "OMOSFactory.h"
#include "OMReactive.h"
#include "OMThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

// Shared pieces of the reactive runtime's tests: bounded waits, an event that
// counts its destructions, and small statecharts that record what they see.
namespace reactivetest
{

constexpr auto generousLimit = std::chrono::seconds(10);

// Something other threads report to; the test waits on it with a bound.
class Monitor
{
public:
    template <class F> void update(F change)
    {
        // Notified under the lock: the waiter may destroy the monitor as soon as it can take it.
        std::lock_guard<std::mutex> lock(mutex);
        change();
        changed.notify_all();
    }
    template <class P> bool waitFor(P condition)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, generousLimit, condition);
    }
    std::mutex mutex;

private:
    std::condition_variable changed;
};

inline long currentThreadId()
{
    return OMOSFactory::instance()->getCurrentThreadId();
}

// An application event that counts how many of its kind have been destroyed.
class CountedEvent : public OMEvent
{
public:
    static constexpr short classId = 101;
    explicit CountedEvent(int value = 0, short id = classId) : OMEvent(id, nullptr), value(value) {}
    ~CountedEvent() override { ++destroyed; }
    int value;
    static std::atomic<int> destroyed;
};
inline std::atomic<int> CountedEvent::destroyed{0};

// A passive statechart that records the ids of the events it processes and on
// which thread, and counts its own destruction.
class Recorder : public OMReactive
{
public:
    explicit Recorder(IOxfActive* thread) : OMReactive(thread) {}
    ~Recorder() override
    {
        monitor().update([] { ++deleted; });
    }

    int dispatchToStatechart() override
    {
        IOxfEvent* const ev = getCurrentEvent();
        const short id = ev->getId();
        monitor().update(
            [&]
            {
                seen.push_back(id);
                threads.push_back(currentThreadId());
            });
        if (onEvent)
        {
            onEvent(ev);
        }
        return 1;
    }
    int handleEvent(IOxfEvent* ev) override
    {
        // The log belongs to the test, since the base may delete this object.
        if (handledLog != nullptr)
        {
            const short id = ev->getId();
            monitor().update([&] { handledLog->push_back(id); });
        }
        return OMReactive::handleEvent(ev);
    }

    static Monitor& monitor()
    {
        static Monitor m;
        return m;
    }
    std::vector<short> seen;
    std::vector<long> threads;
    std::vector<short>* handledLog = nullptr;
    std::function<void(IOxfEvent*)> onEvent;
    static std::atomic<int> deleted;
};
inline std::atomic<int> Recorder::deleted{0};

} // namespace reactivetest
