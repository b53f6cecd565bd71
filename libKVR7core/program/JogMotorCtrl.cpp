#include "JogMotorCtrl.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <typeinfo>

namespace
{
const char* const kFile = "JogMotorCtrl";

double r1(double x) { return roundToNbDigits(x, 1); }
double r3(double x) { return roundToNbDigits(x, 3); }
} // namespace

JogMotorCtrl::JogMotorCtrl(const JogMotorCtrl& other) : Loggable(other), MotorCtrl() { *this = other; }

JogMotorCtrl& JogMotorCtrl::operator=(const JogMotorCtrl& other)
{
    if (&other == this)
        return *this;
    MotorCtrl::operator=(other);
    rPostJogDelay = other.rPostJogDelay;
    rReleaseThreshold = other.rReleaseThreshold;
    rRepetitionDelay = other.rRepetitionDelay;
    rRotationAngle = other.rRotationAngle;
    rStopTorque = other.rStopTorque;
    uiRepetitions = other.uiRepetitions;
    return *this;
}

bool JogMotorCtrl::operator==(const MotorCtrl& other) const
{
    if (&other == this)
        return true;
    if (typeid(other) != typeid(*this))
        return false;
    const JogMotorCtrl& o = static_cast<const JogMotorCtrl&>(other);
    return rPostJogDelay == o.rPostJogDelay && rRepetitionDelay == o.rRepetitionDelay &&
           rRotationAngle == o.rRotationAngle && rStopTorque == o.rStopTorque && uiRepetitions == o.uiRepetitions &&
           rReleaseThreshold == o.rReleaseThreshold;
}

void JogMotorCtrl::serializeAttributes(Serializer& serializer)
{
    MotorCtrl::serializeAttributes(serializer);
    serializer.writeDouble(101, "rPostJogDelay", rPostJogDelay, -1);
    serializer.writeDouble(102, "rRepetitionDelay", rRepetitionDelay, -1);
    serializer.writeDouble(103, "rRotationAngle", rRotationAngle, -1);
    serializer.writeDouble(104, "rStopTorque", rStopTorque, -1);
    serializer.writeUInt32(105, "uiRepetitions", uiRepetitions);
    serializer.writeDouble(106, "rReleaseThreshold", rReleaseThreshold, -1);
}

void JogMotorCtrl::unserializeAttributes(Serializer& serializer)
{
    MotorCtrl::unserializeAttributes(serializer);
    serializer.readDouble(101, "rPostJogDelay", rPostJogDelay);
    serializer.readDouble(102, "rRepetitionDelay", rRepetitionDelay);
    serializer.readDouble(103, "rRotationAngle", rRotationAngle);
    serializer.readDouble(104, "rStopTorque", rStopTorque);
    serializer.readUInt32(105, "uiRepetitions", uiRepetitions);
    serializer.readDouble(106, "rReleaseThreshold", rReleaseThreshold);
}

void JogMotorCtrl::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool, bool rotation)
{
    rPostJogDelay = 0.0;
    rRepetitionDelay = 0.1;
    rRotationAngle = rotation ? 30.0 : 5.0;
    uiRepetitions = 1;
    rReleaseThreshold = 0.0;
    if (tool)
        rStopTorque = (tool->isPulseTool() ? tool->getToolContinuousTorque() : tool->getToolMaximumTorque()) * 0.05;
    else if (!keepWithoutTool)
    {
        rStopTorque = 5.0;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "initDefaultValue", "no tool parameter");
    }
    MotorCtrl::initDefaultValue(tool, keepWithoutTool);
}

void JogMotorCtrl::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
                         CheckReport* report, bool reportAll)
{
    if (!report || !spindleParameters || !tool)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check", "Bad tool parameter");
        if (status)
            *status |= 0x2000;
        return;
    }
    if (getTEnumSpindleAction() == 6)
        checkSocketRelease(tool, spindleParameters, status, report, reportAll);
    else if (getTEnumSpindleAction() == 3)
        checkJog(tool, spindleParameters, status, report, reportAll);
    MotorCtrl::check(tool, spindleParameters, status, report, reportAll, false, true);
}

