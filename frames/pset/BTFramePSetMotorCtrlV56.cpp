#include "BTFramePSetMotorCtrlV56.h"

const PSetStepVersion& BTFramePSetMotorCtrlV56::stepVersion() const
{
    return psetStepVersionV56();
}
