#pragma once

#include "BTFramePSetMotorCtrlV42.h"
#include "BTFramePSetStrategyV42.h"
#include "PSetStepSection.h"

extern template class PSetStepSection<BTFramePSetMotorCtrlV42, BTFramePSetStrategyV42>;

// The V42 step sections: the V43 blocks without the loosening pulse amplitude,
// the single-speed profile and the prevailing offset-level byte.
class BTFramePSetStepV42 : public PSetStepSection<BTFramePSetMotorCtrlV42, BTFramePSetStrategyV42>
{
public:
    ~BTFramePSetStepV42() override = default;

    const PSetStepVersion& stepVersion() const override;
};
