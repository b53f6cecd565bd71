#include "BTFramePSetMonitoringV56.h"

const PSetStepVersion& BTFramePSetMonitoringV56::stepVersion() const
{
    return psetStepVersionV56();
}
