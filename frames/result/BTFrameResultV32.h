#pragma once

#include "BTFrameResultFamily.h"

// The result frame of tool API versions 32.
class BTFrameResultV32 : public BTFrameResultFamily
{
public:
    BTFrameResultV32();
    ~BTFrameResultV32() override = default;
};
