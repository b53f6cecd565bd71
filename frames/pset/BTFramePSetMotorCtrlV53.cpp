#include "BTFramePSetMotorCtrlV53.h"

const PSetStepVersion& BTFramePSetMotorCtrlV53::stepVersion() const
{
    return psetStepVersionV53();
}
