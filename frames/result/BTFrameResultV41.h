#pragma once

#include "BTFrameResultFamily.h"

// The result frame of tool API versions 41.
class BTFrameResultV41 : public BTFrameResultFamily
{
public:
    BTFrameResultV41();
    ~BTFrameResultV41() override = default;
};
