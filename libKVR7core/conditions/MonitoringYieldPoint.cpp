/*
 * Holds and checks the settings for yield detection. check() depends on the owning StopCondition:
 * it asks it for parameter 513 and also uses the abort angle that the owner put into the context
 * beforehand. It then compares the two torque rates with each other and the plastic angle with its
 * limits. Lookup by id refuses enum values above their highest known number, and comparison is
 * split into a class-safe entry and a typed one.
 */
#include "MonitoringYieldPoint.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "StopCondition.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kFile = "MonitoringYieldPoint";
}

MonitoringYieldPoint& MonitoringYieldPoint::operator=(const MonitoringYieldPoint& other)
{
    if (&other == this)
        return *this;
    // The list has to name all own settings, since copying, cloning and resetting rely on this
    // operator.
    rAbortMaxTorqueRate = other.rAbortMaxTorqueRate;
    rAbortMinTorqueRate = other.rAbortMinTorqueRate;
    rTargetPlasticAngle = other.rTargetPlasticAngle;
    rTorqueRateSamplesNb = other.rTorqueRateSamplesNb;
    rYieldRatio = other.rYieldRatio;
    tEnumYieldPointMonitoring = other.tEnumYieldPointMonitoring;
    tEnumYieldRatio = other.tEnumYieldRatio;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringYieldPoint::operator==(const MonitoringYieldPoint& other) const
{
    // Reals are compared exactly. The base operator is called by its qualified name, which avoids
    // virtual dispatch back into this class.
    return rAbortMaxTorqueRate == other.rAbortMaxTorqueRate && rAbortMinTorqueRate == other.rAbortMinTorqueRate &&
           rTargetPlasticAngle == other.rTargetPlasticAngle && rTorqueRateSamplesNb == other.rTorqueRateSamplesNb &&
           rYieldRatio == other.rYieldRatio && tEnumYieldPointMonitoring == other.tEnumYieldPointMonitoring &&
           tEnumYieldRatio == other.tEnumYieldRatio && MonitoringCondition::operator==(other);
}

bool MonitoringYieldPoint::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    if (!isSameClass(other))
        return false;
    // The cast selects the typed overload. Without it the call would pick this same function again
    // and recurse without end.
    return *this == static_cast<const MonitoringYieldPoint&>(other);
}

void MonitoringYieldPoint::serializeAttributes(Serializer& serializer)
{
    // Index, name and type of each value have to agree with unserializeAttributes(). The sample
    // count is a real here, unlike the unsigned count in MonitoringTorqueRate.
    serializer.writeDouble(1, "rAbortMaxTorqueRate", rAbortMaxTorqueRate, -1);
    serializer.writeDouble(2, "rAbortMinTorqueRate", rAbortMinTorqueRate, -1);
    serializer.writeDouble(3, "rTargetPlasticAngle", rTargetPlasticAngle, -1);
    serializer.writeDouble(4, "rTorqueRateSamplesNb", rTorqueRateSamplesNb, -1);
    serializer.writeDouble(5, "rYieldRatio", rYieldRatio, -1);
    serializer.writeInt32(6, "tEnumYieldPointMonitoring", tEnumYieldPointMonitoring);
    serializer.writeInt32(7, "tEnumYieldRatio", tEnumYieldRatio);
}

void MonitoringYieldPoint::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rAbortMaxTorqueRate", rAbortMaxTorqueRate);
    serializer.readDouble(2, "rAbortMinTorqueRate", rAbortMinTorqueRate);
    serializer.readDouble(3, "rTargetPlasticAngle", rTargetPlasticAngle);
    serializer.readDouble(4, "rTorqueRateSamplesNb", rTorqueRateSamplesNb);
    serializer.readDouble(5, "rYieldRatio", rYieldRatio);
    serializer.readInt32(6, "tEnumYieldPointMonitoring", tEnumYieldPointMonitoring);
    serializer.readInt32(7, "tEnumYieldRatio", tEnumYieldRatio);
}

