#include "BTFramePSetControlV53.h"

#include "PSetControlSectionImpl.h"

template class PSetControlSection<BTFramePSetMonitoringV53>;
