#pragma once

#include "BTFramePSetMonitoringV40.h"
#include "PSetControlSection.h"

extern template class PSetControlSection<BTFramePSetMonitoringV40>;

// The control operations of the V40 step sections.
class BTFramePSetControlV40 : public PSetControlSection<BTFramePSetMonitoringV40>
{
public:
    ~BTFramePSetControlV40() override = default;
};
