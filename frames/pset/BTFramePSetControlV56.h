#pragma once

#include "BTFramePSetMonitoringV56.h"
#include "PSetControlSection.h"

extern template class PSetControlSection<BTFramePSetMonitoringV56>;

// The control operations of the V56 step sections.
class BTFramePSetControlV56 : public PSetControlSection<BTFramePSetMonitoringV56>
{
public:
    ~BTFramePSetControlV56() override = default;
};
