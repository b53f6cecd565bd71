#pragma once

#include "PSetMotorCtrlSection.h"

// The motor-control operations of the V43 step sections, with the link
// between consecutive steps of one build.
class BTFramePSetMotorCtrlV43 : public PSetMotorCtrlSection
{
public:
    ~BTFramePSetMotorCtrlV43() override = default;

    const PSetStepVersion& stepVersion() const override;
};
