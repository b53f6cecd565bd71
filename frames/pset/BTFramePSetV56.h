#pragma once

#include "BTFramePSetStepV56.h"
#include "PSetFrameSection.h"

extern template class PSetFrameSection<BTFramePSetStepV56>;

// The PSet frame of tool API versions 56: 3118 bytes.
class BTFramePSetV56 : public PSetFrameSection<BTFramePSetStepV56>
{
public:
    ~BTFramePSetV56() override = default;

    const PSetFrameLayout& frameLayout() const override;
};
