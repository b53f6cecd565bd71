#include "MonitoringAngle.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "StopCondition.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kFile = "MonitoringAngle";
const char* const kManda = ", (rMandaMINValue)";
const char* const kRecom = ", (rRecomMINValue)";

double r3(double x) { return roundToNbDigits(x, 3); }
double r1(double x) { return roundToNbDigits(x, 1); }
} // namespace

MonitoringAngle& MonitoringAngle::operator=(const MonitoringAngle& other)
{
    if (&other == this)
        return *this;
    bAngleReset = other.bAngleReset;
    bLatchThreshold = other.bLatchThreshold;
    rAngleThreshold = other.rAngleThreshold;
    rMaxAngle = other.rMaxAngle;
    rMinAngle = other.rMinAngle;
    tEnumAngleMonitoring = other.tEnumAngleMonitoring;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringAngle::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    if (!isSameClass(other))
        return false;
    const MonitoringAngle& o = static_cast<const MonitoringAngle&>(other);
    return bAngleReset == o.bAngleReset && bLatchThreshold == o.bLatchThreshold &&
           rAngleThreshold == o.rAngleThreshold && rMaxAngle == o.rMaxAngle && rMinAngle == o.rMinAngle &&
           tEnumAngleMonitoring == o.tEnumAngleMonitoring && MonitoringCondition::operator==(other);
}

void MonitoringAngle::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(4, "rMaxAngle", rMaxAngle, -1);
    serializer.writeDouble(5, "rMinAngle", rMinAngle, -1);
    serializer.writeBool(1, "bAngleReset", bAngleReset);
    serializer.writeBool(2, "bLatchThreshold", bLatchThreshold);
    serializer.writeDouble(3, "rAngleThreshold", rAngleThreshold, -1);
    serializer.writeInt32(6, "tEnumAngleMonitoring", tEnumAngleMonitoring);
}

void MonitoringAngle::unserializeAttributes(Serializer& serializer)
{
    serializer.readBool(1, "bAngleReset", bAngleReset);
    serializer.readBool(2, "bLatchThreshold", bLatchThreshold);
    serializer.readDouble(3, "rAngleThreshold", rAngleThreshold);
    serializer.readDouble(4, "rMaxAngle", rMaxAngle);
    serializer.readDouble(5, "rMinAngle", rMinAngle);
    serializer.readInt32(6, "tEnumAngleMonitoring", tEnumAngleMonitoring);
    if (getItsStopCondition() && getItsStopCondition()->isPrevailingStrategy())
    {
        rMaxAngle = 0.0;
        rMinAngle = 0.0;
    }
}

bool MonitoringAngle::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 510: value = bAngleReset ? 1.0 : 0.0; return true;
    case 511: value = bLatchThreshold ? 1.0 : 0.0; return true;
    case 512: value = rAngleThreshold; return true;
    case 513: value = rMaxAngle; return true;
    case 514: value = rMinAngle; return true;
    case 515:
        if (tEnumAngleMonitoring > 2)
            return false;
        value = tEnumAngleMonitoring;
        return true;
    default: return false;
    }
}

void MonitoringAngle::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    rMaxAngle = 200.0;
    rMinAngle = 100.0;
    bAngleReset = true;
    bLatchThreshold = getStrategyType() != 0;
    const bool wrench = tool && tool->isLumaspanTool();
    tEnumAngleMonitoring = wrench ? -1 : 1;
    if (tool)
    {
        const double t = tool->getToolMaximumTorque();
        if (wrench)
        {
            rAngleThreshold = t * 0.1;
            if (getControlType() == 0 || getControlType() == 1)
            {
                rMaxAngle = 180.0;
                rMinAngle = 45.0;
            }
        }
        else
            rAngleThreshold = t * 0.05;
    }
    else if (!keepWithoutTool)
    {
        rAngleThreshold = 5.0;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "initDefaultValue", "no tool parameters");
    }
}

void MonitoringAngle::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                            int* status, CheckReport* report, bool reportAll)
{
    const StopCondition* sc = getItsStopCondition();
    if (sc)
    {
        double v = 0.0;
        if (sc->find(542u, v))
            setRCtxMaxTorque(v);
        if (sc->find(543u, v))
            setRCtxMinTorque(v);
    }
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check", "itsStopCondition is NULL!");
    if (!report || !spindleParameters || !tool || !sc)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check", "Bad tool parameter");
        if (status)
            *status |= 0x2000;
        return;
    }
    checkThreshold(tool, spindleParameters, status, report, reportAll);
    checkWindow(tool, status, report, reportAll);
}

