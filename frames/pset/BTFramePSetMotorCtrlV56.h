#pragma once

#include "PSetMotorCtrlSection.h"

// The motor-control operations of the V56 step sections, with the link
// between consecutive steps of one build.
class BTFramePSetMotorCtrlV56 : public PSetMotorCtrlSection
{
public:
    ~BTFramePSetMotorCtrlV56() override = default;

    const PSetStepVersion& stepVersion() const override;
};
