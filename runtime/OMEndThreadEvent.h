#pragma once

#include "OMEvent.h"

// The marker that ends an active thread's event loop; a member, never deleted.
class OMEndThreadEvent : public OMEvent
{
public:
    OMEndThreadEvent() : OMEvent(END_THREAD_EVENT_ID, nullptr) { setDeleteAfterUse(false); }
    bool hasId(short id) const override { return id == END_THREAD_EVENT_ID; }
};
