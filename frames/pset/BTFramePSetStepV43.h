#pragma once

#include "BTFramePSetMotorCtrlV43.h"
#include "BTFramePSetStrategyV43.h"
#include "PSetStepSection.h"

extern template class PSetStepSection<BTFramePSetMotorCtrlV43, BTFramePSetStrategyV43>;

// The V43 step sections: one 295-byte step block per program step, no release threshold in the jog area.
class BTFramePSetStepV43 : public PSetStepSection<BTFramePSetMotorCtrlV43, BTFramePSetStrategyV43>
{
public:
    ~BTFramePSetStepV43() override = default;

    const PSetStepVersion& stepVersion() const override;
};
