#pragma once

#include "NTMutex.h"
#include "NTOSEventFlag.h"
#include "OMOSMessageQueue.h"
#include "OMQueue.h"

// Ring queue under a critical section; the event flag wakes the single reader.
// It is signalled by a put into an empty queue and reset when the last message is taken.
class NTOSMessageQueue : public OMOSMessageQueue
{
public:
    // A queue of the given capacity that grows only when dynamic is true.
    NTOSMessageQueue(bool dynamic, int size);

    void* get() override;
    void getMessageList(std::vector<void*>& list) override;
    void* getNativeQueue() override { return nullptr; }
    bool isEmpty() override;
    bool isFull() override;
    void pend() override;
    using OMOSMessageQueue::put;
    // The flag is ignored.
    bool put(void* message, bool flag) override;

protected:
    OMQueue<void*> mQueue;
    NTMutex mMutex;
    NTOSEventFlag mEventFlag;
};
