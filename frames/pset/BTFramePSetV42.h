#pragma once

#include "BTFramePSetStepV42.h"
#include "PSetFrameSection.h"

extern template class PSetFrameSection<BTFramePSetStepV42>;

// The PSet frame of tool API version 42: 3072 bytes.
class BTFramePSetV42 : public PSetFrameSection<BTFramePSetStepV42>
{
public:
    ~BTFramePSetV42() override = default;

    const PSetFrameLayout& frameLayout() const override;
};
