#include "KernelEvent.h"

namespace oskernel
{

KernelEvent::KernelEvent(bool manualReset, bool initiallySignaled)
    : KernelObject(kKind), mManualReset(manualReset), mSignaled(initiallySignaled)
{
}

bool KernelEvent::trySatisfy()
{
    if (!mSignaled)
    {
        return false;
    }
    if (!mManualReset)
    {
        mSignaled = false;
    }
    return true;
}

void KernelEvent::set()
{
    {
        std::lock_guard<std::mutex> guard(lock());
        mSignaled = true;
    }
    // Outside the lock, so that a woken waiter does not block on it at once.
    // The caller keeps the object alive until this returns.
    changed().notify_all();
}

void KernelEvent::reset()
{
    std::lock_guard<std::mutex> guard(lock());
    mSignaled = false;
}

Handle createEvent(bool manualReset, bool initiallySignaled)
{
    return registerObject(std::make_shared<KernelEvent>(manualReset, initiallySignaled));
}

bool setEvent(Handle event)
{
    auto object = lookupAs<KernelEvent>(event);
    if (!object)
    {
        return false;
    }
    object->set();
    return true;
}

bool resetEvent(Handle event)
{
    auto object = lookupAs<KernelEvent>(event);
    if (!object)
    {
        return false;
    }
    object->reset();
    return true;
}

} // namespace oskernel
