#pragma once

#include "BTFramePSetControlV56.h"
#include "PSetStrategySection.h"

extern template class PSetStrategySection<BTFramePSetControlV56>;

// The strategy operations of the V56 step sections.
class BTFramePSetStrategyV56 : public PSetStrategySection<BTFramePSetControlV56>
{
public:
    ~BTFramePSetStrategyV56() override = default;
};
