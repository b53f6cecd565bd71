/*
 * Copies, compares, stores, defaults and validates a torque window. The limits for the window are
 * not fixed: check picks them from the control type, the strategy, the kind of tool and the
 * torques of the surrounding context. It first fills one Bounds for the maximum and one for the
 * minimum, and only then runs both values through checkValue. The choice of limits and the order
 * of the tests are thus kept apart.
 */
#include "MonitoringTorque.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <cmath>

namespace
{
const char* const kFile = "MonitoringTorque";

// Values and bounds both go through this rounding, so that they are compared at the same
// three-digit precision.
double r3(double x) { return roundToNbDigits(x, 3); }

// The four bounds of one value; hasRn false where the case has no
// recommended minimum, and then noRnMin is the warning's minimum.
struct Bounds
{
    // Mandatory maximum and minimum, then recommended maximum and minimum. The braced lists in
    // check fill them by position, so this order must not change.
    double mx, mn, rx, rn;
    bool hasRn = true;
    double noRnMin = 0.0;
};

// At most one result comes out, and the first matching test wins. With mandatory bounds 0 to 110
// and recommended bounds 40 to 46, a value of 120 is an error, 50 and 30 are warnings, and 42 is
// reported only with reportAll. Where the recommended bounds equal the mandatory ones, the warning
// branches cannot be reached.
void checkValue(const ModelCheck& c, const char* label, int parameter, double v, const Bounds& b, bool reportAll)
{
    if (ModelCheck::isAbove(v, b.mx))
        c.fail(Loggable::ERROR, label, v, ModelCheck::kAtMost, b.mx, 256, parameter, b.mn, b.mx);
    else if (ModelCheck::isAbove(v, b.rx))
        c.fail(Loggable::WARNING, label, v, ModelCheck::kAtMost, b.rx, 1, parameter, b.hasRn ? b.rn : b.noRnMin,
               b.rx);
    else if (ModelCheck::isBelow(v, b.mn))
        c.fail(Loggable::ERROR, label, v, ModelCheck::kAtLeast, b.mn, 256, parameter, b.mn, b.mx);
    else if (b.hasRn && ModelCheck::isBelow(v, b.rn))
        c.fail(Loggable::WARNING, label, v, ModelCheck::kAtLeast, b.rn, 1, parameter, b.rn, b.rx);
    else if (reportAll)
        c.add(0, parameter, b.mn, b.mx);
}
} // namespace

MonitoringTorque& MonitoringTorque::operator=(const MonitoringTorque& other)
{
    if (&other == this)
        return *this;
    bOffsetReset = other.bOffsetReset;
    bTorqueReset = other.bTorqueReset;
    rMaxTorque = other.rMaxTorque;
    rMinTorque = other.rMinTorque;
    tEnumTorqueMonitoring = other.tEnumTorqueMonitoring;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringTorque::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    // The cast below depends on this test. The torques are then compared exactly, without
    // rounding.
    if (!isSameClass(other))
        return false;
    const MonitoringTorque& o = static_cast<const MonitoringTorque&>(other);
    return bOffsetReset == o.bOffsetReset && bTorqueReset == o.bTorqueReset &&
           tEnumTorqueMonitoring == o.tEnumTorqueMonitoring && rMaxTorque == o.rMaxTorque &&
           rMinTorque == o.rMinTorque && MonitoringCondition::operator==(other);
}

// unserializeAttributes reads by the same numbers and names, so the two lists must be kept
// identical.
void MonitoringTorque::serializeAttributes(Serializer& serializer)
{
    serializer.writeBool(1, "bOffsetReset", bOffsetReset);
    serializer.writeBool(2, "bTorqueReset", bTorqueReset);
    serializer.writeDouble(3, "rMaxTorque", rMaxTorque, -1);
    serializer.writeDouble(4, "rMinTorque", rMinTorque, -1);
    serializer.writeInt32(5, "tEnumTorqueMonitoring", tEnumTorqueMonitoring);
}

