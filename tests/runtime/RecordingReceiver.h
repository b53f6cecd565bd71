#pragma once

#include "IOxfEvent.h"
#include "IOxfReactive.h"
#include "IOxfTimeout.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// A reactive object that only records what it is sent (from any thread) and
// the time-out-deleted notices. Its send can be held until released, to catch a
// delivery in progress.
class RecordingReceiver : public IOxfReactive
{
public:
    bool send(IOxfEvent* ev, const IOxfEventGenerationParams&) override { return send(ev); }
    bool send(IOxfEvent* ev) override
    {
        std::unique_lock<std::mutex> lock(mutex);
        ev->setDestination(this);
        inSend = true;
        changed.notify_all();
        changed.wait(lock, [this] { return !holdSend; });
        received.push_back(ev);
        inSend = false;
        changed.notify_all();
        return true;
    }
    bool timeoutDeleted(IOxfTimeout*) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++deletedNotices;
        return false;
    }
    void terminate() override {}
    void setTerminated() override {}
    int handleEvent(IOxfEvent*) override { return 0; }
    void decNullConfig() override {}
    void incNullConfig() override {}
    bool startStatechart() override { return true; }
    void eventNotConsumed(IOxfEvent*, int) override {}
    void handleTimeout(IOxfTimeout*) override {}
    IOxfTimeout* scheduleTimeout(long, const char*) override { return nullptr; }
    IOxfActive* getThread() const override { return nullptr; }
    void assignThread(IOxfActive*) override {}
    IOxfEvent* getCurrentEvent() const override { return nullptr; }

    bool waitForCount(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return received.size() >= count; });
    }
    bool waitInSend()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return inSend; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        holdSend = false;
        changed.notify_all();
    }
    // What the receiving thread's dispatch does with each event in the end.
    void destroyReceived()
    {
        std::vector<IOxfEvent*> events;
        {
            std::lock_guard<std::mutex> lock(mutex);
            events.swap(received);
        }
        for (IOxfEvent* ev : events)
        {
            ev->destroy();
        }
    }
    ~RecordingReceiver() override { destroyReceived(); }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<IOxfEvent*> received;
    int deletedNotices = 0;
    bool holdSend = false;
    bool inSend = false;
};
