#include "SpindleActionWithMotorCtrl.h"

#include "ToolParameters.h"

unsigned int SpindleActionWithMotorCtrl::getPulseSpeedFromPercent(unsigned int percent, const ToolParameters* tool)
{
    if (!tool || !tool->isPulseTool() || !tool->getItsToolCharacteristics() ||
        !tool->getItsToolCharacteristics()->getItsMotorParameters())
        return 0;
    const std::uint32_t fullSpeed = tool->getItsToolCharacteristics()->getItsMotorParameters()->getPulseFullSpeed();
    return static_cast<std::uint32_t>(percent * fullSpeed) / 100u;
}
