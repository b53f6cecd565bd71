#include "NTOSFactory.h"

#include "KernelThread.h"
#include "NTMutex.h"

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

OMOSMutex* NTOSFactory::createMutex()
{
    return new NTMutex;
}

void NTOSFactory::delay(long milliseconds)
{
    oskernel::sleepMs(milliseconds < 0 ? 0 : static_cast<uint32_t>(milliseconds));
}

long NTOSFactory::getCurrentThreadId()
{
    return static_cast<long>(oskernel::currentThreadId());
}
