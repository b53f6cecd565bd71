#pragma once

#include "BTFramePSetMonitoringV53.h"
#include "PSetControlSection.h"

extern template class PSetControlSection<BTFramePSetMonitoringV53>;

// The control operations of the V53 step sections.
class BTFramePSetControlV53 : public PSetControlSection<BTFramePSetMonitoringV53>
{
public:
    ~BTFramePSetControlV53() override = default;
};
