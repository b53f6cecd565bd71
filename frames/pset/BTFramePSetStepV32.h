#pragma once

#include "BTFramePSetMotorCtrlV32.h"
#include "BTFramePSetStrategyV32.h"
#include "PSetStepSection.h"

extern template class PSetStepSection<BTFramePSetMotorCtrlV32, BTFramePSetStrategyV32>;

// The V32 step sections: the V40 sections in 292-byte blocks without the pulse
// amplitude; a jog step's rehit monitoring is written.
class BTFramePSetStepV32 : public PSetStepSection<BTFramePSetMotorCtrlV32, BTFramePSetStrategyV32>
{
public:
    ~BTFramePSetStepV32() override = default;

    const PSetStepVersion& stepVersion() const override;
};
