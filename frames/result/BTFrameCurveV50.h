#pragma once

#include "BTFrameCurveFamily.h"

// The curve frame of tool API versions 50 to 55.
class BTFrameCurveV50 : public BTFrameCurveFamily
{
public:
    BTFrameCurveV50();
    ~BTFrameCurveV50() override = default;
};
