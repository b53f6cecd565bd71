#pragma once

#include "BTFramePSetStepV47.h"
#include "PSetFrameSection.h"

extern template class PSetFrameSection<BTFramePSetStepV47>;

// The PSet frame of tool API versions 47 to 52: 3074 bytes.
class BTFramePSetV47 : public PSetFrameSection<BTFramePSetStepV47>
{
public:
    ~BTFramePSetV47() override = default;

    const PSetFrameLayout& frameLayout() const override;
};
