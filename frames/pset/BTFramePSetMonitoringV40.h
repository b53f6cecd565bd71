#pragma once

#include "PSetMonitoringSection.h"

// The monitoring operations of the V40 step sections.
class BTFramePSetMonitoringV40 : public PSetMonitoringSection
{
public:
    ~BTFramePSetMonitoringV40() override = default;

    const PSetStepVersion& stepVersion() const override;
};
