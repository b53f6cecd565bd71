#include "TighteningMotorCtrl.h"

#include "BrakeStrategy.h"
#include "CheckReport.h"
#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "StopCondition.h"
#include "TighteningStrategy.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kFile = "TighteningMotorCtrl";
const char* const kVoska = "checkMotorControlCompatibilityForVOSKA";
const double kU = 0.01;

double r2(double x)
{
    return roundToNbDigits(x, 2);
}
double r3(double x)
{
    return roundToNbDigits(x, 3);
}

std::string window(const std::string& key, const char* relation, double min, double max)
{
    return key + relation + ModelCheck::text(min) + " ; " + ModelCheck::text(max) + "]";
}
} // namespace

// One speed value of the check of a KVR2 tool with winch, with its windows.
struct TighteningMotorCtrl::SpeedGroup
{
    const char* key;
    int parameter;
    double value;
    double selector;
    double lowMin, lowMax, highMin, highMax;
    double ms, a, b, l;
};

TighteningMotorCtrl::TighteningMotorCtrl(const TighteningMotorCtrl& other) : Loggable(other), MotorCtrl()
{
    *this = other;
}

TighteningMotorCtrl& TighteningMotorCtrl::operator=(const TighteningMotorCtrl& other)
{
    if (&other == this)
        return *this;
    MotorCtrl::operator=(other);
    bAccelerationRampUpEnabled = other.bAccelerationRampUpEnabled;
    bHoldDownshiftTorque = other.bHoldDownshiftTorque;
    rDownshiftSpeed = other.rDownshiftSpeed;
    rDownshiftTorque = other.rDownshiftTorque;
    rFinalSpeed = other.rFinalSpeed;
    rRundownSpeed = other.rRundownSpeed;
    rStartUpSpeed = other.rStartUpSpeed;
    rTargetTorque = other.rTargetTorque;
    tEnumSpeedControl = other.tEnumSpeedControl;
    uiNbTurns = other.uiNbTurns;
    uiRundownNbTurns = other.uiRundownNbTurns;
    uiStartUpNbTurns = other.uiStartUpNbTurns;
    return *this;
}

bool TighteningMotorCtrl::operator==(const TighteningMotorCtrl& other) const
{
    if (&other == this)
        return true;
    return bHoldDownshiftTorque == other.bHoldDownshiftTorque && rDownshiftSpeed == other.rDownshiftSpeed &&
           rDownshiftTorque == other.rDownshiftTorque && rFinalSpeed == other.rFinalSpeed &&
           rRundownSpeed == other.rRundownSpeed && rTargetTorque == other.rTargetTorque &&
           tEnumSpeedControl == other.tEnumSpeedControl &&
           bAccelerationRampUpEnabled == other.bAccelerationRampUpEnabled &&
           rStartUpSpeed == other.rStartUpSpeed && uiNbTurns == other.uiNbTurns &&
           uiRundownNbTurns == other.uiRundownNbTurns && uiStartUpNbTurns == other.uiStartUpNbTurns;
}

void TighteningMotorCtrl::serializeAttributes(Serializer& serializer)
{
    MotorCtrl::serializeAttributes(serializer);
    serializer.writeBool(101, "bHoldDownshiftTorque", bHoldDownshiftTorque);
    serializer.writeDouble(102, "rDownshiftSpeed", rDownshiftSpeed, -1);
    serializer.writeDouble(103, "rDownshiftTorque", rDownshiftTorque, -1);
    serializer.writeDouble(104, "rFinalSpeed", rFinalSpeed, -1);
    serializer.writeDouble(105, "rRundownSpeed", rRundownSpeed, -1);
    serializer.writeDouble(106, "rTargetTorque", rTargetTorque, -1);
    serializer.writeInt32(107, "tEnumSpeedControl", tEnumSpeedControl);
    serializer.writeBool(108, "bAccelerationRampUpEnabled", bAccelerationRampUpEnabled);
    serializer.writeDouble(109, "rStartUpSpeed", rStartUpSpeed, -1);
    serializer.writeUInt32(110, "uiNbTurns", uiNbTurns);
    serializer.writeUInt32(111, "uiRundownNbTurns", uiRundownNbTurns);
    serializer.writeUInt32(112, "uiStartUpNbTurns", uiStartUpNbTurns);
}

