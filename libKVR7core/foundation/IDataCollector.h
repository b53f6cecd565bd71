#pragma once

#include "GenericSingleton.h"

// Data collection. Looked up by its users, never registered in this program.
class IDataCollector : public GenericSingleton<IDataCollector>
{
};
