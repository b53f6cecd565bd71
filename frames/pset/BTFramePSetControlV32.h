#pragma once

#include "BTFramePSetMonitoringV32.h"
#include "PSetControlSection.h"

extern template class PSetControlSection<BTFramePSetMonitoringV32>;

// The control operations of the V32 step sections.
class BTFramePSetControlV32 : public PSetControlSection<BTFramePSetMonitoringV32>
{
public:
    ~BTFramePSetControlV32() override = default;
};
