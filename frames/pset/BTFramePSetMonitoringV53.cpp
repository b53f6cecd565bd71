#include "BTFramePSetMonitoringV53.h"

const PSetStepVersion& BTFramePSetMonitoringV53::stepVersion() const
{
    return psetStepVersionV53();
}
