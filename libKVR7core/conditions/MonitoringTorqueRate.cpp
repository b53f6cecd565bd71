/*
 * Holds and checks the settings that limit the torque rate of a step. initDefaultValue() writes
 * starting values from the tool, and check() compares the settings with limits taken from the
 * tool, from the spindle parameters and from the context. The control type steers both: type 10
 * gets its own default threshold and skips the abort window, while type 9 skips the threshold
 * test. Findings go through a ModelCheck helper into the report and the status, with the same
 * parameter ids that getParameterValue() answers to.
 */
#include "MonitoringTorqueRate.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <limits>

namespace
{
const char* const kFile = "MonitoringTorqueRate";
}

MonitoringTorqueRate& MonitoringTorqueRate::operator=(const MonitoringTorqueRate& other)
{
    // Settings are copied one by one and the base part through its own operator=. A field left out
    // here would also be lost by the copy constructor, clone() and resetToDefaults().
    if (&other == this)
        return *this;
    bBackwardTorqueRate = other.bBackwardTorqueRate;
    rAbortMaxTorqueRate = other.rAbortMaxTorqueRate;
    rAbortMinTorqueRate = other.rAbortMinTorqueRate;
    rTorqueRateThreshold = other.rTorqueRateThreshold;
    uiTorqueRateBackAngle = other.uiTorqueRateBackAngle;
    uiTorqueRateSamplesNb = other.uiTorqueRateSamplesNb;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringTorqueRate::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    // The class test has to come before the static_cast below, which does no check at run time.
    if (!isSameClass(other))
        return false;
    const MonitoringTorqueRate& o = static_cast<const MonitoringTorqueRate&>(other);
    // The reals are compared exactly, without the rounding that check() uses. The qualified base
    // call at the end keeps the comparison from dispatching back to this override.
    return bBackwardTorqueRate == o.bBackwardTorqueRate && rAbortMaxTorqueRate == o.rAbortMaxTorqueRate &&
           rAbortMinTorqueRate == o.rAbortMinTorqueRate && rTorqueRateThreshold == o.rTorqueRateThreshold &&
           uiTorqueRateBackAngle == o.uiTorqueRateBackAngle && uiTorqueRateSamplesNb == o.uiTorqueRateSamplesNb &&
           MonitoringCondition::operator==(other);
}

void MonitoringTorqueRate::serializeAttributes(Serializer& serializer)
{
    // Each index and name pair has to stay equal to the one in unserializeAttributes(), or a
    // stored value would not find its way back to its member.
    serializer.writeDouble(1, "rAbortMaxTorqueRate", rAbortMaxTorqueRate, -1);
    serializer.writeDouble(2, "rAbortMinTorqueRate", rAbortMinTorqueRate, -1);
    serializer.writeUInt32(3, "uiTorqueRateSamplesNb", uiTorqueRateSamplesNb);
    serializer.writeDouble(4, "rTorqueRateThreshold", rTorqueRateThreshold, -1);
    serializer.writeBool(5, "bBackwardTorqueRate", bBackwardTorqueRate);
    serializer.writeUInt32(6, "uiTorqueRateBackAngle", uiTorqueRateBackAngle);
}

void MonitoringTorqueRate::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rAbortMaxTorqueRate", rAbortMaxTorqueRate);
    serializer.readDouble(2, "rAbortMinTorqueRate", rAbortMinTorqueRate);
    serializer.readUInt32(3, "uiTorqueRateSamplesNb", uiTorqueRateSamplesNb);
    serializer.readDouble(4, "rTorqueRateThreshold", rTorqueRateThreshold);
    serializer.readBool(5, "bBackwardTorqueRate", bBackwardTorqueRate);
    serializer.readUInt32(6, "uiTorqueRateBackAngle", uiTorqueRateBackAngle);
}

bool MonitoringTorqueRate::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 545: value = rAbortMaxTorqueRate; return true;
    case 546: value = rAbortMinTorqueRate; return true;
    // The unsigned count fits a double exactly, so this read loses nothing; the int overload below
    // takes the two counts itself.
    case 548: value = uiTorqueRateSamplesNb; return true;
    case 562: value = rTorqueRateThreshold; return true;
    case 567: value = bBackwardTorqueRate ? 1.0 : 0.0; return true;
    case 568: value = uiTorqueRateBackAngle; return true;
    default: return false;
    }
}

