#pragma once

#include "BTFrameCurveFamily.h"

// The curve frame of tool API versions 56 to 59.
class BTFrameCurveV56 : public BTFrameCurveFamily
{
public:
    BTFrameCurveV56();
    ~BTFrameCurveV56() override = default;
};
