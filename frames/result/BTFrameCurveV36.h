#pragma once

#include "BTFrameCurveFamily.h"

// The curve frame of tool API versions 36, 40 and 41.
class BTFrameCurveV36 : public BTFrameCurveFamily
{
public:
    BTFrameCurveV36();
    ~BTFrameCurveV36() override = default;
};
