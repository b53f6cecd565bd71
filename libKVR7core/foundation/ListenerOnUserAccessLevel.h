#pragma once

#include "ISubscriber.h"

#include <string>

// Listener of the access manager's settings and of the local user's level.
class ListenerOnUserAccessLevel : public ISubscriber
{
public:
    // The settings record as mark-up text.
    virtual void onAccessManagerConfig(const std::string& sConfig) = 0;
    virtual void onUserAccessLevel(const std::string& sUserAccessLevel) = 0;
};
