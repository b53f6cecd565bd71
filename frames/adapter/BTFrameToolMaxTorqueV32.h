#pragma once

#include "BTFrameToolMaxTorque.h"
#include "Loggable.h"

// Maximum torques of API 32 to 36: maximum and maximum at low voltage, counts of
// 0.1 N.m little-endian. Stateless.
class BTFrameToolMaxTorqueV32 : public BTFrameToolMaxTorque, public virtual Loggable
{
public:
    ~BTFrameToolMaxTorqueV32() override = default;

    // Replaces the buffer's content by the 4-byte block; false (logged, buffer
    // empty) when a maximum is negative, not a number, or beyond 6553.5 N.m.
    // The pulse flag and the continuous torques are not used.
    bool build(RhpBinary& aBuffer, bool bPulse, double rMax, double rMaxLowVoltage, double rContinuous,
               double rContinuousLowVoltage) override;
    // 0, the continuous torques 0; 8 (logged, every torque 0) for a block that is not 4 bytes.
    int extract(const RhpBinary& aBuffer, bool& bPulse, double& rMax, double& rMaxLowVoltage,
                double& rContinuous, double& rContinuousLowVoltage) override;

protected:
    // The counts of the sent torques, in order, in place of the buffer's content;
    // false (logged under source, buffer empty) when a checked torque does not
    // fit. Every sent torque is one of the checked ones, or 0.
    bool appendTorques(const char* source, RhpBinary& aBuffer, const double* checked, int checkedCount,
                       const double* sent, int sentCount);
};
