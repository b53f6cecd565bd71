/*
 * Copies, compares, stores, defaults and validates the slip-off settings. The settings work in one
 * of two modes: a relative torque drop, or an absolute low torque limit that is looked at only
 * when the drop is -1. initDefaultValue selects the drop mode, and check follows the same
 * convention. check rounds each value before comparing it, then hands the outcome to a ModelCheck
 * object together with the parameter id that getParameterValue uses for the same field.
 */
#include "MonitoringSlipOff.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kFile = "MonitoringSlipOff";
const char* const kMustAtMost = " must be <= ";
const char* const kMustAtLeast = " must be >= ";
} // namespace

MonitoringSlipOff& MonitoringSlipOff::operator=(const MonitoringSlipOff& other)
{
    // Self-assignment returns early; otherwise the own fields are copied first and the base class
    // part last.
    if (&other == this)
        return *this;
    bIsAtPeak = other.bIsAtPeak;
    rSlipOffAngle = other.rSlipOffAngle;
    rSlipOffAngleThreshold = other.rSlipOffAngleThreshold;
    rTorqueDrop = other.rTorqueDrop;
    rTorqueLowLimit = other.rTorqueLowLimit;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringSlipOff::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    // The class test must come before the static_cast below, which is valid only when other really
    // is a MonitoringSlipOff.
    if (!isSameClass(other))
        return false;
    const MonitoringSlipOff& o = static_cast<const MonitoringSlipOff&>(other);
    // Doubles are compared exactly here, without the rounding or tolerance used in check, so 5.0
    // and 5.0001 count as different settings.
    return rSlipOffAngle == o.rSlipOffAngle && rSlipOffAngleThreshold == o.rSlipOffAngleThreshold &&
           rTorqueDrop == o.rTorqueDrop && rTorqueLowLimit == o.rTorqueLowLimit && bIsAtPeak == o.bIsAtPeak &&
           MonitoringCondition::operator==(other);
}

// Each field goes out under a number and a name, and unserializeAttributes asks for the same
// pairs. Change both methods together, or stored data no longer matches what is read.
void MonitoringSlipOff::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(1, "rSlipOffAngle", rSlipOffAngle, -1);
    serializer.writeDouble(2, "rSlipOffAngleThreshold", rSlipOffAngleThreshold, -1);
    serializer.writeDouble(3, "rTorqueDrop", rTorqueDrop, -1);
    serializer.writeDouble(4, "rTorqueLowLimit", rTorqueLowLimit, -1);
    serializer.writeBool(5, "bIsAtPeak", bIsAtPeak);
}

void MonitoringSlipOff::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rSlipOffAngle", rSlipOffAngle);
    serializer.readDouble(2, "rSlipOffAngleThreshold", rSlipOffAngleThreshold);
    serializer.readDouble(3, "rTorqueDrop", rTorqueDrop);
    serializer.readDouble(4, "rTorqueLowLimit", rTorqueLowLimit);
    serializer.readBool(5, "bIsAtPeak", bIsAtPeak);
}

// An unknown id returns false and leaves value untouched. bIsAtPeak has no id, so it cannot be
// read this way.
bool MonitoringSlipOff::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 535: value = rSlipOffAngle; return true;
    case 536: value = rSlipOffAngleThreshold; return true;
    case 537: value = rTorqueDrop; return true;
    case 564: value = rTorqueLowLimit; return true;
    default: return false;
    }
}

// The angle, the drop, the low limit and the peak flag are reset in every case; only the threshold
// depends on the tool. A tool with a maximum torque of 100 gives a threshold of 5. Without a tool,
// keepWithoutTool leaves the present threshold alone and logs nothing.
void MonitoringSlipOff::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    rSlipOffAngle = 10.0;
    rTorqueDrop = 5.0;
    rTorqueLowLimit = -1.0;
    bIsAtPeak = false;
    if (tool)
        rSlipOffAngleThreshold = 0.05 * tool->getToolMaximumTorque();
    else if (!keepWithoutTool)
    {
        rSlipOffAngleThreshold = 5.0;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "MonitoringSlipOff::initDefaultValue", "no tool parameter");
    }
}

