#pragma once

#include "ISubscriber.h"

// Listener of the initialisation notifications.
class ListenerOnInitialisation : public ISubscriber
{
public:
    virtual void notifyInitialisation() = 0;
    virtual void sendINITSubscriptionDone() = 0;
};