void JogMotorCtrl::checkTransitionTime(const ToolParameters* tool, int* status, CheckReport* report,
                                       bool reportAll) const
{
    const ModelCheck c(*this, kFile, "check", report, getTEnumSpindleAction(), status);
    const bool winch = tool->isKVR2ToolWithWinch();
    const double v = r3(getRTransitionTime());
    const double mx = winch ? 1.5 : tool->isBatteryTool() ? 99.0 : 600.0;
    const double mn = winch ? 0.3 : 0.05;
    const double rx = 0.5;
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, "TransitionTime: ", v, ModelCheck::kAtMost, mx, 4096, 205, mn, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::WARNING, "TransitionTime: ", v, ModelCheck::kAtMost, rx, 8, 205, mn, rx);
    else if (ModelCheck::isBelow(v, mn))
        c.fail(Loggable::ERROR, "TransitionTime: ", v, ModelCheck::kAtLeast, mn, 4096, 205, mn, mx);
    else if (reportAll)
        c.add(0, 205, mn, mx);
}

void JogMotorCtrl::checkSocketRelease(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                                      int* status, CheckReport* report, bool reportAll) const
{
    const ModelCheck c(*this, kFile, "check", report, 6, status);
    const bool winch = tool->isKVR2ToolWithWinch();
    const bool pulse = tool->isPulseTool();
    const double t = tool->getToolMaximumTorque();
    const double tc = tool->getToolContinuousTorque();
    const double l = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();

    checkTransitionTime(tool, status, report, reportAll);

    double v = r1(rRotationAngle);
    double mx = r1(winch ? 180.0 : 60.0);
    double rx = r1(5.0);
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, "RotationAngle: ", v, ModelCheck::kAtMost, mx, 512, 201, 0, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::WARNING, "RotationAngle: ", v, ModelCheck::kAtMost, rx, 2, 201, 0, rx);
    else if (ModelCheck::isBelow(v, 0))
        c.fail(Loggable::ERROR, "RotationAngle: ", v, ModelCheck::kAtLeast, 0, 512, 201, 0, mx);
    else if (reportAll)
        c.add(0, 201, 0, mx);

    v = r3(rStopTorque);
    const double mn = r3(0.1);
    mx = std::min(t, l);
    rx = 0.2 * t;
    if (pulse)
    {
        mx = std::min(tc, l);
        rx = std::min(0.2 * tc, l);
    }
    if (winch)
    {
        mx = std::min(l, 0.075 * t);
        rx = 0.05 * t;
    }
    mx = r3(mx);
    const double stopRx = r3(rx);
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, "StopTorque: ", v, ModelCheck::kAtMost, mx, 256, 218, mn, mx);
    else if (ModelCheck::isAbove(v, stopRx))
        c.fail(Loggable::WARNING, "StopTorque : ", v, ModelCheck::kAtMost, stopRx, 1, 218, mn, stopRx);
    else if (ModelCheck::isBelow(v, mn))
        c.fail(Loggable::ERROR, "StopTorque: ", v, ModelCheck::kAtLeast, mn, 256, 218, mn, mx);
    else if (reportAll)
        c.add(0, 218, mn, mx);

    v = r3(rReleaseThreshold);
    mx = r3(pulse ? tc : std::min(t, l));
    rx = pulse ? r3(0.2 * tc) : stopRx;
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, "ReleaseThresold: ", v, ModelCheck::kAtMost, mx, 256, 220, 0, mx);
    else if (ModelCheck::isBelow(v, 0))
        c.fail(Loggable::ERROR, "ReleaseThresold: ", v, ModelCheck::kAtLeast, 0, 256, 220, 0, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::WARNING, "ReleaseThresold : ", v, ModelCheck::kAtMost, rx, 1, 220, 0, rx);
    else if (reportAll)
        c.add(0, 220, 0, mx);
}

