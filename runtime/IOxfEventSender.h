#pragma once

class IOxfEvent;
class IOxfEventGenerationParams;

// Anything that events can be sent to. A send may come from any thread; a
// refused event is destroyed by the receiver, so the sender never touches it
// again after the call.
class IOxfEventSender
{
public:
    virtual ~IOxfEventSender() = default;
    virtual bool send(IOxfEvent* ev, const IOxfEventGenerationParams& params) = 0;
    virtual bool send(IOxfEvent* ev) = 0;
};
