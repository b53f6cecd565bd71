#pragma once

#include "GenericSingleton.h"

#include <string>

// Platform configuration values. Looked up by its users, never registered in this program.
class IPlatformConfigurator : public GenericSingleton<IPlatformConfigurator>
{
public:
    // Reads the integer setting of the key into value; a missing key leaves it unchanged.
    virtual void getIntegerSetting(const std::string& key, int* value) = 0;
    // Whether the named feature is switched on; a configurator that knows none answers false.
    virtual bool isFeatureEnabled(const std::string& feature) { return false; }
};