void TighteningMotorCtrl::unserializeAttributes(Serializer& serializer)
{
    MotorCtrl::unserializeAttributes(serializer);
    serializer.readBool(101, "bHoldDownshiftTorque", bHoldDownshiftTorque);
    serializer.readDouble(102, "rDownshiftSpeed", rDownshiftSpeed);
    serializer.readDouble(103, "rDownshiftTorque", rDownshiftTorque);
    serializer.readDouble(104, "rFinalSpeed", rFinalSpeed);
    serializer.readDouble(105, "rRundownSpeed", rRundownSpeed);
    serializer.readDouble(106, "rTargetTorque", rTargetTorque);
    serializer.readInt32(107, "tEnumSpeedControl", tEnumSpeedControl);
    serializer.readBool(108, "bAccelerationRampUpEnabled", bAccelerationRampUpEnabled);
    serializer.readDouble(109, "rStartUpSpeed", rStartUpSpeed);
    serializer.readUInt32(110, "uiNbTurns", uiNbTurns);
    serializer.readUInt32(111, "uiRundownNbTurns", uiRundownNbTurns);
    serializer.readUInt32(112, "uiStartUpNbTurns", uiStartUpNbTurns);
}

void TighteningMotorCtrl::serializeLinks(Serializer& serializer)
{
    if (itsTighteningStrategy)
        serializer.writeLink("itsTighteningStrategy", itsTighteningStrategy);
    if (itsBrakeStrategy)
        serializer.writeLink("itsBrakeStrategy", itsBrakeStrategy);
}

bool TighteningMotorCtrl::unserializeSetLink(const std::string& roleName, const std::string&,
                                             Serializable* object)
{
    if (roleName == "itsTighteningStrategy")
    {
        itsTighteningStrategy = dynamic_cast<TighteningStrategy*>(object);
        return true;
    }
    if (roleName == "itsBrakeStrategy")
    {
        itsBrakeStrategy = dynamic_cast<BrakeStrategy*>(object);
        return true;
    }
    return false;
}

void TighteningMotorCtrl::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    tEnumSpeedControl = 1;
    bHoldDownshiftTorque = false;
    bAccelerationRampUpEnabled = true;
    if (tool)
    {
        const double maxSpeed = tool->getToolMaximumSpeed();
        const double maxTorque = tool->getToolMaximumTorque();
        rRundownSpeed = maxSpeed * 0.2;
        rDownshiftSpeed = maxSpeed * 0.1;
        rDownshiftTorque = maxTorque * 0.05;
        rFinalSpeed = maxSpeed * 0.05;
        rStartUpSpeed = maxSpeed;
        uiNbTurns = 50;
        uiRundownNbTurns = 0;
        uiStartUpNbTurns = 50;
        if (tool->isKVR2ToolWithWinch())
        {
            rRundownSpeed = maxSpeed;
            rDownshiftSpeed = roundToNbDigits(maxSpeed / 6.888 * 0.8, 0);
            rDownshiftTorque = maxTorque * 0.075;
        }
        if (tool->isFamily7Tool())
        {
            rRundownSpeed = maxSpeed;
            rDownshiftSpeed = maxSpeed;
        }
    }
    else if (!keepWithoutTool)
    {
        rRundownSpeed = 100;
        rDownshiftSpeed = 50;
        rDownshiftTorque = 5;
        rFinalSpeed = 25;
        rStartUpSpeed = 50;
        uiNbTurns = 50;
        uiRundownNbTurns = 1;
        uiStartUpNbTurns = 1;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "initDefaultValue", "no tool parameter");
    }
    MotorCtrl::initDefaultValue(tool, keepWithoutTool);
}

void TighteningMotorCtrl::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                                int* status, CheckReport* report, bool reportAll)
{
    if (!tool)
    {
        ModelCheck(*this, kFile, "check", report, getTEnumSpindleAction(), status).refuseMissing(true);
        return;
    }
    if (tool->isKVR2ToolWithWinch())
        checkMotorControlCompatibilityForVOSKA(tool, spindleParameters, status, report, reportAll);
    else if (!tool->isLumaspanTool())
        checkMotorControlCompatibility(tool, spindleParameters, status, report, reportAll);
}

