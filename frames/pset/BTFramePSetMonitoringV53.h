#pragma once

#include "PSetMonitoringSection.h"

// The monitoring operations of the V53 step sections.
class BTFramePSetMonitoringV53 : public PSetMonitoringSection
{
public:
    ~BTFramePSetMonitoringV53() override = default;

    const PSetStepVersion& stepVersion() const override;
};
