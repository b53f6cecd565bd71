#pragma once

#include "BTFrameToolLocksV33.h"

// Tool-lock frame of API versions 35 to 48: knows the locks up to 51.
class BTFrameToolLocksV35 : public BTFrameToolLocksV33
{
public:
    BTFrameToolLocksV35() { m_highestLockId = 51; }
    ~BTFrameToolLocksV35() override = default;
};
