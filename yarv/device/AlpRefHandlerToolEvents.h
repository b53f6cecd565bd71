#pragma once

#include "OMEvent.h"

namespace AlpRefHandlerImplementationPkg
{

enum AlpRefHandlerToolEventId : short
{
    evStartChecksumUpdate_id = 6801,
    evTerminateAlpRefHandlerTool_id = 6802,
};

class evStartChecksumUpdate : public OMEvent
{
public:
    evStartChecksumUpdate() { setId(evStartChecksumUpdate_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

class evTerminateAlpRefHandlerTool : public OMEvent
{
public:
    evTerminateAlpRefHandlerTool() { setId(evTerminateAlpRefHandlerTool_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace AlpRefHandlerImplementationPkg
