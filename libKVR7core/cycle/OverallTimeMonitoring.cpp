#include "OverallTimeMonitoring.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kMustAtMost = " must be <= ";
const char* const kMustAtLeast = " must be >= ";

double r3(double x)
{
    return roundToNbDigits(x, 3);
}
} // namespace

void OverallTimeMonitoring::serializeAttributes(Serializer& serializer)
{
    serializer.writeInt32(4, "tOverallTimeMode", tOverallTimeMode);
    serializer.writeDouble(1, "rMaxOverallTime", rMaxOverallTime, -1);
    serializer.writeDouble(2, "rMinOverallTime", rMinOverallTime, -1);
    serializer.writeDouble(3, "rOverallTimeThreshold", rOverallTimeThreshold, -1);
}

void OverallTimeMonitoring::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rMaxOverallTime", rMaxOverallTime);
    serializer.readDouble(2, "rMinOverallTime", rMinOverallTime);
    serializer.readDouble(3, "rOverallTimeThreshold", rOverallTimeThreshold);
    serializer.readInt32(4, "tOverallTimeMode", tOverallTimeMode);
}

bool OverallTimeMonitoring::operator==(const OverallTimeMonitoring& other) const
{
    return rMaxOverallTime == other.rMaxOverallTime && rMinOverallTime == other.rMinOverallTime &&
           rOverallTimeThreshold == other.rOverallTimeThreshold && tOverallTimeMode == other.tOverallTimeMode;
}

int OverallTimeMonitoring::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    int status = 0;
    const ModelCheck c(*this, "OverallTimeMonitoring", "OverallTimeMonitoring::check", report, -1, &status);
    if (c.refuseMissing(!tool || !report) || tOverallTimeMode == 0)
        return status;
    const double limit = tool->isBatteryTool() ? 99.0 : 999.99;

    const double mn = r3(rMinOverallTime);
    const double upper = r3(std::min(rMaxOverallTime, limit));
    if (ModelCheck::isAbove(mn, upper))
        c.fail(Loggable::ERROR, "Min OverallTime: ", mn, kMustAtMost, upper, 0x1000, 10802, 0, upper);
    else if (ModelCheck::isBelow(mn, 0.0))
        c.fail(Loggable::ERROR, "Min OverallTime: ", mn, kMustAtLeast, 0.0, 0x1000, 10802, 0, upper);
    else if (reportAll)
        c.add(0, 10802, 0, upper);

    const double mx = r3(rMaxOverallTime);
    const double lower = r3(std::max(rMinOverallTime, 0.0));
    if (ModelCheck::isAbove(mx, limit))
        c.fail(Loggable::ERROR, "Max OverallTime: ", mx, kMustAtMost, limit, 0x1000, 10803, lower, limit);
    else if (ModelCheck::isBelow(mx, lower))
        c.fail(Loggable::ERROR, "Max OverallTime: ", mx, kMustAtLeast, lower, 0x1000, 10803, lower, limit);
    else if (reportAll)
        c.add(0, 10803, lower, limit);

    const double t = r3(rOverallTimeThreshold);
    const double k = r3(tool->getToolMaximumTorque());
    if (ModelCheck::isAbove(t, k))
        c.fail(Loggable::ERROR, "Overall Time Threshold: ", t, " must be <= ToolMaxTorque: ", k, 0x100, 10801,
               0, k);
    else if (ModelCheck::isBelow(t, 0.0))
        c.fail(Loggable::ERROR, "Overall Time Threshold: ", t, kMustAtLeast, 0.0, 0x100, 10801, 0, k);
    else if (reportAll)
        c.add(0, 10801, 0, k);
    return status;
}
