#pragma once

#include "SpindleAction.h"

class MotorCtrl;

// Intermediate base of the step classes that own a motor control.
class SpindleActionWithMotorCtrl : public SpindleAction
{
public:
    virtual MotorCtrl* getMotorCtrl() const = 0;

    // percent x the tool's pulse full speed / 100 in unsigned arithmetic, for
    // a pulse tool; otherwise 0.
    static unsigned int getPulseSpeedFromPercent(unsigned int percent, const ToolParameters* tool);
};
