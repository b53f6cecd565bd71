#include "evGetBusy.h"

#include "OMTimerManager.h"

evGetBusy::evGetBusy(int32_t duration, OMOSEventFlag* requester)
    : OMEvent(0, nullptr), mDuration(duration), mRequester(requester)
{
    setId(ID);
    OMTimerManager* const manager = OMTimerManager::getInstance();
    if (manager != nullptr && !manager->isRealTime())
    {
        manager->incBusy();
        mHoldsClock = true;
    }
}

evGetBusy::~evGetBusy()
{
    // Asked again: the runtime may have ended since.
    OMTimerManager* const manager = OMTimerManager::getInstance();
    if (mHoldsClock && manager != nullptr)
    {
        manager->decBusy();
    }
}
