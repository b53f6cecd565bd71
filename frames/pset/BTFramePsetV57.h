#pragma once

#include "BTFramePSetStepV56.h"
#include "PSetFrameSection.h"

extern template class PSetFrameSection<BTFramePSetStepV56>;

// The PSet frame of tool API versions 57, 58 and 59: 3122 bytes.
class BTFramePsetV57 : public PSetFrameSection<BTFramePSetStepV56>
{
public:
    ~BTFramePsetV57() override = default;

    const PSetFrameLayout& frameLayout() const override;
};
