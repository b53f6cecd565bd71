#pragma once

#include "BTFramePSetMonitoringV43.h"
#include "PSetControlSection.h"

extern template class PSetControlSection<BTFramePSetMonitoringV43>;

// The control operations of the V43 step sections.
class BTFramePSetControlV43 : public PSetControlSection<BTFramePSetMonitoringV43>
{
public:
    ~BTFramePSetControlV43() override = default;
};
