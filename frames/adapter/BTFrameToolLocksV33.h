#pragma once

#include "BTFrameToolLocks.h"
#include "Loggable.h"
#include "ToolLocksBT.h"

#include <cstdint>

// Tool-lock frame of API versions 33 and 34 and the body of every later one:
// attribute byte, entry count, then (identifier, value) u16 BE pairs. Locks
// the tool's version does not know travel folded into lock 23; the frame keeps
// copies of the ones set and not yet cleared from one build to the next, so an
// object serves one operation at a time.
class BTFrameToolLocksV33 : public BTFrameToolLocks, public virtual Loggable
{
public:
    BTFrameToolLocksV33() = default;
    ~BTFrameToolLocksV33() override = default;

    bool buildFromSet(RhpBinary& aBuffer, const ToolLocksBT& locks) override;
    bool build(std::list<RhpBinary>& frames, const ToolLocksBT& locks) override;
    int extract(ToolLocksBT& locks, const RhpBinary& aBuffer) override;

    std::int32_t getHighestLockId() const { return m_highestLockId; }
    const ToolLocksBT& getPendingOutOfRangeLocks() const { return m_pendingOutOfRangeLocks; }

    static constexpr unsigned int uiMaxLocksPerFrame = 30;
    static constexpr std::int32_t iFoldedLockId = 23;

protected:
    std::int32_t m_highestLockId = 48;

private:
    bool isOutOfRange(std::int32_t id) const;

    ToolLocksBT m_pendingOutOfRangeLocks;
};
