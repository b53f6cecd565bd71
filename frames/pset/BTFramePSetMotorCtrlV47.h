#pragma once

#include "PSetMotorCtrlSection.h"

// The motor-control operations of the V47 step sections, with the link
// between consecutive steps of one build.
class BTFramePSetMotorCtrlV47 : public PSetMotorCtrlSection
{
public:
    ~BTFramePSetMotorCtrlV47() override = default;

    const PSetStepVersion& stepVersion() const override;
};
