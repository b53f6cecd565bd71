#pragma once

#include "GenericSingleton.h"

// System information. Looked up by its users, never registered in this program.
class ISystemInfoManager : public GenericSingleton<ISystemInfoManager>
{
public:
    // The controller type, -1 when unknown.
    virtual int getControllerType() const { return -1; }
};
