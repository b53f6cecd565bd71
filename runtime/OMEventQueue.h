#pragma once

#include "OMMemoryManager.h"

#include <list>

class IOxfEvent;
class IOxfEventGenerationParams;
class OMOSMessageQueue;

// The event queue of a thread: a thin owner of an OS message queue, which does
// the locking, the growing and the wake-up of the reader. Without a message
// queue it holds nothing and refuses every event.
class OMEventQueue : public OMMemoryManagedObject
{
public:
    OMEventQueue() = default;
    OMEventQueue(const OMEventQueue&) = delete;
    OMEventQueue& operator=(const OMEventQueue&) = delete;
    virtual ~OMEventQueue();

    virtual IOxfEvent* get();
    // Replaces the list's content by a snapshot of the queued events.
    virtual void getEvents(std::list<IOxfEvent*>& events) const;
    virtual void* getNativeQueue() const;
    virtual bool isEmpty() const;
    virtual bool isFull() const;
    // Waits until the queue holds an event.
    virtual void pend();
    virtual bool put(IOxfEvent* ev, const IOxfEventGenerationParams& params);

    // Creates the message queue when there is none; a dynamic queue grows when full.
    void create(long size, bool dynamic);
    void destroyQueue();
    OMOSMessageQueue* getMessageQueue() const { return messageQueue; }

private:
    OMOSMessageQueue* messageQueue = nullptr;
};
