/*
 * Instantiates the V56 step section and ties it to its version description.
 */
#include "BTFramePSetStepV56.h"

#include "PSetStepSectionImpl.h"

template class PSetStepSection<BTFramePSetMotorCtrlV56, BTFramePSetStrategyV56>;

const PSetStepVersion& BTFramePSetStepV56::stepVersion() const
{
    return psetStepVersionV56();
}
