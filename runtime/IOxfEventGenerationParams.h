#pragma once

class OMTimerManager;

// What travels with every send besides the event.
class IOxfEventGenerationParams
{
public:
    virtual ~IOxfEventGenerationParams() = default;
    virtual bool getFlag() const = 0;
    virtual void setFlag(bool flag) = 0;
    virtual OMTimerManager* getSender() const = 0;
    virtual void setSender(OMTimerManager* sender) = 0;
};
