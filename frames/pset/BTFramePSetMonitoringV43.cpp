#include "BTFramePSetMonitoringV43.h"

const PSetStepVersion& BTFramePSetMonitoringV43::stepVersion() const
{
    return psetStepVersionV43();
}
