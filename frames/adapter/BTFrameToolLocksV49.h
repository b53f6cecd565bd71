#pragma once

#include "BTFrameToolLocksV35.h"

// Tool-lock frame of API versions 49 to 51: knows the locks up to 76.
class BTFrameToolLocksV49 : public BTFrameToolLocksV35
{
public:
    BTFrameToolLocksV49() { m_highestLockId = 76; }
    ~BTFrameToolLocksV49() override = default;
};