bool MonitoringYieldPoint::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 545: value = rAbortMaxTorqueRate; return true;
    case 546: value = rAbortMinTorqueRate; return true;
    case 548: value = rTorqueRateSamplesNb; return true;
    case 550: value = rTargetPlasticAngle; return true;
    case 552: value = rYieldRatio; return true;
    case 553:
        // An enum value above 2 counts as not found: the result is false and value is left alone.
        // Id 554 does the same above 1.
        if (tEnumYieldPointMonitoring > 2)
            return false;
        value = tEnumYieldPointMonitoring;
        return true;
    case 554:
        if (tEnumYieldRatio > 1)
            return false;
        value = tEnumYieldRatio;
        return true;
    default: return false;
    }
}

void MonitoringYieldPoint::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    // Keeps the present settings when there is no tool and the caller asked for that. Otherwise a
    // missing tool only adds a warning, as none of the values below is taken from the tool.
    if (!tool && keepWithoutTool)
        return;
    if (!tool)
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "MonitoringYieldPoint::initDefaultValue", "no tool parameter");
    rAbortMaxTorqueRate = rAbortMinTorqueRate = rTargetPlasticAngle = 0.0;
    rTorqueRateSamplesNb = 16.0;
    // The yield ratio becomes 0.0 here, while a constructed or reset object has 50.0.
    rYieldRatio = 0.0;
    tEnumYieldPointMonitoring = 2;
    tEnumYieldRatio = 0;
}

void MonitoringYieldPoint::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                                 int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "MonitoringYieldPoint::check", report, getSpindleActionType(), status);
    const StopCondition* sc = getItsStopCondition();
    // The owner is needed for the angle lookup below, so a monitor without one reports 0x2000 and
    // stops before any setting is tested.
    if (!sc)
    {
        c.log(Loggable::ERROR, "getItsStopCondition is NULL");
        c.setBits(0x2000);
        return;
    }
    // Starts at 0.0 because the result of find() is not tested. A found value replaces it and
    // takes part in the warning limit further down.
    double maxAngle = 0.0;
    sc->find(513u, maxAngle);
    if (c.refuseMissing(!report || !spindleParameters || !tool))
        return;
    const double ceiling = ModelCheck::angleCeiling(tool);
    const double n = roundToNbDigits(rAbortMinTorqueRate, 4);
    const double x = roundToNbDigits(rAbortMaxTorqueRate, 4);
    // Both rates are rounded to 4 decimals first: 1.00004 and 1.00001 count as equal and give no
    // warning. Equal rates are accepted. Unlike MonitoringTorqueRate, the pair is compared only
    // with each other and not with a tool limit.
    if (n > x)
    {
        c.log(Loggable::WARNING,
              "Min TorqueRate: " + ModelCheck::text(n) + " > MaxTorqueRate: " + ModelCheck::text(rAbortMaxTorqueRate));
        c.add(1, 546, -1, -1, 13);
        c.setBits(0x1);
    }
    const double v = roundToNbDigits(rTargetPlasticAngle, 1);
    const double mx = roundToNbDigits(ceiling, 1);
    // The warning limit is the smaller of the angle found under 513 and the abort angle in the
    // context. With 90 and 120 it is 90, so a target of 100 gets a warning with the range 0 to 90.
    const double rx = roundToNbDigits(std::min(maxAngle, getRCtxAbortAngle()), 1);
    const char* label = "rTargetPlasticAngle: ";
    // The tool's ceiling is tested first, so a target above both limits is reported once, as an
    // error with 256 and not as a warning.
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, label, v, ModelCheck::kAtMost, mx, 256, 431, 0, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::WARNING, label, v, ModelCheck::kAtMost, rx, 1, 431, 0, rx);
    else if (ModelCheck::isBelow(v, 0))
        c.fail(Loggable::ERROR, label, v, ModelCheck::kAtLeast, 0, 256, 431, 0, mx);
    else if (reportAll)
        c.add(0, 431, 0, mx);
}
