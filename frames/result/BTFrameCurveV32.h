#pragma once

#include "BTFrameCurveFamily.h"

// The curve frame of tool API versions 32.
class BTFrameCurveV32 : public BTFrameCurveFamily
{
public:
    BTFrameCurveV32();
    ~BTFrameCurveV32() override = default;
};