void TighteningMotorCtrl::checkMotorControlCompatibility(const ToolParameters* tool,
                                                         const CycleParameterPerSpindle* spindleParameters,
                                                         int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "checkMotorControlCompatibility", report, getTEnumSpindleAction(),
                       status);
    if (c.refuseMissing(!report || !spindleParameters || !tool))
        return;
    const int control = tEnumSpeedControl;
    const double maxSpeed = tool->getToolMaximumSpeed();
    const double s = r2(maxSpeed);
    const double u = kU;
    const char* atMost = ModelCheck::kAtMost;
    const char* atLeast = ModelCheck::kAtLeast;

    if (control >= 0 && control <= 3)
    {
        const char* label = "RundownSpeed : ";
        const double r = r2(rRundownSpeed);
        if (ModelCheck::isAbove(r, s))
            c.fail(Loggable::ERROR, label, r, atMost, s, 0x800, 216, u, s);
        else if (ModelCheck::isBelow(r, u))
            c.fail(Loggable::WARNING, label, r, atLeast, u, control == 0 ? 0x4 : 0x800, 216, u, s);
        else if (control != 3 &&
                 ModelCheck::isBelow(r, control == 0 ? r2(maxSpeed / 5)
                                                     : r2(std::max(rDownshiftSpeed, maxSpeed / 5))))
        {
            const double y = control == 0 ? r2(maxSpeed / 5) : r2(std::max(rDownshiftSpeed, maxSpeed / 5));
            c.fail(Loggable::WARNING, label, r, atLeast, y, 0x4, 216, y, s);
        }
        else if (reportAll)
            c.add(0, 216, u, s);
    }
    if (control == 1 || control == 2)
    {
        const char* label = "DownshiftSpeed : ";
        const double r = r2(rDownshiftSpeed);
        const double yMax = r2(control == 1 ? maxSpeed * 0.4 : std::min(maxSpeed * 0.4, rRundownSpeed));
        const double zMin = r2(control == 1 ? maxSpeed * 0.03 : std::max(rFinalSpeed, maxSpeed * 0.03));
        if (ModelCheck::isAbove(r, s))
            c.fail(Loggable::ERROR, label, r, atMost, s, 0x800, 213, u, s);
        else if (ModelCheck::isAbove(r, yMax))
            c.fail(Loggable::WARNING, label, r, atMost, yMax, 0x4, 213, zMin, yMax);
        else if (ModelCheck::isBelow(r, u))
            c.fail(Loggable::WARNING, label, r, atLeast, u, 0x800, 213, u, s);
        else if (ModelCheck::isBelow(r, zMin))
            c.fail(Loggable::WARNING, label, r, atLeast, zMin, 0x4, 213, zMin, control == 1 ? s : yMax);
        else if (reportAll)
            c.add(0, 213, u, s);
    }
    if (control == 2)
    {
        const char* label = "FinalSpeed : ";
        const double r = r2(rFinalSpeed);
        const double y = r2(std::min(maxSpeed * 0.4, rDownshiftSpeed));
        if (ModelCheck::isAbove(r, s))
            c.fail(Loggable::ERROR, label, r, atMost, s, 0x800, 215, u, s);
        else if (ModelCheck::isAbove(r, y))
            c.fail(Loggable::WARNING, label, r, atMost, y, 0x4, 215, u, y);
        else if (ModelCheck::isBelow(r, u))
            c.fail(Loggable::WARNING, label, r, atLeast, u, 0x800, 215, u, s);
        else if (reportAll)
            c.add(0, 215, u, s);
    }
    if (control == 1 || control == 2)
    {
        const char* label = "DownshiftTorque : ";
        const double r = r3(rDownshiftTorque);
        const double m =
            r3(std::min(tool->getToolMaximumTorque(),
                        spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit()));
        double rMax = r3(rTargetTorque * 0.5);
        double rMin = r3(rTargetTorque / 10);
        if (tool->isPulseTool())
        {
            const double continuous = tool->getToolContinuousTorque();
            const double threshold = spindleParameters->getItsMeasurementControl()->getRPulseThreshold();
            rMax = r3(std::min(r3(std::min(rMax, continuous)), threshold));
            rMin = r3(std::min(r3(std::min(rMin, continuous)), threshold));
        }
        if (ModelCheck::isAbove(r, m))
            c.fail(Loggable::ERROR, label, r, atMost, m, 0x100, 214, 0, m);
        else if (ModelCheck::isAbove(r, rMax))
            c.fail(Loggable::WARNING, label, r, atMost, rMax, 0x1, 214, rMin, rMax);
        else if (ModelCheck::isBelow(r, 0))
            c.fail(Loggable::WARNING, label, r, atLeast, 0, 0x100, 214, 0, m);
        else if (ModelCheck::isBelow(r, rMin))
            c.fail(Loggable::WARNING, label, r, atLeast, rMin, 0x1, 214, rMin, rMax);
        else if (reportAll)
            c.add(0, 214, 0, m);
    }
    MotorCtrl::check(tool, spindleParameters, status, report, reportAll, true, false);
}

