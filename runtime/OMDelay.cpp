/*
 * Blocks the constructing thread on an event flag until wakeUp signals it, or sleeps through the
 * OS factory when no time-out can be scheduled.
 */
#include "OMDelay.h"

#include "OMOSEventFlag.h"
#include "OMOSFactory.h"
#include "OMTimeout.h"
#include "OMTimerManager.h"

OMDelay::OMDelay(long milliseconds) : mFlag(OMOSFactory::instance()->createEventFlag())
{
    mFlag->reset();
    OMTimerManager* manager = OMTimerManager::getInstance();
    OMTimeout* timeout = manager ? new OMTimeout(this, static_cast<int32_t>(milliseconds)) : nullptr;
    if (!timeout)
    {
        OMOSFactory::instance()->delay(milliseconds);
        return;
    }
    timeout->markAsDelay();
    if (!manager->addTimeout(timeout))
    {
        // Detached first, so the refused time-out no longer refers to this object when it is
        // deleted.
        timeout->setDestination(nullptr);
        delete timeout;
        OMOSFactory::instance()->delay(milliseconds);
        return;
    }
    // Undone only after the wait, so both calls balance by the time the constructor returns.
    manager->decBusy();
    mFlag->wait(-1);
    manager->incBusy();
}

OMDelay::~OMDelay()
{
    delete mFlag;
}

void OMDelay::wakeUp()
{
    mFlag->signal();
}

bool OMDelay::send(IOxfEvent* ev, const IOxfEventGenerationParams& params)
{
    if (ev)
    {
        ev->destroy();
    }
    return false;
}

bool OMDelay::send(IOxfEvent* ev)
{
    if (ev)
    {
        ev->destroy();
    }
    return false;
}
