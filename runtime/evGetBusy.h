#pragma once

#include "OMEvent.h"

#include <cstdint>

class OMOSEventFlag;

// A request for simulated processor time: the duration, and the flag to signal once it is used up.
class evGetBusy : public OMEvent
{
public:
    static constexpr short ID = 25801;

    explicit evGetBusy(int32_t duration = 0, OMOSEventFlag* requester = nullptr)
        : OMEvent(0, nullptr), mDuration(duration), mRequester(requester)
    {
        setId(ID);
    }
    bool hasId(short id) const override { return id == ID; }
    int32_t getDuration() const { return mDuration; }
    void setDuration(int32_t duration) { mDuration = duration; }
    OMOSEventFlag* getRequester() const { return mRequester; }
    void setRequester(OMOSEventFlag* requester) { mRequester = requester; }

private:
    int32_t mDuration;
    OMOSEventFlag* mRequester;
};
