#include "BTFrameToolLocksV32.h"

bool BTFrameToolLocksV32::build(std::list<RhpBinary>& frames, const ToolLocksBT& locks)
{
    for (const auto& entry : locks)
    {
        ToolLocksBT one;
        one.setAttribute(locks.getAttribute());
        one.addLock(new ToolLockBT(entry.second->getId(), entry.second->getValue()));
        RhpBinary frame;
        if (buildFromSet(frame, one))
            frames.push_back(frame);
    }
    return !frames.empty();
}
