/*
 * Compares the caller's thread id, from the OS factory, with this thread's.
 */
#include "OMOSThread.h"

#include "OMOSFactory.h"

bool OMOSThread::isCurrentThread()
{
    return OMOSFactory::instance()->getCurrentThreadId() == getThreadId();
}
