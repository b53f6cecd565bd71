#pragma once

#include "BTFrameToolMaxAccelerationV32.h"

// Maximum accelerations of API 40 on: the V32 block followed by the pulse
// acceleration and the pulse acceleration at low voltage.
class BTFrameToolMaxAccelerationV40 : public BTFrameToolMaxAccelerationV32
{
public:
    ~BTFrameToolMaxAccelerationV40() override = default;

    // False (logged, buffer empty) for any of the four outside 0 to 65535.
    bool build(RhpBinary& aBuffer, int iAcceleration, int iAccelerationLowVoltage, int iPulseAcceleration,
               int iPulseAccelerationLowVoltage) override;
    // 0; 8 (logged, every output 0) for a block that is not 8 bytes.
    int extract(const RhpBinary& aBuffer, int& iAcceleration, int& iAccelerationLowVoltage,
                int& iPulseAcceleration, int& iPulseAccelerationLowVoltage) override;
};
