#include "NTThread.h"

#include "KernelThread.h"
#include "OMHandleCloser.h"

NTThread::NTThread(OMOSThreadEntry entry, void* param, long stackSize)
{
    uint32_t id = 0;
    if (entry)
    {
        mHandle = oskernel::createThread(
            stackSize > 0 ? static_cast<size_t>(stackSize) : 0,
            [entry, param]
            {
                entry(param);
                return uint32_t(0);
            },
            true, &id);
    }
    mThreadId = static_cast<long>(id);
}

NTThread::NTThread(long threadId)
    : mThreadId(threadId == 0 ? static_cast<long>(oskernel::currentThreadId()) : threadId), mIsWrapper(true)
{
    oskernel::duplicateHandle(oskernel::currentThreadPseudoHandle(), &mHandle);
}

NTThread::~NTThread()
{
    if (mIsWrapper)
    {
        oskernel::closeHandle(mHandle);
    }
    else if (mEndInDestructor && mHandle)
    {
        OMOSThreadEndFunction end = nullptr;
        void* handle = nullptr;
        getEndFunction(isCurrentThread(), end, handle);
        mHandle = nullptr;
        end(handle);
    }
    mHandle = nullptr;
}

uintptr_t NTThread::getAffinityMask()
{
    const uintptr_t previous = oskernel::setThreadAffinityMask(mHandle, 1);
    if (previous != 0)
    {
        oskernel::setThreadAffinityMask(mHandle, previous);
    }
    return previous;
}

long NTThread::getHandle(void*& handle)
{
    handle = mHandle;
    return mThreadId;
}

void NTThread::getEndFunction(bool isCurrent, OMOSThreadEndFunction& function, void*& handle)
{
    function = isCurrent ? &NTThread::endCurrentThread : &NTThread::terminateThread;
    handle = mHandle;
}

void NTThread::resume()
{
    oskernel::resumeThread(mHandle);
}

void NTThread::setAffinityMask(uintptr_t mask)
{
    oskernel::setThreadAffinityMask(mHandle, mask);
}

void NTThread::setPriority(int priority)
{
    oskernel::setThreadPriority(mHandle, priority);
}

void NTThread::suspend()
{
    oskernel::suspendThread(mHandle);
}

void NTThread::endCurrentThread(void* handle)
{
    if (OMHandleCloser* closer = OMHandleCloser::instanceIfStarted())
    {
        closer->requestClose(handle);
    }
    else
    {
        // The thread's kernel object lives until the thread is gone, so its own handle may go first.
        oskernel::closeHandle(handle);
    }
    oskernel::exitThread(0);
}

void NTThread::terminateThread(void* handle)
{
    oskernel::terminateThread(handle, 0);
    // The thread object lives on until the thread has ended; this handle is no longer needed.
    oskernel::closeHandle(handle);
}
