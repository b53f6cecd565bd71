/*
 * Creates the mutex through the OS factory on request and forwards lock and unlock to it while it
 * exists.
 */
#include "OMProtected.h"

#include "OMOSFactory.h"
#include "OMOSMutex.h"

OMProtected::OMProtected()
{
    initProtected();
}

OMProtected::OMProtected(bool createMutex)
{
    if (createMutex)
    {
        initProtected();
    }
}

OMProtected::OMProtected(const OMProtected& other)
{
    if (other.mMutex)
    {
        initProtected();
    }
}

OMProtected::~OMProtected()
{
    deleteMutex();
}

void OMProtected::initProtected()
{
    if (!mMutex)
    {
        mMutex = OMOSFactory::instance()->createMutex();
    }
}

void OMProtected::deleteMutex()
{
    delete mMutex;
    // Cleared so that later locks do nothing and initProtected can create a new mutex.
    mMutex = nullptr;
}

void OMProtected::lock() const
{
    if (mMutex)
    {
        mMutex->lock();
    }
}

void OMProtected::unlock() const
{
    if (mMutex)
    {
        mMutex->unlock();
    }
}
