#pragma once

#include "IOxfEvent.h"

#include <cstdint>

// The time-out operations; every event answers them.
class IOxfTimeout : public IOxfEvent
{
public:
    ~IOxfTimeout() override = default;
    virtual void cancel() = 0;
    virtual bool isCancelled() const = 0;
    virtual int32_t getDelay() const = 0;
    virtual void setDelay(int32_t delay) = 0;
    virtual uint32_t getDueTime() const = 0;
    virtual void setDueTime(uint32_t dueTime) = 0;
};
