#pragma once

#include "PSetMotorCtrlSection.h"

// The motor-control operations of the V40 step sections, with the link
// between consecutive steps of one build.
class BTFramePSetMotorCtrlV40 : public PSetMotorCtrlSection
{
public:
    ~BTFramePSetMotorCtrlV40() override = default;

    const PSetStepVersion& stepVersion() const override;
};
