#pragma once

#include "IOxfReactive.h"

class OMOSEventFlag;

// A blocking delay of the calling thread, measured by the timer manager: the
// delay's time-out is addressed to this object and wakes it when due. Without a
// timer manager, or when it refuses the time-out, the thread sleeps the delay
// instead of waiting for a wake-up that would never come.
class OMDelay : public IOxfReactive
{
public:
    // Returns once the delay has passed.
    explicit OMDelay(long milliseconds);
    ~OMDelay() override;
    OMDelay(const OMDelay&) = delete;
    OMDelay& operator=(const OMDelay&) = delete;

    // Called by the timer manager when the delay's time-out is due.
    void wakeUp();

    // Never a receiver of ordinary events: sends are refused and the event destroyed.
    bool send(IOxfEvent* ev, const IOxfEventGenerationParams& params) override;
    bool send(IOxfEvent* ev) override;
    bool timeoutDeleted(IOxfTimeout* timeout) override { return false; }
    void terminate() override {}
    void setTerminated() override {}
    int handleEvent(IOxfEvent* ev) override { return eventNotConsumedStatus; }
    void decNullConfig() override {}
    void incNullConfig() override {}
    bool startStatechart() override { return false; }
    void eventNotConsumed(IOxfEvent* ev, int reason) override {}
    void handleTimeout(IOxfTimeout* timeout) override {}
    IOxfTimeout* scheduleTimeout(long delay, const char* state) override { return nullptr; }
    IOxfActive* getThread() const override { return nullptr; }
    void assignThread(IOxfActive* thread) override {}
    IOxfEvent* getCurrentEvent() const override { return nullptr; }

private:
    OMOSEventFlag* mFlag;
};
