#pragma once

#include "BTFramePSetMotorCtrlV56.h"
#include "BTFramePSetStrategyV56.h"
#include "PSetStepSection.h"

extern template class PSetStepSection<BTFramePSetMotorCtrlV56, BTFramePSetStrategyV56>;

// The V56 step sections: one 299-byte step block per program step.
class BTFramePSetStepV56 : public PSetStepSection<BTFramePSetMotorCtrlV56, BTFramePSetStrategyV56>
{
public:
    ~BTFramePSetStepV56() override = default;

    const PSetStepVersion& stepVersion() const override;
};
