#pragma once

#include "GenericSingleton.h"

// The controller's IO commands: output events and logical input events of a
// tightening unit. Looked up at each use through its process-wide
// registration, which nothing in this program fills; a missing instance skips
// the command.
class IIOCommandAPI : public GenericSingleton<IIOCommandAPI>
{
public:
    ~IIOCommandAPI() override = default;

    virtual void setOutputEvent(const int& outputEvent, unsigned tightUnitId, unsigned spindleId,
                                int value) = 0;
    virtual void setResultOutputEvent(const int& outputEvent, unsigned tightUnitId, unsigned spindleId,
                                      int value) = 0;
    virtual void setInputEvent(const int& inputEvent, unsigned tightUnitId, unsigned spindleId, int value,
                               int origin) = 0;
};
