/*
 * Keeps the settings of a step that stops at a torque and checks them by one of two rule sets,
 * chosen by strategy: type 1 is loosening, everything else is tightening. check reads the limits
 * of the torque and angle monitors first, judges the own values against the tool and those limits,
 * then pushes the own values into the monitors as context and lets them check themselves. That
 * order matters, because the monitors must hold the current context before their check runs. The
 * same loosening split decides which parameter numbers getParameterValue answers.
 */
#include "ControlTorque.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <typeinfo>

namespace
{
const char* const kFile = "ControlTorque";

// Torques are brought to 3 digits before any comparison, so value and bound meet at the same
// precision and the reported numbers are those compared.
double r3(double x) { return roundToNbDigits(x, 3); }
} // namespace

// As a virtual base, Loggable has to be initialised here; the assignment then copies everything
// else.
ControlTorque::ControlTorque(const ControlTorque& other) : Loggable(other), StopCondition() { *this = other; }

StopCondition& ControlTorque::operator=(const StopCondition& other)
{
    // Only an exact ControlTorque source takes its own fields along. The cast selects the other
    // overload, so this does not call itself.
    if (typeid(other) == typeid(ControlTorque))
        return *this = static_cast<const ControlTorque&>(other);
    // For another kind of condition just the shared base part is taken over, and the torque, hold
    // and synchronisation fields keep their values.
    return StopCondition::operator=(other);
}

ControlTorque& ControlTorque::operator=(const ControlTorque& other)
{
    if (&other == this)
        return *this;
    // Base first, then the six own fields. The copy constructor, clone and resetToDefaults depend
    // on this list being complete.
    StopCondition::operator=(other);
    bHoldTorqueEnabled = other.bHoldTorqueEnabled;
    bSynchronisation = other.bSynchronisation;
    rBreakAwayTorque = other.rBreakAwayTorque;
    rHoldTime = other.rHoldTime;
    rHoldTorqueValue = other.rHoldTorqueValue;
    rTargetTorque = other.rTargetTorque;
    return *this;
}

bool ControlTorque::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    // Both objects must have exactly the same dynamic type, which keeps the comparison symmetric
    // and makes the static_cast below valid.
    if (typeid(other) != typeid(*this))
        return false;
    const ControlTorque& o = static_cast<const ControlTorque&>(other);
    return bHoldTorqueEnabled == o.bHoldTorqueEnabled && bSynchronisation == o.bSynchronisation &&
           rBreakAwayTorque == o.rBreakAwayTorque && rHoldTime == o.rHoldTime &&
           rHoldTorqueValue == o.rHoldTorqueValue && rTargetTorque == o.rTargetTorque &&
           StopCondition::operator==(other);
}

void ControlTorque::serializeAttributes(Serializer& serializer)
{
    // Base attributes come first and the own keys run from 101 to 106; unserializeAttributes must
    // use the same numbers, names and types.
    StopCondition::serializeAttributes(serializer);
    serializer.writeBool(101, "bHoldTorqueEnabled", bHoldTorqueEnabled);
    serializer.writeBool(102, "bSynchronisation", bSynchronisation);
    serializer.writeDouble(103, "rBreakAwayTorque", rBreakAwayTorque, -1);
    serializer.writeDouble(104, "rHoldTime", rHoldTime, -1);
    serializer.writeDouble(105, "rHoldTorqueValue", rHoldTorqueValue, -1);
    serializer.writeDouble(106, "rTargetTorque", rTargetTorque, -1);
}

void ControlTorque::unserializeAttributes(Serializer& serializer)
{
    StopCondition::unserializeAttributes(serializer);
    serializer.readBool(101, "bHoldTorqueEnabled", bHoldTorqueEnabled);
    serializer.readBool(102, "bSynchronisation", bSynchronisation);
    serializer.readDouble(103, "rBreakAwayTorque", rBreakAwayTorque);
    serializer.readDouble(104, "rHoldTime", rHoldTime);
    serializer.readDouble(105, "rHoldTorqueValue", rHoldTorqueValue);
    serializer.readDouble(106, "rTargetTorque", rTargetTorque);
}

