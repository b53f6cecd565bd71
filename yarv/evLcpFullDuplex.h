#pragma once

#include "OMEvent.h"
#include "YarvEventIds.h"

namespace YarvStackImplementationPkg
{

class evLcpFullDuplex : public OMEvent
{
public:
    evLcpFullDuplex() { setId(evLcpFullDuplex_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvStackImplementationPkg
