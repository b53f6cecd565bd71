#pragma once

#include "BTFrameToolLocksV33.h"

// Tool-lock frame of API 32: the V33 block and folding of unknown locks into
// lock 23, with the locks up to 44 known and one lock per block. It reuses the
// V33 body; it keeps its own set of folded locks like every lock frame.
class BTFrameToolLocksV32 : public BTFrameToolLocksV33
{
public:
    BTFrameToolLocksV32() { m_highestLockId = 44; }
    ~BTFrameToolLocksV32() override = default;

    // One block per lock, in ascending lock number; true when the list holds a block afterwards.
    bool build(std::list<RhpBinary>& frames, const ToolLocksBT& locks) override;
};
