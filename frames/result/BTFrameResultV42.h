#pragma once

#include "BTFrameResultFamily.h"

// The result frame of tool API versions 42.
class BTFrameResultV42 : public BTFrameResultFamily
{
public:
    BTFrameResultV42();
    ~BTFrameResultV42() override = default;
};
