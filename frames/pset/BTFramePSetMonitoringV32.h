#pragma once

#include "PSetMonitoringSection.h"

// The monitoring operations of the V32 step sections.
class BTFramePSetMonitoringV32 : public PSetMonitoringSection
{
public:
    ~BTFramePSetMonitoringV32() override = default;

    const PSetStepVersion& stepVersion() const override;
};
