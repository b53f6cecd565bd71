#include "BTFramePSetMotorCtrlV47.h"

const PSetStepVersion& BTFramePSetMotorCtrlV47::stepVersion() const
{
    return psetStepVersionV47();
}
