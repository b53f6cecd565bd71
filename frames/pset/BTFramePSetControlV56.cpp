#include "BTFramePSetControlV56.h"

#include "PSetControlSectionImpl.h"

template class PSetControlSection<BTFramePSetMonitoringV56>;
