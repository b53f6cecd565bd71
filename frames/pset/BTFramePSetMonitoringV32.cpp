#include "BTFramePSetMonitoringV32.h"

const PSetStepVersion& BTFramePSetMonitoringV32::stepVersion() const
{
    return psetStepVersionV32();
}
