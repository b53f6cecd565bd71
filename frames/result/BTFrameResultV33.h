#pragma once

#include "BTFrameResultFamily.h"

// The result frame of tool API versions 33.
class BTFrameResultV33 : public BTFrameResultFamily
{
public:
    BTFrameResultV33();
    ~BTFrameResultV33() override = default;
};
