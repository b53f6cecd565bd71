#pragma once

#include "BTFramePSetControlV40.h"
#include "PSetStrategySection.h"

extern template class PSetStrategySection<BTFramePSetControlV40>;

// The strategy operations of the V40 step sections.
class BTFramePSetStrategyV40 : public PSetStrategySection<BTFramePSetControlV40>
{
public:
    ~BTFramePSetStrategyV40() override = default;
};
