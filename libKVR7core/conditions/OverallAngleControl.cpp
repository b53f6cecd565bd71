/*
 * Checks the overall angle window and its torque threshold against the tool and returns the
 * collected status bits. Nothing is tested while OverallAngleMode is 0. The minimum and maximum
 * are each tested against the other as well as against the tool's ceiling, so a crossed window
 * gives a finding on both.
 */
#include "OverallAngleControl.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kFile = "OverallAngleControl";
const char* const kMustAtMost = " must be <= ";
const char* const kMustAtLeast = " must be >= ";

// Angles are compared and reported with one decimal, torques below with three.
double r1(double x)
{
    return roundToNbDigits(x, 1);
}
} // namespace

OverallAngleControl& OverallAngleControl::operator=(const OverallAngleControl& other)
{
    if (&other == this)
        return *this;
    // Only the own settings are copied; no base operator= is called. The copy constructor and
    // resetToDefaults() depend on this list.
    OverallAngleMode = other.OverallAngleMode;
    rMaxOverallAngle = other.rMaxOverallAngle;
    rMinOverallAngle = other.rMinOverallAngle;
    rOverallAngleThreshold = other.rOverallAngleThreshold;
    return *this;
}

bool OverallAngleControl::operator==(const OverallAngleControl& other) const
{
    return OverallAngleMode == other.OverallAngleMode && rMaxOverallAngle == other.rMaxOverallAngle &&
           rMinOverallAngle == other.rMinOverallAngle &&
           rOverallAngleThreshold == other.rOverallAngleThreshold;
}

void OverallAngleControl::serializeAttributes(Serializer& serializer)
{
    serializer.writeInt32(1, "OverallAngleMode", OverallAngleMode);
    serializer.writeDouble(2, "rMaxOverallAngle", rMaxOverallAngle, -1);
    serializer.writeDouble(3, "rMinOverallAngle", rMinOverallAngle, -1);
    serializer.writeDouble(4, "rOverallAngleThreshold", rOverallAngleThreshold, -1);
}

void OverallAngleControl::unserializeAttributes(Serializer& serializer)
{
    serializer.readInt32(1, "OverallAngleMode", OverallAngleMode);
    serializer.readDouble(2, "rMaxOverallAngle", rMaxOverallAngle);
    serializer.readDouble(3, "rMinOverallAngle", rMinOverallAngle);
    serializer.readDouble(4, "rOverallAngleThreshold", rOverallAngleThreshold);
}

int OverallAngleControl::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    int status = 0;
    // The helper gets the address of status, so the findings made below end up in the value
    // returned at the end.
    const ModelCheck c(*this, kFile, "OverallAngleControl::check", report, -1, &status);
    // The pointer test stands first, so a missing tool or report is noted even when the mode is 0.
    if (c.refuseMissing(!tool || !report) || OverallAngleMode == 0)
        return status;
    const double l = ModelCheck::angleCeiling(tool);

    const double m = r1(rMinOverallAngle);
    // The upper bound for the minimum is the set maximum, capped by the tool's ceiling. With a
    // minimum of 400, a maximum of 300 and a ceiling of 5000, the minimum fails against 300.
    const double s = r1(std::min(rMaxOverallAngle, l));
    if (ModelCheck::isAbove(m, s))
        c.fail(Loggable::ERROR, "Min OverallAngle: ", m, kMustAtMost, s, 0x200, 10702, 0, s);
    else if (ModelCheck::isBelow(m, 0.0))
        c.fail(Loggable::ERROR, "Min OverallAngle: ", m, kMustAtLeast, 0.0, 0x200, 10702, 0, s);
    else if (reportAll)
        c.add(0, 10702, 0, s);

    const double mx = r1(rMaxOverallAngle);
    const double u = r1(l);
    // In the same example the maximum of 300 then fails against 400. A negative minimum counts as
    // 0 here, so it does not lower the bound for the maximum.
    const double b = r1(std::max(rMinOverallAngle, 0.0));
    if (ModelCheck::isAbove(mx, u))
        c.fail(Loggable::ERROR, "Max OverallAngle: ", mx, kMustAtMost, u, 0x200, 10703, b, u);
    else if (ModelCheck::isBelow(mx, b))
        c.fail(Loggable::ERROR, "Max OverallAngle: ", mx, kMustAtLeast, b, 0x200, 10703, b, u);
    else if (reportAll)
        c.add(0, 10703, b, u);

    const double t = roundToNbDigits(rOverallAngleThreshold, 3);
    // The threshold is a torque, hence the tool's maximum torque as upper bound; its findings
    // carry 0x100, those of the angles 0x200.
    const double k = roundToNbDigits(tool->getToolMaximumTorque(), 3);
    if (ModelCheck::isAbove(t, k))
        c.fail(Loggable::ERROR, "Overall Angle Threshold: ", t, " must be <= ToolMaxTorque: ", k, 0x100,
               10701, 0, k);
    else if (ModelCheck::isBelow(t, 0.0))
        c.fail(Loggable::ERROR, "Overall Angle Threshold: ", t, kMustAtLeast, 0.0, 0x100, 10701, 0, k);
    else if (reportAll)
        c.add(0, 10701, 0, k);
    return status;
}
