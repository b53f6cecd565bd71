#include "BTFramePSetStepV41.h"

const PSetStepVersion& BTFramePSetStepV41::stepVersion() const
{
    return psetStepVersionV41();
}
