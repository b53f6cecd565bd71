#pragma once

#include "GenericSingleton.h"

// IO commands. Looked up by its users, never registered in this program.
class IIOCommandAPI : public GenericSingleton<IIOCommandAPI>
{
};
