#include "BTFrameAssemblyProcessV36.h"

BTFrameAssemblyProcessV36::BTFrameAssemblyProcessV36()
    : BTFrameAssemblyProcessV32("BTFrameAssemblyProcessV36", false)
{
}
