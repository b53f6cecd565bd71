#pragma once

#include "BTFrameToolLocksV49.h"

// Tool-lock frame of API versions 52 to 54: knows the locks up to 82.
class BTFrameToolLocksV52 : public BTFrameToolLocksV49
{
public:
    BTFrameToolLocksV52() { m_highestLockId = 82; }
    ~BTFrameToolLocksV52() override = default;
};
