#pragma once

#include "BTFrameMotorParametersV40.h"

// Motor-parameters frame of API versions 57 to 59: a bare 120-byte block that
// adds the two prevailing pulse fields at 116 and 118. Stateless.
class BTFrameMotorParametersV57 : public BTFrameMotorParametersV40
{
public:
    ~BTFrameMotorParametersV57() override = default;

    bool build(RhpBinary& aBuffer, const MotorParameters& params, const ToolParameters& tool) override;
    int extract(const RhpBinary& aBuffer, MotorParameters& params, const ToolParameters& tool) override;
};
