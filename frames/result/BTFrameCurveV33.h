#pragma once

#include "BTFrameCurveFamily.h"

// The curve frame of tool API versions 33 to 35.
class BTFrameCurveV33 : public BTFrameCurveFamily
{
public:
    BTFrameCurveV33();
    ~BTFrameCurveV33() override = default;
};
