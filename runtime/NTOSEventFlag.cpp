#include "NTOSEventFlag.h"

#include "KernelEvent.h"

NTOSEventFlag::NTOSEventFlag() : mHandle(oskernel::createEvent(false, false)) {}

NTOSEventFlag::~NTOSEventFlag()
{
    oskernel::closeHandle(mHandle);
}

void NTOSEventFlag::reset()
{
    oskernel::resetEvent(mHandle);
}

void NTOSEventFlag::signal()
{
    signalHandle(mHandle);
}

void NTOSEventFlag::signalHandle(void* handle)
{
    oskernel::setEvent(handle);
}

bool NTOSEventFlag::wait(int milliseconds)
{
    const uint32_t limit = milliseconds < 0 ? oskernel::WAIT_INFINITE : static_cast<uint32_t>(milliseconds);
    return oskernel::waitForSingleObject(mHandle, limit) == oskernel::WAIT_SIGNALED;
}
