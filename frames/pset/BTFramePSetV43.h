#pragma once

#include "BTFramePSetStepV43.h"
#include "PSetFrameSection.h"

extern template class PSetFrameSection<BTFramePSetStepV43>;

// The PSet frame of tool API versions 43 to 46: 3072 bytes.
class BTFramePSetV43 : public PSetFrameSection<BTFramePSetStepV43>
{
public:
    ~BTFramePSetV43() override = default;

    const PSetFrameLayout& frameLayout() const override;
};
