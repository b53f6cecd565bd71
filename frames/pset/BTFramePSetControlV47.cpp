#include "BTFramePSetControlV47.h"

#include "PSetControlSectionImpl.h"

template class PSetControlSection<BTFramePSetMonitoringV47>;
