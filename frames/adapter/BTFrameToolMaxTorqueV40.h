#pragma once

#include "BTFrameToolMaxTorqueV32.h"

// Maximum torques of API 40 on, 8 bytes: for a pulse tool continuous, continuous
// at low voltage, maximum, maximum at low voltage; for another tool maximum,
// maximum at low voltage and two zero counts.
class BTFrameToolMaxTorqueV40 : public BTFrameToolMaxTorqueV32
{
public:
    ~BTFrameToolMaxTorqueV40() override = default;

    // False (logged, buffer empty) when any of the four torques does not fit.
    bool build(RhpBinary& aBuffer, bool bPulse, double rMax, double rMaxLowVoltage, double rContinuous,
               double rContinuousLowVoltage) override;
    // 0; 8 (logged, every torque 0) for a block that is not 8 bytes.
    int extract(const RhpBinary& aBuffer, bool& bPulse, double& rMax, double& rMaxLowVoltage,
                double& rContinuous, double& rContinuousLowVoltage) override;
};
