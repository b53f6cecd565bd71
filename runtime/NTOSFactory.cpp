#include "NTOSFactory.h"

#include "KernelThread.h"
#include "NTMutex.h"
#include "NTOSEventFlag.h"
#include "NTOSMessageQueue.h"
#include "NTSemaphore.h"
#include "NTThread.h"
#include "NTTimer.h"
#include "OMEndOfProcessFlag.h"

#include <cstdlib>

OMOSFactory* OMOSFactory::instance()
{
    return NTOSFactory::instance();
}

NTOSFactory* NTOSFactory::instance()
{
    // Never destroyed: timer and worker threads may still ask for it during static destruction.
    static NTOSFactory* factory = new NTOSFactory;
    return factory;
}

OMOSEventFlag* NTOSFactory::createEventFlag()
{
    return new NTOSEventFlag;
}

OMOSTimer* NTOSFactory::createIdleTimer(OMOSTimerCallback callback, void* param)
{
    return new NTTimer(callback, param);
}

OMOSMessageQueue* NTOSFactory::createMessageQueue(bool dynamic, int size)
{
    return new NTOSMessageQueue(dynamic, size);
}

OMOSMutex* NTOSFactory::createMutex()
{
    return new NTMutex;
}

OMOSSemaphore* NTOSFactory::createSemaphore(unsigned long unused, int64_t initialCount, int64_t maximumCount,
                                            const char* name)
{
    return new NTSemaphore(initialCount, maximumCount, name);
}

OMOSThread* NTOSFactory::createThread(OMOSThreadEntry entry, void* param, const char* name, long stackSize)
{
    return new NTThread(entry, param, stackSize);
}

OMOSTimer* NTOSFactory::createTickTimer(long period, OMOSTimerCallback callback, void* param)
{
    return new NTTimer(period, callback, param);
}

OMOSThread* NTOSFactory::wrapThread(long threadId)
{
    return new NTThread(threadId);
}

void NTOSFactory::delay(long milliseconds)
{
    oskernel::sleepMs(milliseconds < 0 ? 0 : static_cast<uint32_t>(milliseconds));
}

long NTOSFactory::getCurrentThreadId()
{
    return static_cast<long>(oskernel::currentThreadId());
}

bool NTOSFactory::waitForThreadEnd(void* handle, long milliseconds)
{
    if (!handle)
    {
        return false;
    }
    const uint32_t limit = milliseconds < 0 ? oskernel::WAIT_INFINITE : static_cast<uint32_t>(milliseconds);
    uint32_t exitCode = 0;
    if (oskernel::waitForSingleObject(handle, limit) == oskernel::WAIT_SIGNALED &&
        oskernel::getExitCodeThread(handle, &exitCode))
    {
        oskernel::closeHandle(handle);
        return true;
    }
    return false;
}

void NTOSFactory::exitProcess(int code)
{
    OMEndOfProcessFlag::set(true);
    std::_Exit(code);
}
