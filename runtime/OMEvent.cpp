#include "OMEvent.h"

#include "OMMemoryManager.h"

OMEvent::OMEvent(short id, IOxfReactive* destination) : mId(id), mDestination(destination) {}

OMEvent::~OMEvent()
{
    mDestination = nullptr;
}

void OMEvent::destroy()
{
    if (mDeleteAfterUse)
    {
        delete this;
    }
}

void* OMEvent::operator new(size_t size)
{
    return OMMemoryManager::allocate(size);
}

void OMEvent::operator delete(void* memory)
{
    OMMemoryManager::release(memory, 0);
}
