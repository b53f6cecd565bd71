#pragma once

#include "PSetMotorCtrlSection.h"

// The motor-control operations of the V53 step sections, with the link
// between consecutive steps of one build.
class BTFramePSetMotorCtrlV53 : public PSetMotorCtrlSection
{
public:
    ~BTFramePSetMotorCtrlV53() override = default;

    const PSetStepVersion& stepVersion() const override;
};
