/*
 * Forwards each queue operation to an owned OS message queue and gives a fixed answer while there
 * is none.
 */
#include "OMEventQueue.h"

#include "OMEvent.h"
#include "OMMemoryManager.h"
#include "OMOSFactory.h"
#include "OMOSMessageQueue.h"

#include <vector>

OMEventQueue::~OMEventQueue()
{
    destroyQueue();
}

void OMEventQueue::create(long size, bool dynamic)
{
    // An existing queue is kept, and the new size and dynamic setting are then ignored.
    if (messageQueue == nullptr)
    {
        messageQueue = OMOSFactory::instance()->createMessageQueue(dynamic, size);
    }
}

void OMEventQueue::destroyQueue()
{
    delete messageQueue;
    // Cleared so that later calls take the branch without a queue and create can build a new one.
    messageQueue = nullptr;
}

IOxfEvent* OMEventQueue::get()
{
    return messageQueue != nullptr ? static_cast<IOxfEvent*>(messageQueue->get()) : nullptr;
}

void OMEventQueue::getEvents(std::list<IOxfEvent*>& events) const
{
    events.clear();
    if (messageQueue == nullptr)
    {
        return;
    }
    std::vector<void*> messages;
    messageQueue->getMessageList(messages);
    for (void* message : messages)
    {
        // Messages are untyped pointers, cast back to the type that put accepts.
        events.push_back(static_cast<IOxfEvent*>(message));
    }
}

void* OMEventQueue::getNativeQueue() const
{
    return messageQueue != nullptr ? messageQueue->getNativeQueue() : nullptr;
}

bool OMEventQueue::isEmpty() const
{
    // Without a queue both isEmpty and isFull are true: nothing to read and no room to write.
    return messageQueue == nullptr || messageQueue->isEmpty();
}

bool OMEventQueue::isFull() const
{
    return messageQueue == nullptr || messageQueue->isFull();
}

void OMEventQueue::pend()
{
    // Returns at once without a queue, so a return alone does not prove that an event is there.
    if (messageQueue != nullptr)
    {
        messageQueue->pend();
    }
}

bool OMEventQueue::put(IOxfEvent* ev, const IOxfEventGenerationParams& params)
{
    return messageQueue != nullptr && messageQueue->put(ev, params);
}
