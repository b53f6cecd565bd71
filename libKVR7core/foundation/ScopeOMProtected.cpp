#include "ScopeOMProtected.h"

#include "OMProtected.h"

ScopeOMProtected::ScopeOMProtected(OMProtected* guarded) : pGuarded(guarded), bHeld(false) {}

ScopeOMProtected::~ScopeOMProtected()
{
    unlock();
}

void ScopeOMProtected::lock()
{
    if (pGuarded && !bHeld)
    {
        pGuarded->lock();
        bHeld = true;
    }
}

void ScopeOMProtected::unlock()
{
    if (bHeld && pGuarded)
    {
        pGuarded->unlock();
        bHeld = false;
    }
}
