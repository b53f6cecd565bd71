#pragma once

#include "BTFramePSetStepV32.h"
#include "PSetFrameSection.h"

extern template class PSetFrameSection<BTFramePSetStepV32>;

// The PSet frame of tool API versions 32 to 36: 3034 bytes.
class BTFramePSetV32 : public PSetFrameSection<BTFramePSetStepV32>
{
public:
    ~BTFramePSetV32() override = default;

    const PSetFrameLayout& frameLayout() const override;
};
