#include "BTFramePSetMotorCtrlV40.h"

const PSetStepVersion& BTFramePSetMotorCtrlV40::stepVersion() const
{
    return psetStepVersionV40();
}
