#pragma once

#include "BTFrameMotorParametersV32.h"

// Motor-parameters frame of API versions 40 to 56: the 116 bytes that end after
// pulseBackwardPower.
class BTFrameMotorParametersV40 : public BTFrameMotorParametersV32
{
public:
    ~BTFrameMotorParametersV40() override = default;

    bool build(RhpBinary& aBuffer, const MotorParameters& params, const ToolParameters& tool) override;
    int extract(const RhpBinary& aBuffer, MotorParameters& params, const ToolParameters& tool) override;
};
