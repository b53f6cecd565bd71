#pragma once

#include "BTFrameToolLocksV52.h"

// Tool-lock frame of API versions 55 to 57: knows the locks up to 89.
class BTFrameToolLocksV55 : public BTFrameToolLocksV52
{
public:
    BTFrameToolLocksV55() { m_highestLockId = 89; }
    ~BTFrameToolLocksV55() override = default;
};
