#pragma once

#include "OMEvent.h"

#include <cstdint>

class OMOSEventFlag;

// A request for simulated processor time: the duration, and the flag to signal once it is used up.
// In simulated time a request holds the clock from its making until the core has taken it
// (it is destroyed on the core's thread, inside the core's busy batch), so the clock never
// moves on while a request waits in the core's queue.
class evGetBusy : public OMEvent
{
public:
    static constexpr short ID = 25801;

    explicit evGetBusy(int32_t duration = 0, OMOSEventFlag* requester = nullptr);
    ~evGetBusy() override;
    evGetBusy(const evGetBusy&) = delete;
    evGetBusy& operator=(const evGetBusy&) = delete;
    bool hasId(short id) const override { return id == ID; }
    int32_t getDuration() const { return mDuration; }
    void setDuration(int32_t duration) { mDuration = duration; }
    OMOSEventFlag* getRequester() const { return mRequester; }
    void setRequester(OMOSEventFlag* requester) { mRequester = requester; }

private:
    int32_t mDuration;
    OMOSEventFlag* mRequester;
    bool mHoldsClock = false;
};
