#pragma once

#include "IOxfEventSender.h"

class IOxfActive;
class IOxfTimeout;

// The statechart side of a reactive object, as seen by its thread, by the
// timer manager and by time-outs.
class IOxfReactive : public IOxfEventSender
{
public:
    // Answers of handleEvent.
    enum TakeEventStatus
    {
        eventNotConsumedStatus = 0,
        eventConsumedStatus = 1,
        instanceUnderDestructionStatus = 2,
        instanceReachTerminateStatus = 3
    };

    ~IOxfReactive() override = default;

    // A time-out addressed to this object is being destroyed.
    virtual bool timeoutDeleted(IOxfTimeout* timeout) = 0;
    virtual void terminate() = 0;
    virtual void setTerminated() = 0;
    virtual int handleEvent(IOxfEvent* ev) = 0;
    virtual void decNullConfig() = 0;
    virtual void incNullConfig() = 0;
    virtual bool startStatechart() = 0;
    virtual void eventNotConsumed(IOxfEvent* ev, int reason) = 0;
    virtual void handleTimeout(IOxfTimeout* timeout) = 0;
    virtual IOxfTimeout* scheduleTimeout(long delay, const char* state) = 0;
    virtual IOxfActive* getThread() const = 0;
    virtual void assignThread(IOxfActive* thread) = 0;
    virtual IOxfEvent* getCurrentEvent() const = 0;
};
