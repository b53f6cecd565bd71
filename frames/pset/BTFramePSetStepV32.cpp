#include "BTFramePSetStepV32.h"

#include "PSetStepSectionImpl.h"

template class PSetStepSection<BTFramePSetMotorCtrlV32, BTFramePSetStrategyV32>;

const PSetStepVersion& BTFramePSetStepV32::stepVersion() const
{
    return psetStepVersionV32();
}
