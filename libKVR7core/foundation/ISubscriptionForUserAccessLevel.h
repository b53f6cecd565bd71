#pragma once

#include "GenericPublisher.h"
#include "GenericSingleton.h"
#include "ListenerOnUserAccessLevel.h"

// Publisher of the access manager's settings and of the local user's level.
class ISubscriptionForUserAccessLevel : public GenericSingleton<ISubscriptionForUserAccessLevel>,
                                        public GenericPublisher<ListenerOnUserAccessLevel>
{
};