void MonitoringAngle::checkThreshold(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                                     int* status, CheckReport* report, bool reportAll) const
{
    const ModelCheck c(*this, kFile, "check", report, getSpindleActionType(), status);
    const int control = getControlType();
    const bool wrench = tool->isLumaspanTool();
    const bool loosening = getStrategyType() == 1;
    const bool external = getSpindleActionType() == 8;
    const double t = tool->getToolMaximumTorque();
    const double l = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
    const double ts = spindleParameters->getItsMeasurementControl()->getRCycleStartTorque();
    const double tmax = getRCtxMaxTorque();
    const double tmin = getRCtxMinTorque();
    const double target = getRCtxTargetTorque();
    const double r = r3(rAngleThreshold);
    const std::string label = "AngleThreshold: ";

    enum Group
    {
        TorqueLed,   // 0, 13
        AngleLed,    // 1, 4, 14
        TorqueAngle, // 2, 3
        Gradient     // 5, 9, 10
    } group;
    switch (control)
    {
    case 0:
    case 13: group = TorqueLed; break;
    case 1:
    case 4:
    case 14: group = AngleLed; break;
    case 2:
    case 3: group = TorqueAngle; break;
    case 5:
    case 9:
    case 10: group = Gradient; break;
    default: return;
    }

    double mx, mn = 0.0, rn, rx;
    if ((group == TorqueLed || group == AngleLed) && wrench)
    {
        mx = r3(tmin);
        mn = r3(ts);
        rn = r3(ts);
        rx = r3(tmin);
    }
    else if (group == Gradient)
    {
        mx = external ? r : r3(std::min(l, t));
        rn = r3(tmax * 5 / 100);
        rx = r3(tmax * 60 / 100);
    }
    else
    {
        mx = external ? r : r3(group == TorqueLed ? std::min(l, t) : t);
        if (loosening)
        {
            rn = 0.0;
            rx = r3(getRCtxAbortTorque());
        }
        else if (group == AngleLed)
        {
            rn = r3((tmax + tmin) / 40);
            rx = r3((tmax + tmin) * 15 / 100);
        }
        else
        {
            rn = r3(0.3 * target);
            rx = r3(0.6 * target);
        }
    }
    const std::string rText = ModelCheck::text(r);
    const std::string mxText = ModelCheck::text(mx);
    const std::string rxText = ModelCheck::text(rx);
    const std::string rnText = ModelCheck::text(rn);
    const char* mandaSuffix = group == AngleLed || group == Gradient ? kManda : "";
    const char* recomSuffix = group == AngleLed || group == Gradient ? kRecom : "";

    if (group == TorqueLed || group == AngleLed)
    {
        if (ModelCheck::isAbove(r, mx))
            c.fail(Loggable::ERROR, label, rText, ModelCheck::kAtMost, mxText, 256, 512, mn, mx);
        else if (ModelCheck::isBelow(r, mn))
            c.fail(Loggable::ERROR, label, rText, ModelCheck::kAtLeast, ModelCheck::text(mn) + mandaSuffix, 256, 512,
                   mn, mx);
        else if (ModelCheck::isAbove(r, rx))
            c.fail(Loggable::WARNING, label, rText, ModelCheck::kAtMost, rxText, 1, 512, rn, rx);
        else if (!loosening && ModelCheck::isBelow(r, rn))
            c.fail(Loggable::WARNING, label, rText, ModelCheck::kAtLeast, rnText + recomSuffix, 1, 512, rn, rx);
        else if (reportAll)
            c.add(0, 512, mn, mx);
        return;
    }
    if (ModelCheck::isAbove(r, mx))
        c.fail(Loggable::ERROR, label, rText, ModelCheck::kAtMost, mxText, 256, 512, 0, mx);
    else if (ModelCheck::isAbove(r, rx))
        c.fail(Loggable::WARNING, label, rText, ModelCheck::kAtMost, rxText, 1, 512, rn, rx);
    else if (group == TorqueAngle && !loosening && ModelCheck::isBelow(r, rn))
        c.fail(Loggable::WARNING, label, rText, ModelCheck::kAtLeast, rnText, 1, 512, rn, rx);
    else if (ModelCheck::isBelow(r, 0.0))
        c.fail(Loggable::ERROR, label, rText, ModelCheck::kAtLeast, std::string("0") + mandaSuffix, 256, 512, 0, mx);
    else if (group == Gradient && !loosening && ModelCheck::isBelow(r, rn))
        c.fail(Loggable::WARNING, label, rText, ModelCheck::kAtLeast, rnText + recomSuffix, 1, 512, rn, rx);
    else if (reportAll)
        c.add(0, 512, 0, mx);
}

