#include "BTFramePSetControlV40.h"

#include "PSetControlSectionImpl.h"

template class PSetControlSection<BTFramePSetMonitoringV40>;
