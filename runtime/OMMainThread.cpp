/*
 * Supplies one lazily built thread object that wraps the calling thread and is registered with
 * OXF. Another thread object already registered there takes precedence. Its loop runs on the
 * caller or, with fork, on a newly created OS thread.
 */
#include "OMMainThread.h"

#include "OMOSFactory.h"
#include "OMOSThread.h"
#include "OMThreadManager.h"
#include "OXF.h"

#include <mutex>

namespace
{
long mainStackSize = 0;
std::mutex instanceMutex;
} // namespace

OMMainThread::OMMainThread() : OMThread(WrapCurrentThread{}) {}

IOxfActive* OMMainThread::instance(bool create)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (IOxfActive* registered = OXF::getMainThread())
    {
        return registered;
    }
    if (!create)
    {
        return nullptr;
    }
    // Never destroyed: at exit the OS services it would call are gone.
    static OMMainThread* const mainThread = new OMMainThread;
    // All three conditions together mark an object that has ended; one that is still in use must
    // not be wrapped around a different thread.
    if (mainThread->getOSThread() == nullptr && !OMThreadManager::instance().isRegistered(mainThread) &&
        !mainThread->isAcceptingEvents())
    {
        mainThread->reinitWrapper();
    }
    OXF::setMainThread(mainThread);
    return mainThread;
}

void OMMainThread::setStackSize(long size)
{
    // Takes effect only for a later start with fork true.
    mainStackSize = size;
}

long OMMainThread::getStackSize()
{
    return mainStackSize;
}

void OMMainThread::start(bool fork)
{
    if (!fork)
    {
        execute();
        return;
    }
    OMOSThread* const created =
        OMOSFactory::instance()->createThread(&OMThread::threadEntry, this, "mainThread", mainStackSize);
    OMOSThread* const wrapper = getOSThread();
    // The new OS thread is installed before the old wrapper is deleted, so getOSThread does not
    // return a deleted object.
    setOSThread(created);
    // A wrapper's destruction leaves its thread alone.
    delete wrapper;
    markCreated();
    OMThread::start(fork);
}

void OMMainThread::destroyThread()
{
    cleanUpThread();
}
