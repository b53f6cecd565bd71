#include "BTFramePSetMonitoringV40.h"

const PSetStepVersion& BTFramePSetMonitoringV40::stepVersion() const
{
    return psetStepVersionV40();
}
