#pragma once

#include "BTFramePSetMotorCtrlV40.h"
#include "BTFramePSetStrategyV40.h"
#include "PSetStepSection.h"

extern template class PSetStepSection<BTFramePSetMotorCtrlV40, BTFramePSetStrategyV40>;

// The V40 step sections: the V42 sections in 294-byte blocks without the
// ignore-NOK byte; external-tool steps are refused.
class BTFramePSetStepV40 : public PSetStepSection<BTFramePSetMotorCtrlV40, BTFramePSetStrategyV40>
{
public:
    ~BTFramePSetStepV40() override = default;

    const PSetStepVersion& stepVersion() const override;
};
