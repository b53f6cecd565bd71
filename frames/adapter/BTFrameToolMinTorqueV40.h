#pragma once

#include "BTFrameToolMinTorque.h"
#include "Loggable.h"

// Minimum torques of API 40 on: minimum and minimum at low voltage, counts of
// 0.1 N.m little-endian. Stateless.
class BTFrameToolMinTorqueV40 : public BTFrameToolMinTorque, public virtual Loggable
{
public:
    ~BTFrameToolMinTorqueV40() override = default;

    // Replaces the buffer's content by the 4-byte block; false (logged, buffer
    // empty) when a torque is negative, not a number, or beyond 6553.5 N.m.
    bool build(RhpBinary& aBuffer, double rMin, double rMinLowVoltage) override;
    // 0; 8 (logged, both torques 0) for a block that is not 4 bytes.
    int extract(const RhpBinary& aBuffer, double& rMin, double& rMinLowVoltage) override;
};
