#include "BTFramePSetMotorCtrlV42.h"

const PSetStepVersion& BTFramePSetMotorCtrlV42::stepVersion() const
{
    return psetStepVersionV42();
}
