#pragma once

#include "OMMemoryManager.h"

// An automatic-reset event: a signal lets one wait through and stays set until then.
class OMOSEventFlag : public OMMemoryManagedObject
{
public:
    virtual ~OMOSEventFlag() = default;
    virtual void* getHandle() = 0;
    virtual void reset() = 0;
    virtual void signal() = 0;
    // Milliseconds, -1 for no limit; true when the flag was signalled.
    virtual bool wait(int milliseconds = -1) = 0;
};
