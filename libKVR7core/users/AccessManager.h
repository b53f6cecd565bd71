#pragma once

#include "AccessManagerParam.h"
#include "GenericConfigurator.h"
#include "ISubscriptionForUserAccessLevel.h"

#include <string>

// The access manager's side of its configurator: where its configuration file
// lies and how a change of its settings is published.
class AccessManager : public ISubscriptionForUserAccessLevel, public GenericConfigurator<AccessManagerParam>
{
public:
    AccessManager();
    ~AccessManager() override;

    std::string getName() const override { return "AccessManager"; }

    // The folder the file-system manager gives for "AccessManager"; null
    // while that relation is not set.
    Directory* getCfgDirectory() override;
    // Publishes the current record, as mark-up text with the root "ConfigFile",
    // to the user-access-level listeners in subscription order.
    void onParamChanged(const AccessManagerParam& oldParam, const AccessManagerParam& newParam) override;
};
