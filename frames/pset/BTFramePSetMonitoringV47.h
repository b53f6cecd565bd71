#pragma once

#include "PSetMonitoringSection.h"

// The monitoring operations of the V47 step sections.
class BTFramePSetMonitoringV47 : public PSetMonitoringSection
{
public:
    ~BTFramePSetMonitoringV47() override = default;

    const PSetStepVersion& stepVersion() const override;
};
