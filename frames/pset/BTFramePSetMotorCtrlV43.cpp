#include "BTFramePSetMotorCtrlV43.h"

const PSetStepVersion& BTFramePSetMotorCtrlV43::stepVersion() const
{
    return psetStepVersionV43();
}
