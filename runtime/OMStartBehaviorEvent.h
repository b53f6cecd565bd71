#pragma once

#include "OMEvent.h"

// Member of a reactive object, sent to itself at the start; reused as its
// termination event, so hasId compares the stored id.
class OMStartBehaviorEvent : public OMEvent
{
public:
    OMStartBehaviorEvent() : OMEvent(START_BEHAVIOR_EVENT_ID, nullptr) { setDeleteAfterUse(false); }
};
