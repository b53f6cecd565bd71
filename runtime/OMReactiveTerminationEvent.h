#pragma once

#include "OMEvent.h"

class OMReactiveTerminationEvent : public OMEvent
{
public:
    OMReactiveTerminationEvent() : OMEvent(TERMINATION_EVENT_ID, nullptr) { setDeleteAfterUse(false); }
    bool hasId(short id) const override { return id == TERMINATION_EVENT_ID; }
};
