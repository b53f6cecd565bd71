#pragma once

#include "BTFrameResultFamily.h"

// The result frame of tool API versions 34 to 36 and 40.
class BTFrameResultV34 : public BTFrameResultFamily
{
public:
    BTFrameResultV34();
    ~BTFrameResultV34() override = default;
};