bool MonitoringTorqueRate::getParameterValue(const unsigned int& id, int& value) const
{
    if (id == 548 || id == 568)
    {
        // The cast keeps the 32 bits, so a count above 2147483647 reads as negative: 4294967295
        // gives -1.
        value = static_cast<int>(id == 548 ? uiTorqueRateSamplesNb : uiTorqueRateBackAngle);
        return true;
    }
    return MonitoringCondition::getParameterValue(id, value);
}

// Divides the largest signed 32-bit value by 65535 times the tool's integer for a torque of 1.0. A
// unit of 1000 gives 2147483647 / 65535000, about 32.7685. The product would still fit 32 bits at
// a unit of 65537 but wrap at 65538, hence the 64-bit type.
double MonitoringTorqueRate::getTorqueRateLimit(const ToolParameters* tool)
{
    // In 64 bits: a large unit value would wrap the product in 32.
    const std::uint64_t unit = tool ? tool->getTPMTorqueAsInteger(1.0) : 0;
    // Zero covers both a null tool and a tool whose unit value is 0; it must not reach the
    // division.
    if (unit == 0)
        return std::numeric_limits<double>::infinity();
    return 2147483647.0 / static_cast<double>(unit * 65535u);
}

void MonitoringTorqueRate::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    // With no tool and keepWithoutTool set, the present settings stay as they are and nothing is
    // logged.
    if (!tool && keepWithoutTool)
        return;
    // Only control type 10 starts with a threshold above zero: 5 % of the tool's maximum torque,
    // so 2.0 for a tool of 40, or a fixed 5.0 without a tool. The other settings get the same
    // values with or without a tool.
    const bool seating = getControlType() == 10;
    if (!tool)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "initDefaultValue", "no tool parameter");
        rTorqueRateThreshold = seating ? 5.0 : 0.0;
    }
    else
        rTorqueRateThreshold = seating ? 0.05 * tool->getToolMaximumTorque() : 0.0;
    rAbortMaxTorqueRate = rAbortMinTorqueRate = 0.0;
    uiTorqueRateSamplesNb = 16;
    uiTorqueRateBackAngle = 60;
    bBackwardTorqueRate = false;
}

