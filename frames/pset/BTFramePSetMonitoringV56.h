#pragma once

#include "PSetMonitoringSection.h"

// The monitoring operations of the V56 step sections.
class BTFramePSetMonitoringV56 : public PSetMonitoringSection
{
public:
    ~BTFramePSetMonitoringV56() override = default;

    const PSetStepVersion& stepVersion() const override;
};
