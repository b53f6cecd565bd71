#pragma once

#include "OMEvent.h"

// Asks the handle closer to close the OS handle of a thread that is ending.
class OMCloseHandleEvent : public OMEvent
{
public:
    explicit OMCloseHandleEvent(void* handle = nullptr)
        : OMEvent(CLOSE_HANDLE_EVENT_ID, nullptr), mHandle(handle)
    {
    }
    bool hasId(short id) const override { return id == CLOSE_HANDLE_EVENT_ID; }
    void* getHandle() const { return mHandle; }
    void setHandle(void* handle) { mHandle = handle; }

private:
    void* mHandle;
};
