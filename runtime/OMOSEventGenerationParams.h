#pragma once

#include "IOxfEventGenerationParams.h"

// The flag goes to the message queue's put (every sender passes false); the
// sender is the timer manager when it delivers a time-out, else null.
class OMOSEventGenerationParams : public IOxfEventGenerationParams
{
public:
    OMOSEventGenerationParams() = default;
    explicit OMOSEventGenerationParams(bool flag) : mFlag(flag) {}
    explicit OMOSEventGenerationParams(OMTimerManager* sender) : mSender(sender) {}

    bool getFlag() const override { return mFlag; }
    void setFlag(bool flag) override { mFlag = flag; }
    OMTimerManager* getSender() const override { return mSender; }
    void setSender(OMTimerManager* sender) override { mSender = sender; }

    // The parameters of a send that gives none. Never destroyed: a thread that ends
    // while the process exits still sends its close request with them.
    static const OMOSEventGenerationParams& none()
    {
        static const OMOSEventGenerationParams* const params = new OMOSEventGenerationParams();
        return *params;
    }

private:
    bool mFlag = false;
    OMTimerManager* mSender = nullptr;
};
