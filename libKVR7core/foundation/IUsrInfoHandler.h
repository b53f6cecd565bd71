#pragma once

#include "GenericSingleton.h"

// User-information handler. Looked up by its users, never registered in this program.
class IUsrInfoHandler : public GenericSingleton<IUsrInfoHandler>
{
};
