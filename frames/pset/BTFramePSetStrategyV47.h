#pragma once

#include "BTFramePSetControlV47.h"
#include "PSetStrategySection.h"

extern template class PSetStrategySection<BTFramePSetControlV47>;

// The strategy operations of the V47 step sections.
class BTFramePSetStrategyV47 : public PSetStrategySection<BTFramePSetControlV47>
{
public:
    ~BTFramePSetStrategyV47() override = default;
};