void MonitoringTorque::unserializeAttributes(Serializer& serializer)
{
    serializer.readBool(1, "bOffsetReset", bOffsetReset);
    serializer.readBool(2, "bTorqueReset", bTorqueReset);
    serializer.readDouble(3, "rMaxTorque", rMaxTorque);
    serializer.readDouble(4, "rMinTorque", rMinTorque);
    serializer.readInt32(5, "tEnumTorqueMonitoring", tEnumTorqueMonitoring);
}

bool MonitoringTorque::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 542: value = rMaxTorque; return true;
    case 543: value = rMinTorque; return true;
    case 544:
        // A mode above 2 is treated like an unknown id: the result is false and value keeps its
        // old content.
        if (tEnumTorqueMonitoring > 2)
            return false;
        value = tEnumTorqueMonitoring;
        return true;
    case 556: value = bTorqueReset ? 1.0 : 0.0; return true;
    case 561: value = bOffsetReset ? 1.0 : 0.0; return true;
    default: return false;
    }
}

// The two flags and the mode are reset whether or not there is a tool. Without one, the torques
// become 0 to 10 with a warning, or stay untouched when keepWithoutTool is set.
void MonitoringTorque::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    bOffsetReset = false;
    bTorqueReset = true;
    tEnumTorqueMonitoring = 0;
    if (tool)
    {
        const double t = tool->getToolMaximumTorque();
        rMinTorque = tool->isLumaspanTool() ? 0.1 * t : 0.0;
        rMaxTorque = t;
        // For a pulse tool under control type 7 the continuous torque replaces the maximum torque;
        // check also uses the continuous torque as a cap for such tools.
        if (tool->isPulseTool() && getControlType() == 7)
            rMaxTorque = tool->getToolContinuousTorque();
    }
    else if (!keepWithoutTool)
    {
        rMaxTorque = 10.0;
        rMinTorque = 0.0;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "MonitoringTorque::initDefaultValue", "no tool parameter");
    }
}

