#pragma once

#include "BTFramePSetMotorCtrlV53.h"
#include "BTFramePSetStrategyV53.h"
#include "PSetStepSection.h"

extern template class PSetStepSection<BTFramePSetMotorCtrlV53, BTFramePSetStrategyV53>;

// The V53 step sections: one 299-byte step block per program step.
class BTFramePSetStepV53 : public PSetStepSection<BTFramePSetMotorCtrlV53, BTFramePSetStrategyV53>
{
public:
    ~BTFramePSetStepV53() override = default;

    const PSetStepVersion& stepVersion() const override;
};
