#include "BTFramePSetStepV42.h"

#include "PSetStepSectionImpl.h"

template class PSetStepSection<BTFramePSetMotorCtrlV42, BTFramePSetStrategyV42>;

const PSetStepVersion& BTFramePSetStepV42::stepVersion() const
{
    return psetStepVersionV42();
}
