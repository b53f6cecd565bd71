#pragma once

#include "OMEvent.h"

// The current event while null transitions are taken; lives on the stack.
class OMNullEvent : public OMEvent
{
public:
    OMNullEvent() : OMEvent(NULL_EVENT_ID, nullptr) {}
    bool hasId(short id) const override { return id == NULL_EVENT_ID; }
};
