#pragma once

#include "BTFrameCurveFamily.h"

// The curve frame of tool API versions 47 to 49.
class BTFrameCurveV47 : public BTFrameCurveFamily
{
public:
    BTFrameCurveV47();
    ~BTFrameCurveV47() override = default;
};