void JogMotorCtrl::checkJog(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                            int* status, CheckReport* report, bool reportAll) const
{
    const ModelCheck c(*this, kFile, "check", report, 3, status);
    const double t = tool->getToolMaximumTorque();
    const double tc = tool->getToolContinuousTorque();
    const double l = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();

    double v = r1(rRotationAngle);
    double mx = r1(ModelCheck::angleCeiling(tool));
    double mn = r1(0.1);
    double rx = r1(360.0);
    const double rn = r1(30.0);
    const char* angle = "RotationAngle : ";
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, angle, v, ModelCheck::kAtMost, mx, 512, 201, mn, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::WARNING, angle, v, ModelCheck::kAtMost, rx, 2, 201, rn, rx);
    else if (ModelCheck::isBelow(v, mn))
        c.fail(Loggable::ERROR, angle, v, ModelCheck::kAtLeast, mn, 512, 201, mn, mx);
    else if (ModelCheck::isBelow(v, rn))
        c.fail(Loggable::WARNING, angle, v, ModelCheck::kAtLeast, rn, 2, 201, rn, rx);
    else if (reportAll)
        c.add(0, 201, mn, mx);

    v = r3(rStopTorque);
    mn = r3(0.1);
    mx = std::min(t, l);
    rx = 0.2 * t;
    if (tool->isKVR2ToolWithWinch())
    {
        mx = std::min(l, 0.075 * t);
        rx = 0.05 * t;
    }
    if (tool->isPulseTool())
    {
        mx = std::min(tc, l);
        rx = std::min(0.2 * tc, l);
    }
    mx = r3(mx);
    rx = r3(rx);
    const char* stop = "StopTorque : ";
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, stop, v, ModelCheck::kAtMost, mx, 256, 218, mn, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::WARNING, stop, v, ModelCheck::kAtMost, rx, 1, 218, mn, rx);
    else if (ModelCheck::isBelow(v, mn))
        c.fail(Loggable::ERROR, stop, v, ModelCheck::kAtLeast, mn, 256, 218, mn, mx);
    else if (reportAll)
        c.add(0, 218, mn, mx);

    checkTransitionTime(tool, status, report, reportAll);

    const char* repetitions = "Repetitions: ";
    if (uiRepetitions > 99)
        c.fail(Loggable::ERROR, repetitions, ModelCheck::text(uiRepetitions), ModelCheck::kAtMost,
               ModelCheck::text(99u), 4096, 203, 1, 99);
    else if (uiRepetitions > 10)
        c.fail(Loggable::WARNING, repetitions, ModelCheck::text(uiRepetitions), ModelCheck::kAtMost,
               ModelCheck::text(10u), 8, 203, 1, 10);
    else if (uiRepetitions == 0)
        c.fail(Loggable::ERROR, repetitions, ModelCheck::text(uiRepetitions), ModelCheck::kAtLeast,
               ModelCheck::text(1u), 4096, 203, 1, 99);
    else if (reportAll)
        c.add(0, 203, 1, 99);

    v = r3(rRepetitionDelay);
    mx = r3(99.0);
    rx = r3(1.0);
    mn = r3(0.05);
    const char* delay = "RepetitionDelay : ";
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, delay, v, ModelCheck::kAtMost, mx, 4096, 200, mn, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::WARNING, delay, v, ModelCheck::kAtMost, rx, 8, 200, mn, rx);
    else if (ModelCheck::isBelow(v, mn))
        c.fail(Loggable::ERROR, delay, v, ModelCheck::kAtLeast, mn, 4096, 200, mn, mx);
    else if (reportAll)
        c.add(0, 200, mn, mx);

    v = r3(rPostJogDelay);
    rx = r3(0.5);
    const char* post = "PostJogDelay : ";
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, post, v, ModelCheck::kAtMost, mx, 4096, 202, 0, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::WARNING, post, v, ModelCheck::kAtMost, rx, 8, 202, 0, rx);
    else if (ModelCheck::isBelow(v, 0))
        c.fail(Loggable::ERROR, post, v, ModelCheck::kAtLeast, 0, 4096, 202, 0, mx);
    else if (reportAll)
        c.add(0, 202, 0, mx);
}

bool JogMotorCtrl::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 200: value = rRepetitionDelay; return true;
    case 201: value = rRotationAngle; return true;
    case 202: value = rPostJogDelay; return true;
    case 203: value = uiRepetitions; return true;
    case 218: value = rStopTorque; return true;
    case 220: value = rReleaseThreshold; return true;
    default: return MotorCtrl::getParameterValue(id, value);
    }
}

bool JogMotorCtrl::getParameterValue(const unsigned int& id, int& value) const
{
    if (id == 203)
    {
        value = static_cast<int>(uiRepetitions); // the same 32 bits
        return true;
    }
    double real = 0.0;
    if (!isOwnIdentifier(id))
        return MotorCtrl::getParameterValue(id, value);
    return getParameterValue(id, real) && ModelCheck::toInt(real, value);
}

bool JogMotorCtrl::isOwnIdentifier(unsigned int id)
{
    return (id >= 200 && id <= 203) || id == 218 || id == 220;
}

bool JogMotorCtrl::setValue(const unsigned int& id, double value)
{
    switch (id)
    {
    case 200: rRepetitionDelay = value; return true;
    case 201: rRotationAngle = value; return true;
    case 202: rPostJogDelay = value; return true;
    case 203:
        // A count has no value for a NaN, a negative or too large a number.
        if (!(value >= 0.0 && value < 4294967296.0))
            return false;
        uiRepetitions = static_cast<std::uint32_t>(value);
        return true;
    case 218: rStopTorque = value; return true;
    case 220: rReleaseThreshold = value; return true;
    default: return false;
    }
}
