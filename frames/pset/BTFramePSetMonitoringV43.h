#pragma once

#include "PSetMonitoringSection.h"

// The monitoring operations of the V43 step sections.
class BTFramePSetMonitoringV43 : public PSetMonitoringSection
{
public:
    ~BTFramePSetMonitoringV43() override = default;

    const PSetStepVersion& stepVersion() const override;
};
