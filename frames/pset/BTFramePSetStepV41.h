#pragma once

#include "BTFramePSetMotorCtrlV40.h"
#include "BTFramePSetStrategyV40.h"
#include "PSetStepSection.h"

extern template class PSetStepSection<BTFramePSetMotorCtrlV40, BTFramePSetStrategyV40>;

// The V41 step sections: the V40 sections, and external-tool steps written as
// step code 103.
class BTFramePSetStepV41 : public PSetStepSection<BTFramePSetMotorCtrlV40, BTFramePSetStrategyV40>
{
public:
    ~BTFramePSetStepV41() override = default;

    const PSetStepVersion& stepVersion() const override;
};