void MonitoringTorqueRate::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                                 int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "check", report, getSpindleActionType(), status);
    // The pointers are used below without further tests, so this return has to stay ahead of them.
    if (c.refuseMissing(!report || !spindleParameters || !tool))
        return;
    // A refused option ends the check before any range is tested.
    if (c.refuseWinchOption(tool, "Option not authorized for VOSKA tool"))
        return;
    const int control = getControlType();
    if (control != 10)
    {
        // The window is symmetric: both rates must lie between -limit and +limit. Limits and
        // values are rounded to 4 decimals before they are compared, so smaller differences do not
        // count.
        const double limit = getTorqueRateLimit(tool);
        const double mx = roundToNbDigits(limit, 4);
        const double mn = roundToNbDigits(-limit, 4);
        const double x = roundToNbDigits(rAbortMaxTorqueRate, 4);
        const double n = roundToNbDigits(rAbortMinTorqueRate, 4);
        // The first matching branch decides. The tool limit comes before the comparison with the
        // other rate, so a value breaking both is an error with 256 and not a warning with 1. With
        // reportAll, an accepted value is still added with code 0 and its range.
        if (ModelCheck::isAbove(x, mx))
            c.fail(Loggable::ERROR, "Max TorqueRate: ", x, ModelCheck::kAtMost, mx, 256, 545, mn, mx);
        else if (ModelCheck::isBelow(x, mn))
            c.fail(Loggable::ERROR, "Max TorqueRate: ", x, ModelCheck::kAtLeast, mn, 256, 545, mn, mx);
        else if (ModelCheck::isBelow(x, n))
            c.fail(Loggable::WARNING, "Max TorqueRate: ", x, ModelCheck::kAtLeast, n, 1, 545, n, mx);
        else if (reportAll)
            c.add(0, 545, mn, mx);
        // Mirrors the test of the maximum. With a limit of 32.7685, a maximum of 2 and a minimum
        // of 5, both settings get a warning: 545 with the range 5 to 32.7685 and 546 with the
        // range -32.7685 to 2.
        if (ModelCheck::isAbove(n, mx))
            c.fail(Loggable::ERROR, "Min TorqueRate: ", n, ModelCheck::kAtMost, mx, 256, 546, mn, mx);
        else if (ModelCheck::isBelow(n, mn))
            c.fail(Loggable::ERROR, "Min TorqueRate: ", n, ModelCheck::kAtLeast, mn, 256, 546, mn, mx);
        else if (ModelCheck::isAbove(n, x))
            c.fail(Loggable::WARNING, "Min TorqueRate: ", n, ModelCheck::kAtMost, x, 1, 546, mn, x);
        else if (reportAll)
            c.add(0, 546, mn, mx);
    }

    const std::string samples = ModelCheck::text(uiTorqueRateSamplesNb);
    // The count is unsigned, so 0 is the only value under the range 1 to 999.
    if (uiTorqueRateSamplesNb > 999)
        c.fail(Loggable::ERROR, "TorqueRateSamplesNb: ", samples, ModelCheck::kAtMost, "999", 256, 548, 1, 999);
    else if (uiTorqueRateSamplesNb == 0)
        c.fail(Loggable::ERROR, "TorqueRateSamplesNb: ", samples, ModelCheck::kAtLeast, "1", 256, 548, 1, 999);
    else if (reportAll)
        c.add(0, 548, 1, 999);

    // The back angle matters only when the backward rate is on. It may not be smaller than the
    // number of samples: with 16 samples an angle of 10 is an error, and the range given is 16 to
    // 999.
    if (bBackwardTorqueRate)
    {
        const std::string back = ModelCheck::text(uiTorqueRateBackAngle);
        if (uiTorqueRateBackAngle < uiTorqueRateSamplesNb)
            c.fail(Loggable::ERROR, "uiTorqueRateBackAngle: ", back, ModelCheck::kAtLeast, samples, 256, 568,
                   uiTorqueRateSamplesNb, 999);
        else if (uiTorqueRateBackAngle > 999)
            c.fail(Loggable::ERROR, "uiTorqueRateBackAngle: ", back, ModelCheck::kAtMost, "999", 256, 568,
                   uiTorqueRateSamplesNb, 999);
        else if (reportAll)
            c.add(0, 568, uiTorqueRateSamplesNb, 999);
    }

    if (control != 9)
    {
        const double t = tool->getToolMaximumTorque();
        // This limit and the tool's maximum torque both cap the threshold; the smaller one wins,
        // so 40 and 30 give 30.
        const double rf = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
        const double v = roundToNbDigits(rTorqueRateThreshold, 3);
        const double mx = roundToNbDigits(std::min(t, rf), 3);
        const double mn = roundToNbDigits(getRCtxAngleThreshold(), 3);
        // The warning level is 1.5 times the context threshold, or 90 % of the tool's maximum
        // torque when that threshold is 0. With a context value of 10 and a cap of 30, a setting
        // of 20 exceeds 15 and gets a warning, 35 is an error above 30, and 5 is an error below
        // 10.
        const double rx =
            roundToNbDigits(getRCtxAngleThreshold() != 0.0 ? 1.5 * getRCtxAngleThreshold() : 0.9 * t, 3);
        const char* label = "TorqueRateThreshold: ";
        if (ModelCheck::isAbove(v, mx))
            c.fail(Loggable::ERROR, label, v, ModelCheck::kAtMost, mx, 256, 562, mn, mx);
        else if (ModelCheck::isBelow(v, mn))
            c.fail(Loggable::ERROR, label, v, ModelCheck::kAtLeast, mn, 256, 562, mn, mx);
        else if (ModelCheck::isAbove(v, rx))
            c.fail(Loggable::WARNING, label, v, ModelCheck::kAtMost, rx, 1, 562, mn, rx);
        else if (reportAll)
            c.add(0, 562, mn, mx);
    }
}
