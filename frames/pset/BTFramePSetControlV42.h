#pragma once

#include "BTFramePSetMonitoringV42.h"
#include "PSetControlSection.h"

extern template class PSetControlSection<BTFramePSetMonitoringV42>;

// The control operations of the V42 step sections.
class BTFramePSetControlV42 : public PSetControlSection<BTFramePSetMonitoringV42>
{
public:
    ~BTFramePSetControlV42() override = default;
};
