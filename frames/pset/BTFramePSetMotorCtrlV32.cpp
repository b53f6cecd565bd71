#include "BTFramePSetMotorCtrlV32.h"

const PSetStepVersion& BTFramePSetMotorCtrlV32::stepVersion() const
{
    return psetStepVersionV32();
}