void MonitoringAngle::checkWindow(const ToolParameters* tool, int* status, CheckReport* report, bool reportAll) const
{
    const ModelCheck c(*this, kFile, "check", report, getSpindleActionType(), status);
    const int control = getControlType();
    const bool wrench = tool->isLumaspanTool();
    const bool loosening = getStrategyType() == 1;
    const double ceiling = ModelCheck::angleCeiling(tool);
    const double n = r1(rMinAngle);
    const double x = r1(rMaxAngle);
    const double aAbort = getRCtxAbortAngle();
    const double aTarget = getRCtxTargetAngle();

    // Bounds of rMinAngle (minMx, minRx) and of rMaxAngle (mx, mn, rn, rx).
    double minMx, minRx, mx, mn = 0.0, rn, rx;
    const bool angleLed = control == 1 || control == 2 || control == 3 || control == 9;
    if (control == 0 && wrench)
    {
        minMx = x;
        minRx = x;
        mx = 9999.0;
        mn = n;
        rn = n;
        rx = 9999.0;
    }
    else if (control == 0)
    {
        minMx = ceiling;
        minRx = loosening ? x : std::min(x, aAbort);
        mx = ceiling;
        rn = n;
        rx = loosening ? ceiling : aAbort;
    }
    else if (angleLed && wrench)
    {
        minMx = aTarget;
        minRx = aTarget;
        mx = 9999.0;
        mn = aTarget;
        rn = aTarget;
        rx = 9999.0;
    }
    else if (angleLed)
    {
        minMx = ceiling;
        minRx = control == 3 ? std::min({x, aTarget, aAbort}) : std::min(x, aTarget);
        mx = ceiling;
        rn = std::max(n, aTarget);
        rx = control == 1 || control == 2 ? ceiling : aAbort;
    }
    else if (control == 5 || control == 10)
    {
        minMx = ceiling;
        minRx = std::min(x, aAbort);
        mx = ceiling;
        rn = n;
        rx = aAbort;
    }
    else
        return;
    minMx = r1(minMx);
    minRx = r1(minRx);
    mx = r1(mx);
    mn = r1(mn);
    rn = r1(rn);
    rx = r1(rx);

    const std::string minLabel = "MinAngle: ";
    if (ModelCheck::isAbove(n, minMx))
        c.fail(Loggable::ERROR, minLabel, n, ModelCheck::kAtMost, minMx, 512, 514, 0, minMx);
    else if (ModelCheck::isAbove(n, minRx))
        c.fail(Loggable::WARNING, minLabel, n, angleLed ? ModelCheck::kAtMost : ModelCheck::kBelow, minRx, 2, 514, 0, minRx);
    else if (ModelCheck::isBelow(n, 0.0))
        c.fail(Loggable::ERROR, minLabel, n, ModelCheck::kAtLeast, 0.0, 512, 514, 0, minMx);
    else if (reportAll)
        c.add(0, 514, 0, minMx);

    const std::string maxLabel = "MaxAngle: ";
    if (ModelCheck::isAbove(x, mx))
    {
        c.fail(Loggable::ERROR, maxLabel, x, ModelCheck::kAtMost, mx, 512, 513, mn, mx);
        return;
    }
    const bool gradient = control == 5 || control == 10;
    // The tests of rMaxAngle in their order; the first that holds reports.
    const bool lowBounds = (control == 0 && loosening) || angleLed;
    if ((control == 0 && !loosening) || control == 3 || (gradient && !loosening))
    {
        if (ModelCheck::isAbove(x, rx))
            return c.fail(Loggable::WARNING, maxLabel, x, ModelCheck::kAtMost, rx, 2, 513, rn, rx);
    }
    if (lowBounds && ModelCheck::isBelow(x, mn))
        c.fail(Loggable::ERROR, maxLabel, x, ModelCheck::kAtLeast, mn, 512, 513, mn, mx);
    else if (lowBounds && ModelCheck::isBelow(x, rn))
        c.fail(Loggable::WARNING, maxLabel, x, ModelCheck::kAtLeast, rn, 2, 513, rn, rx);
    else if (gradient && loosening && ModelCheck::isBelow(x, 0.0))
        c.fail(Loggable::ERROR, maxLabel, x, ModelCheck::kAtLeast, 0.0, 512, 513, 0, mx);
    else if (gradient && loosening && ModelCheck::isBelow(x, rn))
        c.fail(Loggable::WARNING, maxLabel, x, ModelCheck::kAtLeast, rn, 2, 513, rn, rx);
    else if (reportAll)
        c.add(0, 513, mn, mx);
}