void ControlTorque::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    // These values are reset in all cases, even without a tool and with keepWithoutTool set. That
    // flag protects just the abort torque and the target torque.
    bHoldTorqueEnabled = false;
    bSynchronisation = false;
    rHoldTime = 0.0;
    rHoldTorqueValue = 0.0;
    setRAbortAngle(1000.0);
    rBreakAwayTorque = 0.0;
    if (tool)
    {
        setRAbortTorque(tool->getToolMaximumTorque());
        // The target is half the tool maximum: a tool with 40 gives an abort torque of 40 and a
        // target of 20.
        rTargetTorque = 0.5 * tool->getToolMaximumTorque();
    }
    else if (!keepWithoutTool)
    {
        // Fixed fallback values for a caller that has no tool and does not want to keep the
        // present ones.
        setRAbortTorque(15.0);
        rTargetTorque = 5.0;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "initDefaultValue", "no tool parameter");
    }
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
}

void ControlTorque::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                          int* status, CheckReport* report, bool reportAll)
{
    MonitoringTorque* torque = getItsMonitoringTorque();
    MonitoringAngle* angle = getItsMonitoringAngle();
    // The monitor limits are read before the argument test because they are needed twice: as
    // bounds in the rules and as context afterwards, which is also set when arguments are missing.
    const double tMx = torque->getRMaxTorque();
    const double tMn = torque->getRMinTorque();
    const double threshold = angle->getRAngleThreshold();
    const double aMn = angle->getRMinAngle();
    const double aMx = angle->getRMaxAngle();
    const ModelCheck c(*this, kFile, "ControlTorque::check", report, getSpindleActionType(), status);

    // Missing arguments skip the own rules and set 0x2000, but do not end the method; the monitors
    // below are still called with the same pointers.
    if (!report || !spindleParameters || !tool)
    {
        c.log(Loggable::ERROR, "Bad tool parameter");
        c.setBits(0x2000);
    }
    else
    {
        const double ceiling = ModelCheck::angleCeiling(tool);
        const double t = tool->getToolMaximumTorque();
        const double l = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
        const double abortTorque = getRAbortTorque();
        const bool loosening = getStrategyType() == 1;
        // The tool is asked about refusal only when loosening. A refused loosening then enters
        // neither branch below, so no own value is judged.
        const bool refused = loosening && c.refuseWinchOption(tool, "Loosening not authorized for VOSKA tool");
        if (loosening && !refused)
        {
            // Each value gets two windows, an outer one whose breach is an ERROR (256) and a
            // recommended one whose breach is a WARNING (1). The error limit is tested before the
            // warning limit on each side and the first hit ends the chain. With t 20, l 25, tMx
            // 15, break-away 12 and abort 18, mx is 20 and rx is 12: a target of 14 is a WARNING,
            // 22 an ERROR.
            double v = r3(rTargetTorque);
            double mx = r3(std::min(t, l));
            double rx = r3(std::min({tMx, rBreakAwayTorque, abortTorque}));
            double rn = r3(tMn);
            if (ModelCheck::isAbove(v, mx))
                c.fail(Loggable::ERROR, "TargetTorque: ", v, ModelCheck::kBelow, mx, 256, 414, 0, mx);
            else if (ModelCheck::isAbove(v, rx))
                c.fail(Loggable::WARNING, "TargetTorque: ", v, ModelCheck::kBelow, rx, 1, 414, rn, rx);
            else if (ModelCheck::isBelow(v, 0))
                c.fail(Loggable::ERROR, "TargetTorque: ", v, ModelCheck::kAbove, 0, 256, 414, 0, mx);
            else if (ModelCheck::isBelow(v, rn))
                c.fail(Loggable::WARNING, "TargetTorque: ", v, ModelCheck::kAbove, rn, 1, 414, rn, rx);
            else if (reportAll)
                c.add(0, 414, 0, mx);

            // mx still holds the smaller of t and l from the target check and is reused as the
            // outer limit here.
            v = r3(rBreakAwayTorque);
            // Break-away should reach the target and both monitor limits, but the demand is capped
            // at the tool maximum. With tMn 2, target 8, tMx 10 and t 20 the lower bound is 10;
            // with tMx 30 it is 20 and not 30.
            rn = r3(std::min(std::max({tMn, rTargetTorque, tMx}), t));
            rx = r3(std::min(abortTorque, t));
            if (ModelCheck::isAbove(v, mx))
                c.fail(Loggable::ERROR, "BreakAwayTorque: ", v, ModelCheck::kAtMost, mx, 256, 423, 0, mx);
            else if (ModelCheck::isAbove(v, rx))
                c.fail(Loggable::WARNING, "BreakAwayTorque: ", v, ModelCheck::kAtMost, rx, 1, 423, rn, rx);
            else if (ModelCheck::isBelow(v, 0))
                c.fail(Loggable::ERROR, "BreakAwayTorque: ", v, ModelCheck::kAtLeast, 0, 256, 423, 0, mx);
            else if (ModelCheck::isBelow(v, rn))
                c.fail(Loggable::WARNING, "BreakAwayTorque: ", v, ModelCheck::kAtLeast, rn, 1, 423, rn, rx);
            else if (reportAll)
                c.add(0, 423, 0, mx);

            v = r3(abortTorque);
            // Abort may lie ten percent above the tool maximum unless l is lower: t 20 gives 22
            // with l 25, but 21 with l 21.
            mx = r3(std::min(1.1 * t, l));
            // Abort has to be at least as high as everything that should happen before it, so this
            // maximum is not capped. There is no recommended upper bound, hence three tests
            // instead of four.
            rn = r3(std::max({tMn, rTargetTorque, tMx, rBreakAwayTorque}));
            if (ModelCheck::isAbove(v, mx))
                c.fail(Loggable::ERROR, "AbortTorque: ", v, ModelCheck::kAtMost, mx, 256, 401, 0, mx);
            else if (ModelCheck::isBelow(v, 0))
                c.fail(Loggable::ERROR, "AbortTorque: ", v, ModelCheck::kAtLeast, 0, 256, 401, 0, mx);
            else if (ModelCheck::isBelow(v, rn))
                c.fail(Loggable::WARNING, "AbortTorque: ", v, ModelCheck::kAtLeast, rn, 1, 401, rn, mx);
            else if (reportAll)
                c.add(0, 401, 0, mx);
        }
        else if (!loosening)
        {
            const bool wrench = tool->isLumaspanTool();
            const double v = r3(rTargetTorque);
            // For action type 8 the limit is the value itself, so the upper ERROR cannot fire. The
            // wrench branch below replaces this limit again.
            double mx = getSpindleActionType() == 8 ? v : r3(std::min(t, l));
            double mn, rn, rx;
            if (wrench)
            {
                // Both windows are the same here, so a breach is always an ERROR and the two
                // WARNING tests never fire.
                mn = rn = r3(tMn);
                mx = rx = r3(tMx);
            }
            else
            {
                mn = r3(0.001);
                // The recommended minimum is 15 percent of the tool maximum or the monitor
                // minimum, whichever is higher: t 40 gives 6, and tMn 8 raises it to 8.
                rn = r3(std::max(0.15 * t, tMn));
                rx = r3(tMx);
            }
            if (ModelCheck::isAbove(v, mx))
                c.fail(Loggable::ERROR, "TargetTorque: ", v, ModelCheck::kBelow, mx, 256, 414, mn, mx);
            else if (ModelCheck::isAbove(v, rx))
                c.fail(Loggable::WARNING, "TargetTorque: ", v, ModelCheck::kBelow, rx, 1, 414, rn, rx, 21);
            else if (ModelCheck::isBelow(v, mn))
                c.fail(Loggable::ERROR, "TargetTorque: ", v, ModelCheck::kAbove, mn, 256, 414, mn, mx);
            else if (ModelCheck::isBelow(v, rn))
                c.fail(Loggable::WARNING, "TargetTorque: ", v, ModelCheck::kAbove, rn, 1, 414, rn, rx, 21);
            else if (reportAll)
                c.add(0, 414, mn, mx);

            // The abort angle is judged only when wrench is false.
            if (!wrench)
            {
                const double a = roundToNbDigits(getRAbortAngle(), 1);
                const double amx = roundToNbDigits(ceiling, 1);
                // The abort angle should not lie below either monitor angle. With limits 30 and
                // 90, an abort angle of 60 is a WARNING, and a negative one is an ERROR because
                // that test comes first.
                const double arn = roundToNbDigits(std::max(aMn, aMx), 1);
                if (ModelCheck::isAbove(a, amx))
                    c.fail(Loggable::ERROR, "AbortAngle: ", a, ModelCheck::kAtMost, amx, 512, 400, 0, amx);
                else if (ModelCheck::isBelow(a, 0))
                    c.fail(Loggable::ERROR, "AbortAngle: ", a, ModelCheck::kAtLeast, 0, 512, 400, 0, amx);
                else if (ModelCheck::isBelow(a, arn))
                    c.fail(Loggable::WARNING, "AbortAngle: ", a, ModelCheck::kAtLeast, arn, 2, 400, arn, amx);
                else if (reportAll)
                    c.add(0, 400, 0, amx);
            }
        }
    }

    // Context for the monitors, set on each call so that they never judge with values from an
    // earlier state. It must stay ahead of the two check calls.
    angle->setRCtxMaxTorque(tMx);
    angle->setRCtxMinTorque(tMn);
    angle->setRCtxAbortAngle(getRAbortAngle());
    angle->setRCtxTargetTorque(rTargetTorque);
    angle->setRCtxAbortTorque(getRAbortTorque());
    torque->setRCtxAbortTorque(getRAbortTorque());
    torque->setRCtxTargetTorque(rTargetTorque);
    torque->setRCtxBreakAwayTorque(rBreakAwayTorque);
    // The threshold lives in the angle monitor and is handed across, as the torque monitor has no
    // access to it here.
    torque->setRCtxAngleThreshold(threshold);
    angle->check(tool, spindleParameters, status, report, reportAll);
    torque->check(tool, spindleParameters, status, report, reportAll);
    // Copies the pointers so the loop does not hold container iterators while monitors run.
    std::vector<MonitoringCondition*> additional(beginAdditionalMonitoringCondition(),
                                                 endAdditionalMonitoringCondition());
    for (MonitoringCondition* m : additional)
    {
        // Additional monitors may be of different kinds, so each gets the full set of values
        // instead of a selection.
        m->setRCtxMaxTorque(tMx);
        m->setRCtxMinTorque(tMn);
        m->setRCtxAbortAngle(getRAbortAngle());
        m->setRCtxAbortTorque(getRAbortTorque());
        m->setRCtxTargetTorque(rTargetTorque);
        m->setRCtxBreakAwayTorque(rBreakAwayTorque);
        m->setRCtxAngleThreshold(threshold);
        m->check(tool, spindleParameters, status, report, reportAll);
    }
}

