#pragma once

#include "BTFramePSetStepV41.h"
#include "PSetFrameSection.h"

extern template class PSetFrameSection<BTFramePSetStepV41>;

// The PSet frame of tool API version 41: the V40 frame, writing external-tool steps.
class BTFramePSetV41 : public PSetFrameSection<BTFramePSetStepV41>
{
public:
    ~BTFramePSetV41() override = default;

    const PSetFrameLayout& frameLayout() const override;
};
