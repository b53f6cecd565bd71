#pragma once

#include "BTFrameResultFamily.h"

// The result frame of tool API versions 56.
class BTFrameResultV56 : public BTFrameResultFamily
{
public:
    BTFrameResultV56();
    ~BTFrameResultV56() override = default;
};
