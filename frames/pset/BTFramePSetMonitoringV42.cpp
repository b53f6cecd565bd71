#include "BTFramePSetMonitoringV42.h"

const PSetStepVersion& BTFramePSetMonitoringV42::stepVersion() const
{
    return psetStepVersionV42();
}
