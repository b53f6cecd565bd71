#include "BTFramePSetControlV43.h"

#include "PSetControlSectionImpl.h"

template class PSetControlSection<BTFramePSetMonitoringV43>;