void MonitoringTorque::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                             int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "MonitoringTorque::check", report, getSpindleActionType(), status);
    // Unlike the sibling conditions, this one also needs a stop condition, and its absence gets a
    // log line of its own. Nothing may be read from tool or spindleParameters before this test.
    if (!report || !spindleParameters || !tool || !getItsStopCondition())
    {
        c.log(Loggable::ERROR, "Bad tool parameter");
        if (!getItsStopCondition())
            KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check", "itsStopCondition is NULL");
        c.setBits(0x2000);
        return;
    }
    const double t = tool->getToolMaximumTorque();
    const double rf = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
    const int control = getControlType();
    const bool wrench = tool->isLumaspanTool();
    const bool external = getSpindleActionType() == 8;
    const double maxV = r3(rMaxTorque);
    const double minV = r3(rMinTorque);
    // For action type 8 the bound is the value itself, so it can never be exceeded. Otherwise 10
    // percent above the tool's maximum is allowed, up to the remove-fastener limit: a tool of 100
    // gives 110 with a limit of 120, and 105 with a limit of 105.
    const double m1Max = external ? maxV : r3(std::min(1.1 * t, rf));
    const double m0Max = external ? maxV : r3(std::min(t, rf));
    const double m0Min = external ? minV : r3(std::min(t, rf));
    const double target = getRCtxTargetTorque();
    const double abortTorque = getRCtxAbortTorque();
    // Both start with unset limits, so each case that goes on to checkValue has to assign both.
    Bounds bMax;
    Bounds bMin;
    switch (control)
    {
    case 0:
    case 2:
    case 3:
    case 13:
        if (getStrategyType() == 1)
        {
            // The recommended maximum lies between the larger of target and minimum and the
            // smaller of abort and break-away torque. Target 30, minimum 20, abort 60 and
            // break-away 50 give 30 to 50.
            bMax = {m1Max, 0, r3(std::min(abortTorque, getRCtxBreakAwayTorque())), r3(std::max(target, rMinTorque))};
            bMin = {m0Min, 0, r3(std::min({abortTorque, getRCtxBreakAwayTorque(), rMaxTorque, target})), 0};
            // This must follow the braced assignment, which builds a whole new Bounds and so puts
            // hasRn back to true.
            bMin.hasRn = false;
            bMin.noRnMin = 0;
        }
        else if (!wrench)
        {
            // Apart from control type 3, the recommended window follows the target. A target of 40
            // recommends at most 46 for the maximum and at least 34 for the minimum torque.
            bMax = {m1Max, r3(0.001), control == 3 ? r3(std::min(abortTorque, rf)) : r3(1.15 * target),
                    r3(std::max(rMinTorque, target))};
            double rx = std::min(rMaxTorque, target);
            if (control == 3)
                rx = std::min(rx, abortTorque);
            bMin = {m0Min, 0, r3(rx), r3(0.85 * target)};
        }
        else
        {
            // Recommended and mandatory bounds are equal here, so a wrench gets errors but no
            // warnings. The target separates the two values: the maximum must not be below it, nor
            // the minimum above it.
            bMax = {r3(rf), r3(target), r3(rf), r3(target)};
            bMin = {r3(target), r3(getRCtxAngleThreshold()), r3(target), r3(getRCtxAngleThreshold())};
        }
        break;
    case 1:
    case 4:
    case 5:
    case 9:
    case 10:
    case 14:
        if (!wrench)
        {
            // These control types get no 10 percent margin, and the abort torque takes the place
            // of the target as the recommended ceiling.
            bMax = {m0Max, r3(0.001), r3(abortTorque), r3(rMinTorque)};
            bMin = {m0Min, 0, r3(std::min(rMaxTorque, abortTorque)), 0};
            bMin.hasRn = false;
            // Since there is no recommended minimum, this value is used only as the lower end of
            // the range passed with a warning about too high a minimum torque.
            bMin.noRnMin = minV;
        }
        else
        {
            // The two settings limit each other. With an angle threshold of 5, a window of 10 to
            // 40 and a remove-fastener limit of 80, the maximum may be 10 to 80 and the minimum 5
            // to 40.
            bMax = {r3(rf), r3(rMinTorque), r3(rf), r3(rMinTorque)};
            bMin = {r3(rMaxTorque), r3(getRCtxAngleThreshold()), r3(rMaxTorque), 0};
            bMin.hasRn = false;
            bMin.noRnMin = bMin.mn;
        }
        break;
    case 7:
    case 11:
        // Under control type 7 an abort maximum of exactly 0 counts as not set, and the target is
        // used instead. Control type 11 takes the other branch even then.
        if (control == 7 && getRCtxAbortTorqueMax() == 0.0)
        {
            bMax = {m1Max, 0, r3(target), r3(rMinTorque)};
            bMin = {m0Min, 0, r3(rMaxTorque), 0};
            bMin.hasRn = false;
            bMin.noRnMin = minV;
        }
        else
        {
            // A pulse tool is held to its continuous torque for both values, unless the action
            // type is 8. With a continuous torque of 30, a maximum of 50 and a remove-fastener
            // limit of 80, the cap is 30 rather than 55.
            const bool pulseLimit = tool->isPulseTool() && !external;
            const double continuous = pulseLimit ? r3(std::min(tool->getToolContinuousTorque(), rf)) : 0.0;
            bMax = {pulseLimit ? continuous : m1Max, 0, r3(getRCtxAbortTorqueMax()),
                    r3(std::max(getRCtxAbortTorqueMin(), rMinTorque))};
            bMin = {pulseLimit ? continuous : m0Min, 0, r3(std::min(getRCtxAbortTorqueMax(), rMaxTorque)),
                    r3(getRCtxAbortTorqueMin())};
        }
        break;
    // Other control types are not examined at all, and even reportAll yields no entry for them.
    default:
        return;
    }
    // The minimum is checked even when the maximum has failed, so one call can report both.
    checkValue(c, "MaxTorque: ", 542, maxV, bMax, reportAll);
    checkValue(c, "MinTorque: ", 543, minV, bMin, reportAll);
}