void MonitoringSlipOff::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                              int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "check", report, getSpindleActionType(), status);
    // This has to stay ahead of everything below, because the tool and the spindle parameters are
    // dereferenced from here on.
    if (c.refuseMissing(!report || !spindleParameters || !tool))
        return;
    const double ceiling = ModelCheck::angleCeiling(tool);
    if (c.refuseWinchOption(tool, "Option not authorized for VOSKA tool"))
        return;
    const double t = tool->getToolMaximumTorque();
    const double rf = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
    // The middle of the context torque range sets the recommended window, from a tenth of it up to
    // the middle itself. A range of 10 to 30 gives 20, so the window is 2 to 20.
    const double mid = (getRCtxMaxTorque() + getRCtxMinTorque()) * 0.5;

    double v = roundToNbDigits(rSlipOffAngleThreshold, 3);
    double mx = roundToNbDigits(std::min(t, rf), 3);
    double rx = roundToNbDigits(mid, 3);
    double rn = roundToNbDigits(roundToNbDigits(0.1 * mid, 3), 3);
    const char* label = "SlipOffAngleThreshold: ";
    // The mandatory ceiling is tested before the recommended one, so a value above both is
    // reported against the mandatory one. With a tool maximum of 50, a remove-fastener limit of 40
    // and a middle of 20, a threshold of 45 fails against 40 with flag 256, while 25 fails against
    // 20 with flag 1.
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, label, v, kMustAtMost, mx, 256, 536, 0, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::ERROR, label, v, ModelCheck::kAtMost, rx, 1, 536, rn, rx);
    else if (ModelCheck::isBelow(v, 0))
        c.fail(Loggable::ERROR, label, v, kMustAtLeast, 0, 256, 536, 0, mx);
    else if (ModelCheck::isBelow(v, rn))
        c.fail(Loggable::ERROR, label, v, ModelCheck::kAtLeast, rn, 1, 536, rn, rx);
    else if (reportAll)
        c.add(0, 536, 0, mx);

    // The mandatory tests first, then the recommended ones.
    auto mandatoryFirst = [&](const char* name, double value, double max, double recMax, double recMin, int flags,
                              int warning, int code) {
        // Both mandatory bounds are settled before the recommended ones, so at most one result is
        // produced per value. A passing value is reported only when reportAll is set.
        if (ModelCheck::isAbove(value, max))
            c.fail(Loggable::ERROR, name, value, kMustAtMost, max, flags, code, 0, max);
        else if (ModelCheck::isBelow(value, 0))
            c.fail(Loggable::ERROR, name, value, kMustAtLeast, 0, flags, code, 0, max);
        else if (ModelCheck::isAbove(value, recMax))
            c.fail(Loggable::WARNING, name, value, ModelCheck::kAtMost, recMax, warning, code, recMin, recMax);
        else if (ModelCheck::isBelow(value, recMin))
            c.fail(Loggable::WARNING, name, value, ModelCheck::kAtLeast, recMin, warning, code, recMin, recMax);
        else if (reportAll)
            c.add(0, code, 0, max);
    };
    // Angles are rounded to one digit, torques to three. An angle of 60 under a higher ceiling
    // breaks only the recommended 5 to 50 and gets flag 2 rather than 512.
    mandatoryFirst("SlipOffAngle: ", roundToNbDigits(rSlipOffAngle, 1), roundToNbDigits(ceiling, 1),
                   roundToNbDigits(50.0, 1), roundToNbDigits(5.0, 1), 512, 2, 535);

    // A drop of -1 means that the drop is not used. Any other value selects the drop mode, and the
    // return below then skips the low limit altogether.
    if (!isEqualWithTolerance(rTorqueDrop, -1.0, ModelCheck::kTolerance))
    {
        mandatoryFirst("TorqueDrop: ", roundToNbDigits(rTorqueDrop, 3), roundToNbDigits(100.0, 3),
                       roundToNbDigits(80.0, 3), roundToNbDigits(5.0, 3), 256, 1, 537);
        return;
    }
    // This only logs; the low limit is still checked. With a threshold of 2, the -1 passes the
    // upper tests and then fails as below 0.
    if (isEqualWithTolerance(rTorqueLowLimit, -1.0, ModelCheck::kTolerance))
        c.log(Loggable::ERROR, "Both rTorqueLowLimit and rTorqueDrop are equal to -1");
    v = roundToNbDigits(rTorqueLowLimit, 3);
    const double th = roundToNbDigits(rSlipOffAngleThreshold, 3);
    const double tm = roundToNbDigits(t, 3);
    const double rm = roundToNbDigits(rf, 3);
    const char* low = "TorqueLowLimit: ";
    // The low limit must be strictly below the threshold but may equal the other two limits. A low
    // limit of 5 with a threshold of 5 fails, and a threshold of 0 leaves no value that passes.
    if (isGreaterOrEqualWithTolerance(v, th, ModelCheck::kTolerance) || ModelCheck::isAbove(v, tm) ||
        ModelCheck::isAbove(v, rm))
        c.fail(Loggable::ERROR, low, ModelCheck::text(v), " must be < ",
               ModelCheck::text(th) + " and <= " + ModelCheck::text(tm) + " and <= " + ModelCheck::text(rm), 256, 564,
               0, th);
    else if (ModelCheck::isBelow(v, 0))
        c.fail(Loggable::ERROR, low, v, kMustAtLeast, 0, 256, 564, 0, th);
    else if (reportAll)
        c.add(0, 564, 0, th);
}
