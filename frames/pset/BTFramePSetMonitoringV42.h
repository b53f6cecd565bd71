#pragma once

#include "PSetMonitoringSection.h"

// The monitoring operations of the V42 step sections.
class BTFramePSetMonitoringV42 : public PSetMonitoringSection
{
public:
    ~BTFramePSetMonitoringV42() override = default;

    const PSetStepVersion& stepVersion() const override;
};
