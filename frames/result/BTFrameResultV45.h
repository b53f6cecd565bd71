#pragma once

#include "BTFrameResultFamily.h"

// The result frame of tool API versions 45 and 46.
class BTFrameResultV45 : public BTFrameResultFamily
{
public:
    BTFrameResultV45();
    ~BTFrameResultV45() override = default;
};
