#include "BTFramePSetStepV40.h"

#include "PSetStepSectionImpl.h"

template class PSetStepSection<BTFramePSetMotorCtrlV40, BTFramePSetStrategyV40>;

const PSetStepVersion& BTFramePSetStepV40::stepVersion() const
{
    return psetStepVersionV40();
}
