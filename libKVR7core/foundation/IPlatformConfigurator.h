#pragma once

#include "GenericSingleton.h"

// Platform configuration values. Looked up by its users, never registered in this program.
class IPlatformConfigurator : public GenericSingleton<IPlatformConfigurator>
{
};
