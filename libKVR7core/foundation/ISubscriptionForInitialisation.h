#pragma once

#include "GenericPublisher.h"
#include "GenericSingleton.h"
#include "ListenerOnInitialisation.h"

// Publisher of the initialisation notifications. Nothing registers one in
// this program.
class ISubscriptionForInitialisation : public GenericSingleton<ISubscriptionForInitialisation>,
                                       public GenericPublisher<ListenerOnInitialisation>
{
};
