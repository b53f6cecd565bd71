#include "BTFramePSetMonitoringV47.h"

const PSetStepVersion& BTFramePSetMonitoringV47::stepVersion() const
{
    return psetStepVersionV47();
}