double TighteningMotorCtrl::stopConditionTorque() const
{
    double abortTorque = 0.0;
    double targetTorque = 0.0;
    if (itsTighteningStrategy)
    {
        itsTighteningStrategy->getParameterValue(401u, abortTorque);
        itsTighteningStrategy->getParameterValue(414u, targetTorque);
    }
    else if (itsBrakeStrategy && itsBrakeStrategy->getItsStopCondition())
    {
        // Both brake stop conditions offer the abort torque and no target torque.
        abortTorque = itsBrakeStrategy->getItsStopCondition()->getRAbortTorque();
    }
    return std::max(abortTorque, targetTorque);
}

void TighteningMotorCtrl::checkVoskaSpeed(const SpeedGroup& g, int* status, CheckReport* report,
                                          bool reportAll) const
{
    const ModelCheck c(*this, kFile, kVoska, report, 0, status);
    const double r = g.value;
    const std::string key = g.key;
    const double tol = ModelCheck::kTolerance;
    const bool mandatoryFailed = r + tol <= kU || r >= g.ms + tol;
    if (mandatoryFailed)
    {
        c.log(Loggable::ERROR, window(key, " must be [", kU, g.ms));
        c.add(0x800, g.parameter, kU, g.ms);
        c.setBits(0x800);
    }
    const bool lowTorque = g.selector < g.l + tol;
    const double mn = lowTorque ? g.lowMin : g.highMin;
    const double mx = lowTorque ? g.lowMax : g.highMax;
    if (lowTorque && g.a < r && r < g.b)
    {
        c.log(Loggable::ERROR,
              key + " cannot be [" + ModelCheck::text(g.a) + " ; " + ModelCheck::text(g.b) + "]");
        c.add(0x800, g.parameter, mn, mx);
        c.setBits(0x800);
    }
    else if (!lowTorque && r > g.a)
    {
        c.log(Loggable::ERROR, key + " cannot be greater than " + ModelCheck::text(g.a));
        c.add(0x800, g.parameter, mn, mx);
        c.setBits(0x800);
    }
    else if (mn < r + tol && r < mx + tol)
    {
        if (reportAll && !mandatoryFailed)
            c.add(0, g.parameter, kU, g.ms);
    }
    else if (!mandatoryFailed)
    {
        c.log(Loggable::WARNING, window(key, " should be [", mn, mx));
        c.add(0x4, g.parameter, mn, mx);
        c.setBits(0x4);
    }
}

