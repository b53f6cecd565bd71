#pragma once

#include "BTFramePSetStepV53.h"
#include "PSetFrameSection.h"

extern template class PSetFrameSection<BTFramePSetStepV53>;

// The PSet frame of tool API versions 53 to 55: 3114 bytes.
class BTFramePSetV53 : public PSetFrameSection<BTFramePSetStepV53>
{
public:
    ~BTFramePSetV53() override = default;

    const PSetFrameLayout& frameLayout() const override;
};
