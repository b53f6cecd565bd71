#pragma once

#include "RhpBinary.h"
#include "ToolLocksBT.h"

#include <list>

// Frame of the tool locks, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameToolLocks
{
public:
    virtual ~BTFrameToolLocks() = default;

    // One frame for a set of at most 30 locks; false (nothing appended) when there is nothing to send.
    virtual bool buildFromSet(RhpBinary& aBuffer, const ToolLocksBT& locks) = 0;
    // One frame per group of at most 30 locks; true when the list holds a frame afterwards.
    virtual bool build(std::list<RhpBinary>& frames, const ToolLocksBT& locks) = 0;
    virtual int extract(ToolLocksBT& locks, const RhpBinary& aBuffer) = 0;
};
