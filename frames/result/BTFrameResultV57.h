#pragma once

#include "BTFrameResultFamily.h"

// The result frame of tool API versions 57 to 59.
class BTFrameResultV57 : public BTFrameResultFamily
{
public:
    BTFrameResultV57();
    ~BTFrameResultV57() override = default;
};
