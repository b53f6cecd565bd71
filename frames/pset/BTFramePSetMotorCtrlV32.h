#pragma once

#include "PSetMotorCtrlSection.h"

// The motor-control operations of the V32 step sections, with the link
// between consecutive steps of one build.
class BTFramePSetMotorCtrlV32 : public PSetMotorCtrlSection
{
public:
    ~BTFramePSetMotorCtrlV32() override = default;

    const PSetStepVersion& stepVersion() const override;
};
