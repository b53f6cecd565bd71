#pragma once

#include "BTFrameToolLocksV55.h"

// Tool-lock frame of API versions 58 and 59: knows the locks up to 97.
class BTFrameToolLocksV58 : public BTFrameToolLocksV55
{
public:
    BTFrameToolLocksV58() { m_highestLockId = 97; }
    ~BTFrameToolLocksV58() override = default;
};
