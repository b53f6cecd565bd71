#pragma once

#include "PSetMotorCtrlSection.h"

// The motor-control operations of the V42 step sections, with the link
// between consecutive steps of one build.
class BTFramePSetMotorCtrlV42 : public PSetMotorCtrlSection
{
public:
    ~BTFramePSetMotorCtrlV42() override = default;

    const PSetStepVersion& stepVersion() const override;
};
