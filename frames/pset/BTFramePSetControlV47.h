#pragma once

#include "BTFramePSetMonitoringV47.h"
#include "PSetControlSection.h"

extern template class PSetControlSection<BTFramePSetMonitoringV47>;

// The control operations of the V47 step sections.
class BTFramePSetControlV47 : public PSetControlSection<BTFramePSetMonitoringV47>
{
public:
    ~BTFramePSetControlV47() override = default;
};
