#pragma once

#include "BTFramePSetControlV32.h"
#include "PSetStrategySection.h"

extern template class PSetStrategySection<BTFramePSetControlV32>;

// The strategy operations of the V32 step sections.
class BTFramePSetStrategyV32 : public PSetStrategySection<BTFramePSetControlV32>
{
public:
    ~BTFramePSetStrategyV32() override = default;
};
