#pragma once

#include "ISubscriber.h"

// Listener of the write token's state.
class ListenerOnWriteToken : public ISubscriber
{
public:
    // bWriteToken: true while a session holds the token.
    virtual void onWriteToken(const bool* bWriteToken) = 0;
};
