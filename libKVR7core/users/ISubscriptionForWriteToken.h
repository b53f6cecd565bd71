#pragma once

#include "GenericPublisher.h"
#include "GenericSingleton.h"
#include "ListenerOnWriteToken.h"

// Publisher of the write token's state.
class ISubscriptionForWriteToken : public GenericSingleton<ISubscriptionForWriteToken>,
                                   public GenericPublisher<ListenerOnWriteToken>
{
};
