#pragma once

class IOxfEvent;
class IOxfEventGenerationParams;

// A thread that queues events and dispatches them to their reactive objects.
class IOxfActive
{
public:
    virtual ~IOxfActive() = default;
    // Stops dispatching ordinary events and queues the end marker.
    virtual void endDispatching() = 0;
    // Answers whether the event was queued; the caller destroys a refused one.
    virtual bool queueEvent(IOxfEvent* ev, const IOxfEventGenerationParams& params) = 0;
    virtual void start(bool fork) = 0;
    // Hands one event to its destination; answers the destination's handleEvent.
    virtual int dispatch(IOxfEvent* ev) = 0;
};
