#pragma once

#include "BTFramePSetControlV42.h"
#include "PSetStrategySection.h"

extern template class PSetStrategySection<BTFramePSetControlV42>;

// The strategy operations of the V42 step sections.
class BTFramePSetStrategyV42 : public PSetStrategySection<BTFramePSetControlV42>
{
public:
    ~BTFramePSetStrategyV42() override = default;
};
