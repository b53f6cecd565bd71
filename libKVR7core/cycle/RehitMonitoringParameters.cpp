#include "RehitMonitoringParameters.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

namespace
{
const char* const kMustAtMost = " must be <= ";
const char* const kMustAtLeast = " must be >= ";

double r3(double x)
{
    return roundToNbDigits(x, 3);
}
} // namespace

void RehitMonitoringParameters::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(2, "rRehitAngle", rRehitAngle, -1);
    serializer.writeBool(1, "bRehitEnabled", bRehitEnabled);
    serializer.writeDouble(3, "rRehitThreshold", rRehitThreshold, -1);
    serializer.writeDouble(4, "rRehitTorque", rRehitTorque, -1);
}

void RehitMonitoringParameters::unserializeAttributes(Serializer& serializer)
{
    serializer.readBool(1, "bRehitEnabled", bRehitEnabled);
    serializer.readDouble(2, "rRehitAngle", rRehitAngle);
    serializer.readDouble(3, "rRehitThreshold", rRehitThreshold);
    serializer.readDouble(4, "rRehitTorque", rRehitTorque);
}

int RehitMonitoringParameters::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    int status = 0;
    const ModelCheck c(*this, "RehitMonitoringParameters", "RehitMonitoringParameters::check", report, -1,
                       &status);
    if (c.refuseMissing(!tool || !report) || !bRehitEnabled)
        return status;

    const ToolCharacteristics* tc = tool->getItsToolCharacteristics();
    double recMin = 3, recMax = 50, manMin = 0.1, manMax = 99999;
    if (tc->getTToolFamily() == 6 || tc->getIsToolWith16BitLimits())
        manMax = 65535;
    else if (tool->isLumaspanTool())
        recMin = manMin = 1, recMax = manMax = 9999;
    const double a = roundToNbDigits(rRehitAngle, 1);
    const char* label = "RehitAngle: ";
    if (ModelCheck::isAbove(a, manMax))
        c.fail(Loggable::ERROR, label, a, kMustAtMost, manMax, 0x200, 10901, manMin, manMax);
    else if (ModelCheck::isAbove(a, recMax))
        c.fail(Loggable::WARNING, label, a, kMustAtMost, recMax, 0x2, 10901, recMin, recMax);
    else if (ModelCheck::isBelow(a, manMin))
        c.fail(Loggable::ERROR, label, a, kMustAtLeast, manMin, 0x200, 10901, manMin, manMax);
    else if (ModelCheck::isBelow(a, recMin))
        c.fail(Loggable::WARNING, label, a, kMustAtLeast, recMin, 0x2, 10901, recMin, recMax);
    else if (reportAll)
        c.add(0, 10901, manMin, manMax);

    const double maxTorque = tool->getToolMaximumTorque();
    const double base = rRehitTorque > maxTorque ? maxTorque : rRehitTorque;
    const double thMax = r3(base);
    const double thRec = tool->isLumaspanTool() ? thMax : r3(0.3 * base);
    const double th = r3(rRehitThreshold);
    label = "RehitThreshold: ";
    if (ModelCheck::isAbove(th, thMax))
        c.fail(Loggable::ERROR, label, th, kMustAtMost, thMax, 0x100, 10902, 0, thMax);
    else if (ModelCheck::isAbove(th, thRec))
        c.fail(Loggable::WARNING, label, th, kMustAtMost, thRec, 0x1, 10902, 0, thRec);
    else if (ModelCheck::isBelow(th, 0.0))
        c.fail(Loggable::ERROR, label, th, " must be > ", 0.0, 0x100, 10902, 0, thMax);
    else if (reportAll)
        c.add(0, 10902, 0, thMax);

    const double t = r3(rRehitTorque);
    const double tMax = r3(maxTorque);
    const double tMin = r3(rRehitThreshold < 0.0 ? 0.0 : rRehitThreshold);
    label = "RehitTorque: ";
    if (ModelCheck::isAbove(t, tMax))
        c.fail(Loggable::ERROR, label, t, kMustAtMost, tMax, 0x100, 10903, tMin, tMax);
    else if (ModelCheck::isBelow(t, tMin))
        c.fail(Loggable::ERROR, label, t, kMustAtLeast, tMin, 0x100, 10903, tMin, tMax, 7);
    else if (reportAll)
        c.add(0, 10903, tMin, tMax);
    return status;
}
