#pragma once

#include "BTFramePSetMotorCtrlV47.h"
#include "BTFramePSetStrategyV47.h"
#include "PSetStepSection.h"

extern template class PSetStepSection<BTFramePSetMotorCtrlV47, BTFramePSetStrategyV47>;

// The V47 step sections: one 295-byte step block per program step.
class BTFramePSetStepV47 : public PSetStepSection<BTFramePSetMotorCtrlV47, BTFramePSetStrategyV47>
{
public:
    ~BTFramePSetStepV47() override = default;

    const PSetStepVersion& stepVersion() const override;
};