namespace
{
// Returns true so that it can close a strategy test with &&. When that test fails it is not called
// and value stays untouched.
template <class T> bool setFound(T& value, double real)
{
    value = static_cast<T>(real);
    return true;
}
} // namespace

bool ControlTorque::getParameterValue(const unsigned int& id, double& value) const
{
    // Higher numbers belong to the monitors and are searched there whatever the strategy.
    if (id > 451)
        return findInMonitors(id, value, baseKinds());
    const bool loosening = getStrategyType() == 1;
    switch (id)
    {
    // Loosening offers 401, 414 and 423; the other strategies offer 400, 414, 421, 422, 424 and
    // 425. Asking for 423 while tightening therefore gives false, not zero.
    case 400: return !loosening && setFound(value, getRAbortAngle());
    case 401: return loosening && setFound(value, getRAbortTorque());
    case 414: return setFound(value, rTargetTorque);
    // Flags are returned as 1.0 or 0.0, which lets the int overload reuse this method.
    case 421: return !loosening && setFound(value, bHoldTorqueEnabled ? 1.0 : 0.0);
    case 422: return !loosening && setFound(value, bSynchronisation ? 1.0 : 0.0);
    case 423: return loosening && setFound(value, rBreakAwayTorque);
    case 424: return !loosening && setFound(value, rHoldTime);
    case 425: return !loosening && setFound(value, rHoldTorqueValue);
    default: return false;
    }
}

bool ControlTorque::getParameterValue(const unsigned int& id, int& value) const
{
    // Monitor values are searched directly as int instead of going through the double overload.
    if (id > 451)
        return findInMonitors(id, value, baseKinds());
    double real = 0.0;
    // The double argument selects the other overload. Conversion runs only after a hit, and its
    // own result decides whether the call succeeds.
    return getParameterValue(id, real) && ModelCheck::toInt(real, value);
}
