#pragma once

#include "BTFramePSetControlV43.h"
#include "PSetStrategySection.h"

extern template class PSetStrategySection<BTFramePSetControlV43>;

// The strategy operations of the V43 step sections.
class BTFramePSetStrategyV43 : public PSetStrategySection<BTFramePSetControlV43>
{
public:
    ~BTFramePSetStrategyV43() override = default;
};
