#include "NTOSEventFlag.h"

#include "KernelEvent.h"

NTOSEventFlag::NTOSEventFlag()
    : mHandle(oskernel::createEvent(false, false)), mEvent(oskernel::lookupAs<oskernel::KernelEvent>(mHandle))
{
}

NTOSEventFlag::~NTOSEventFlag()
{
    oskernel::closeHandle(mHandle);
}

void NTOSEventFlag::reset()
{
    if (mEvent)
    {
        mEvent->reset();
    }
}

void NTOSEventFlag::signal()
{
    // A share of its own: the waiter this wakes may destroy the flag before set() returns.
    if (const std::shared_ptr<oskernel::KernelEvent> event = mEvent)
    {
        event->set();
    }
}

bool NTOSEventFlag::wait(int milliseconds)
{
    const uint32_t limit = milliseconds < 0 ? oskernel::WAIT_INFINITE : static_cast<uint32_t>(milliseconds);
    return oskernel::waitForObject(mEvent, limit) == oskernel::WAIT_SIGNALED;
}
