/*
 * Implements how events are copied, delete themselves and get their memory from the allocator in
 * use.
 */
#include "OMEvent.h"

#include "OMMemoryManager.h"

OMEvent::OMEvent(short id, IOxfReactive* destination) : mId(id), mDestination(destination) {}

// Atomic members cannot be copied directly, so each is loaded separately; the copy is not one
// consistent snapshot if another thread cancels the source meanwhile.
OMEvent::OMEvent(const OMEvent& other)
    : IOxfTimeout(other), mId(other.mId.load()), mDeleteAfterUse(other.mDeleteAfterUse),
      mRuntimeEvent(other.mRuntimeEvent), mAuxPointer(other.mAuxPointer), mAuxFlag(other.mAuxFlag),
      mDestination(other.mDestination.load())
{
}

OMEvent& OMEvent::operator=(const OMEvent& other)
{
    IOxfTimeout::operator=(other);
    mId = other.mId.load();
    mDeleteAfterUse = other.mDeleteAfterUse;
    mRuntimeEvent = other.mRuntimeEvent;
    mAuxPointer = other.mAuxPointer;
    mAuxFlag = other.mAuxFlag;
    mDestination = other.mDestination.load();
    return *this;
}

OMEvent::~OMEvent()
{
    mDestination = nullptr;
}

void OMEvent::destroy()
{
    if (mDeleteAfterUse)
    {
        // Nothing may touch the event's members after this.
        delete this;
    }
}

void* OMEvent::operator new(size_t size)
{
    return OMMemoryManager::allocate(size);
}

void OMEvent::operator delete(void* memory)
{
    // The size is not known here, so 0 is passed.
    OMMemoryManager::release(memory, 0);
}
