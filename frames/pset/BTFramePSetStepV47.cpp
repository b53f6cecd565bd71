#include "BTFramePSetStepV47.h"

#include "PSetStepSectionImpl.h"

template class PSetStepSection<BTFramePSetMotorCtrlV47, BTFramePSetStrategyV47>;

const PSetStepVersion& BTFramePSetStepV47::stepVersion() const
{
    return psetStepVersionV47();
}
