#pragma once

#include "ProgramTestTools.h"

#include <memory>
#include <string>
#include <vector>

// A control under a strategy of a chosen strategy and step type, its check
// run with standard output captured, and the control's own messages.
namespace controltest
{
using namespace programtest;

template <class Control> struct Owned
{
    // strategyType -1: a free-standing control without strategy.
    Owned(int strategyType, int stepType) : strategy(stepType, strategyType)
    {
        if (strategyType == -1)
            free.reset(new Control());
        else
            strategy.setItsStopCondition(new Control());
    }
    Control* operator->() { return get(); }
    Control* get() { return free ? free.get() : static_cast<Control*>(strategy.getItsStopCondition()); }
    TestStrategy strategy;
    std::unique_ptr<Control> free;
};

// The monitors report 5xx codes; the controls 400 to 451.
inline void ownMessages(const CheckReport& report, CheckReport& own, int below = 500)
{
    for (const CheckMsg* m : messages(report))
        if (m->getParameter() < below)
            own.addMsg(*m);
}

struct ControlRun
{
    int status = 0;
    CheckReport report;
    CheckReport own;
    std::string out;
};

template <class Control>
void run(ControlRun& r, Control* control, const ToolParameters* tool, const CycleParameterPerSpindle* spindle,
         bool reportAll, int initialStatus = 0, int ownBelow = 500)
{
    r.status = initialStatus;
    testing::internal::CaptureStdout();
    control->check(tool, spindle, &r.status, &r.report, reportAll);
    r.out = testing::internal::GetCapturedStdout();
    ownMessages(r.report, r.own, ownBelow);
}

inline ToolParameters winchTool()
{
    ToolParameters tool = makeTool(Cabled);
    tool.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
    return tool;
}

// Both embedded windows: torque 10..30, angle 100..200.
inline void setWindows(StopCondition* s)
{
    s->getItsMonitoringTorque()->setRMinTorque(10);
    s->getItsMonitoringTorque()->setRMaxTorque(30);
    s->getItsMonitoringAngle()->setRMinAngle(100);
    s->getItsMonitoringAngle()->setRMaxAngle(200);
}
} // namespace controltest