void TighteningMotorCtrl::checkMotorControlCompatibilityForVOSKA(
    const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
    CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, kVoska, report, 0, status);
    // A brake step links its own strategy only: its stop condition gives the torque.
    if (c.refuseMissing(!report || !spindleParameters || !tool ||
                        (!itsTighteningStrategy && !itsBrakeStrategy)))
        return;
    const double maxSpeed = tool->getToolMaximumSpeed();
    const double mt = r3(tool->getToolMaximumTorque());
    const double ms = r2(maxSpeed);
    const double l = r3(mt * 0.075);
    const double a = r2(ms / 6.888);
    const double b = r2(ms * 0.6);
    const double t = r3(stopConditionTorque());
    const double tol = ModelCheck::kTolerance;
    const int control = tEnumSpeedControl;

    auto group = [&](const char* key, int parameter, double field, double selector, double lowMin,
                     double lowMax, double highMin, double highMax)
    {
        checkVoskaSpeed({key, parameter, r2(field), selector, r2(lowMin), r2(lowMax), r2(highMin),
                         r2(highMax), ms, a, b, l},
                        status, report, reportAll);
    };
    const double downshiftHigh = roundToNbDigits(std::min(maxSpeed / 6.888 * 0.8, rRundownSpeed), 0);
    if (control == 3)
        group("rRundownSpeed", 216, rRundownSpeed, t, b, ms, kU, a);
    else if (control == 1 || control == 2)
    {
        group("rRundownSpeed", 216, rRundownSpeed, rDownshiftTorque, std::max(rDownshiftSpeed, b), ms, kU, a);
        if (control == 1)
            group("rDownshiftSpeed", 213, rDownshiftSpeed, t, b, std::min(ms, rRundownSpeed), kU,
                  downshiftHigh);
        else
        {
            group("rDownshiftSpeed", 213, rDownshiftSpeed, rTargetTorque * 0.8, std::max(rFinalSpeed, b),
                  std::min(ms, rRundownSpeed), std::max(rFinalSpeed, kU), std::min(a, rRundownSpeed));
            group("rFinalSpeed", 215, rFinalSpeed, t, b, std::min(ms, rDownshiftSpeed), kU,
                  std::min(a, rDownshiftSpeed));
        }
        const double r = r3(rDownshiftTorque);
        const double m =
            r3(std::min(tool->getToolMaximumTorque(),
                        spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit()));
        const double n = control == 1 ? 0.0 : r3(std::min(rTargetTorque / 10, l));
        if (r + tol <= 0 || r >= m + tol)
        {
            c.log(Loggable::ERROR, window("rDownshiftTorque", " must be [", 0, m));
            c.add(0x100, 214, 0, m);
            c.setBits(0x100);
        }
        else if (n < r + tol && r < l + tol)
        {
            if (reportAll)
                c.add(0, 214, 0, m);
        }
        else
        {
            c.log(Loggable::WARNING, window("rDownshiftTorque", " should be [", n, l));
            c.add(0x1, 214, n, l);
            c.setBits(0x1);
        }
    }
    MotorCtrl::check(tool, spindleParameters, status, report, reportAll, true, false);
}

void TighteningMotorCtrl::convertVoskaSpeed(const ToolParameters* tool, VoskaSpeedSetting& setting,
                                            double speed, double factor) const
{
    if (!tool)
        return;
    // A product without an int value (NaN, out of range) leaves 0.
    int toolSpeed = 0;
    ModelCheck::toInt(tool->getTPMSpeed(speed) * factor, toolSpeed);
    setting.iToolSpeed = toolSpeed;
    if (!tool->isKVR2ToolWithWinch())
        return;
    int threshold = 0;
    ModelCheck::toInt(tool->getToolMaximumSpeed() * 0.6, threshold);
    if (speed >= threshold)
    {
        setting.iHighWindow = 1;
        ModelCheck::toInt(setting.iToolSpeed / 6.888, setting.iToolSpeed);
    }
    else
        setting.iHighWindow = 0;
}

bool TighteningMotorCtrl::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 212:
        value = bHoldDownshiftTorque ? 1.0 : 0.0;
        return true;
    case 213:
        value = rDownshiftSpeed;
        return true;
    case 214:
        value = rDownshiftTorque;
        return true;
    case 215:
        value = rFinalSpeed;
        return true;
    case 216:
        value = rRundownSpeed;
        return true;
    case 217:
        if (tEnumSpeedControl > 3)
            return false;
        value = tEnumSpeedControl;
        return true;
    case 221:
        value = uiNbTurns;
        return true;
    case 222:
        value = rStartUpSpeed;
        return true;
    case 223:
        value = uiRundownNbTurns;
        return true;
    case 224:
        value = uiStartUpNbTurns;
        return true;
    case 225:
        value = bAccelerationRampUpEnabled ? 1.0 : 0.0;
        return true;
    default:
        return MotorCtrl::getParameterValue(id, value);
    }
}

bool TighteningMotorCtrl::getParameterValue(const unsigned int& id, int& value) const
{
    // Unsigned counts give their 32 bits.
    switch (id)
    {
    case 221:
        value = static_cast<int>(uiNbTurns);
        return true;
    case 223:
        value = static_cast<int>(uiRundownNbTurns);
        return true;
    case 224:
        value = static_cast<int>(uiStartUpNbTurns);
        return true;
    default:
        break;
    }
    double real = 0.0;
    return getParameterValue(id, real) && ModelCheck::toInt(real, value);
}
