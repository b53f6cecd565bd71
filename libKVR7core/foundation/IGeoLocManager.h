#pragma once

#include "GenericSingleton.h"

// Geo-location. Looked up by its users, never registered in this program.
class IGeoLocManager : public GenericSingleton<IGeoLocManager>
{
};
