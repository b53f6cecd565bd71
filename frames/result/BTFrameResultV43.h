#pragma once

#include "BTFrameResultFamily.h"

// The result frame of tool API versions 43 and 44.
class BTFrameResultV43 : public BTFrameResultFamily
{
public:
    BTFrameResultV43();
    ~BTFrameResultV43() override = default;
};
