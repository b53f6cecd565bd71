#pragma once

#include "BTFramePSetStepV40.h"
#include "PSetFrameSection.h"

extern template class PSetFrameSection<BTFramePSetStepV40>;

// The PSet frame of tool API version 40: 3060 bytes.
class BTFramePSetV40 : public PSetFrameSection<BTFramePSetStepV40>
{
public:
    ~BTFramePSetV40() override = default;

    const PSetFrameLayout& frameLayout() const override;
};
