#pragma once

#include "OMMemoryManager.h"

#include <vector>

class IOxfEventGenerationParams;

// The queue of messages (events) of one reader thread; any thread may put.
class OMOSMessageQueue : public OMMemoryManagedObject
{
public:
    virtual ~OMOSMessageQueue() = default;

    // The first message, taken off, or null.
    virtual void* get() = 0;
    // Replaces the list's content with every queued message, newest first.
    virtual void getMessageList(std::vector<void*>& list) = 0;
    virtual void* getNativeQueue() = 0;
    virtual bool isEmpty() = 0;
    virtual bool isFull() = 0;
    // Returns once the queue is not empty.
    virtual void pend() = 0;
    virtual bool put(void* message, bool flag) { return false; }
    virtual bool put(void* message, const IOxfEventGenerationParams& params);
    virtual void setOwnerThread(long threadId) {}
};
