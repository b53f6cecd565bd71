#include "OMThreadManager.h"

#include "OMCore.h"
#include "OMMainThread.h"
#include "OMOSEventGenerationParams.h"
#include "OMOSFactory.h"
#include "OMThread.h"
#include "OXF.h"

#include <algorithm>

namespace
{
OMThread* registeredMainThread()
{
    return dynamic_cast<OMThread*>(OMMainThread::instance(false));
}
} // namespace

OMThreadManager& OMThreadManager::instance()
{
    // Never destroyed: threads still end and unregister while the statics of
    // the process are torn down, and the OS services are gone by then.
    static OMThreadManager* const manager = new OMThreadManager;
    return *manager;
}

OMThreadManager::~OMThreadManager()
{
    CoreMap owned;
    {
        OMResourceGuard<OMProtected> lock(guard);
        owned.swap(cores);
    }
    for (auto& entry : owned)
    {
        delete entry.second;
    }
}

void OMThreadManager::registerThread(OMThread* thread)
{
    if (thread == nullptr)
    {
        return;
    }
    OMResourceGuard<OMProtected> lock(guard);
    if (std::find(threads.begin(), threads.end(), thread) == threads.end())
    {
        threads.push_back(thread);
    }
}

void OMThreadManager::unregisterThread(OMThread* thread)
{
    OMResourceGuard<OMProtected> lock(guard);
    threads.erase(std::remove(threads.begin(), threads.end(), thread), threads.end());
}

bool OMThreadManager::isRegistered(const OMThread* thread)
{
    OMResourceGuard<OMProtected> lock(guard);
    return std::find(threads.begin(), threads.end(), thread) != threads.end();
}

void OMThreadManager::notifyThread(OMThread* thread)
{
    static OMEvent notice = []()
    {
        OMEvent ev(OMEvent::THREAD_NOTICE_EVENT_ID, nullptr);
        ev.setDeleteAfterUse(false);
        ev.setRuntimeEvent(true);
        return ev;
    }();
    if (thread != nullptr)
    {
        thread->queueEvent(&notice, OMOSEventGenerationParams(false));
    }
}

OMThread* OMThreadManager::destroyAllThreads()
{
    OMThread::setEndOfProcess(true);
    OMThread* const mainThread = registeredMainThread();
    const long caller = OMOSFactory::instance()->getCurrentThreadId();
    OMThread* callingThread = nullptr;
    // The guard is held across each hand-over so that a thread ending by
    // itself cannot be deleted between being listed and being destroyed.
    OMResourceGuard<OMProtected> lock(guard);
    while (!threads.empty())
    {
        OMThread* const thread = threads.front();
        threads.erase(threads.begin());
        if (!thread->getDeleteOnEnd() || thread == mainThread)
        {
            continue;
        }
        if (thread->getOSThreadId() == caller)
        {
            callingThread = thread;
        }
        else
        {
            thread->destroyThread();
        }
    }
    return callingThread;
}

OMThread* OMThreadManager::endAllThreadsExcept(OMThread* except)
{
    OMThread::setEndOfProcess(true);
    OMThread* const mainThread = registeredMainThread();
    const long caller = OMOSFactory::instance()->getCurrentThreadId();
    OMThread* callingThread = nullptr;
    std::vector<void*> handles;
    {
        OMResourceGuard<OMProtected> lock(guard);
        const std::vector<OMThread*> copy = threads;
        for (OMThread* thread : copy)
        {
            if (!thread->getDeleteOnEnd() || thread == mainThread || thread == except)
            {
                continue;
            }
            handles.push_back(thread->getOSHandle());
            if (thread->getOSThreadId() == caller)
            {
                callingThread = thread;
            }
            else
            {
                thread->endDispatching();
            }
        }
    }
    for (void* handle : handles)
    {
        OMOSFactory::instance()->waitForThreadEnd(handle, 1000);
    }
    if (mainThread != nullptr && mainThread != callingThread && mainThread != except)
    {
        void* const handle = mainThread->getOSHandle();
        mainThread->endDispatching();
        // A thread never sees its own end.
        if (mainThread->getOSThreadId() != caller)
        {
            OMOSFactory::instance()->waitForThreadEnd(handle, 1000);
        }
    }
    return callingThread;
}

void OMThreadManager::registerCore(unsigned int coreNumber, OMCore* core)
{
    OMResourceGuard<OMProtected> lock(guard);
    cores[coreNumber] = core;
}

OMCore* OMThreadManager::findCore(unsigned int coreNumber)
{
    OMResourceGuard<OMProtected> lock(guard);
    const auto found = cores.find(coreNumber);
    return found != cores.end() ? found->second : nullptr;
}
