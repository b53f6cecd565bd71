#pragma once

#include "BTFramePSetControlV53.h"
#include "PSetStrategySection.h"

extern template class PSetStrategySection<BTFramePSetControlV53>;

// The strategy operations of the V53 step sections.
class BTFramePSetStrategyV53 : public PSetStrategySection<BTFramePSetControlV53>
{
public:
    ~BTFramePSetStrategyV53() override = default;
};
