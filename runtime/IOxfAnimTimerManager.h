#pragma once

#include <cstdint>

class IOxfReactive;
class IOxfTimeout;

// The timer manager as the rest of the runtime sees it.
class IOxfAnimTimerManager
{
public:
    virtual ~IOxfAnimTimerManager() = default;
    virtual void advanceToNextTimeout() = 0;
    virtual uint32_t getCurrentTime() = 0;
    virtual bool getGlobalFlag() = 0;
    // A new time-out of delay ms for the destination, added; out: it (null when refused) and the clock.
    virtual void setTimeout(IOxfReactive* destination, int32_t delay, IOxfTimeout*& timeout,
                            uint32_t& now) = 0;
    virtual void clearMarker() = 0;
    virtual void setMarker() = 0;
};
