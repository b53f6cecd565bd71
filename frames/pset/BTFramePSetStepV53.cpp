/*
 * Instantiates the V53 step section and ties it to its version description.
 */
#include "BTFramePSetStepV53.h"

#include "PSetStepSectionImpl.h"

template class PSetStepSection<BTFramePSetMotorCtrlV53, BTFramePSetStrategyV53>;

const PSetStepVersion& BTFramePSetStepV53::stepVersion() const
{
    return psetStepVersionV53();
}
