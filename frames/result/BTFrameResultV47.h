#pragma once

#include "BTFrameResultFamily.h"

// The result frame of tool API versions 47 to 55.
class BTFrameResultV47 : public BTFrameResultFamily
{
public:
    BTFrameResultV47();
    ~BTFrameResultV47() override = default;
};
