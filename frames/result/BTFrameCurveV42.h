#pragma once

#include "BTFrameCurveFamily.h"

// The curve frame of tool API versions 42 to 46.
class BTFrameCurveV42 : public BTFrameCurveFamily
{
public:
    BTFrameCurveV42();
    ~BTFrameCurveV42() override = default;
};
