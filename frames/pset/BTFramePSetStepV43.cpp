#include "BTFramePSetStepV43.h"

#include "PSetStepSectionImpl.h"

template class PSetStepSection<BTFramePSetMotorCtrlV43, BTFramePSetStrategyV43>;

const PSetStepVersion& BTFramePSetStepV43::stepVersion() const
{
    return psetStepVersionV43();
}
