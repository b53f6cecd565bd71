#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evTerminateUDPServer : public OMEvent
{
public:
    evTerminateUDPServer() { setId(evTerminateUDPServer_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
