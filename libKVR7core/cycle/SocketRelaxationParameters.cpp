#include "SocketRelaxationParameters.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kMustAtMost = " must be <= ";
const char* const kMustAtLeast = " must be >= ";

double r(double x, int digits)
{
    return roundToNbDigits(x, digits);
}
} // namespace

void SocketRelaxationParameters::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(3, "rReleaseAngle", rReleaseAngle, -1);
    serializer.writeBool(1, "bSocketRelaxationEnabled", bSocketRelaxationEnabled);
    serializer.writeDouble(5, "rTorqueLimit", rTorqueLimit, -1);
    serializer.writeDouble(4, "rSpeed", rSpeed, -1);
    serializer.writeDouble(2, "rAccelerationTime", rAccelerationTime, -1);
    serializer.writeDouble(6, "rReleaseThreshold", rReleaseThreshold, -1);
    serializer.writeDouble(7, "rReleaseTimeout", rReleaseTimeout, -1);
}

void SocketRelaxationParameters::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(3, "rReleaseAngle", rReleaseAngle);
    serializer.readBool(1, "bSocketRelaxationEnabled", bSocketRelaxationEnabled);
    serializer.readDouble(5, "rTorqueLimit", rTorqueLimit);
    serializer.readDouble(4, "rSpeed", rSpeed);
    serializer.readDouble(2, "rAccelerationTime", rAccelerationTime);
    serializer.readDouble(6, "rReleaseThreshold", rReleaseThreshold);
    serializer.readDouble(7, "rReleaseTimeout", rReleaseTimeout);
}

void SocketRelaxationParameters::initDefaultValue()
{
    resetToDefaults();
    rReleaseTimeout = 0.0;
}

void SocketRelaxationParameters::initDefaultValue(const ToolParameters* tool)
{
    bSocketRelaxationEnabled = true;
    rReleaseAngle = 5.0;
    rAccelerationTime = 0.4;
    rReleaseThreshold = 0.0;
    rReleaseTimeout = 0.0;
    if (!tool)
    {
        rSpeed = 50.0;
        rTorqueLimit = 5.0;
        return;
    }
    rSpeed = 0.1 * tool->getToolMaximumSpeed();
    rTorqueLimit = 0.05 * tool->getToolMaximumTorque();
    if (tool->isKVR2ToolWithWinch())
    {
        rAccelerationTime = 0.3;
        rSpeed = r(tool->getToolMaximumSpeed() / 50.0, 2);
        rTorqueLimit = r(0.01 * tool->getToolMaximumTorque(), 3);
        rReleaseTimeout = 2.0;
    }
    if (tool->isPulseTool())
        rTorqueLimit = 0.05 * tool->getToolContinuousTorque();
}

bool SocketRelaxationParameters::operator==(const SocketRelaxationParameters& other) const
{
    return rReleaseAngle == other.rReleaseAngle &&
           bSocketRelaxationEnabled == other.bSocketRelaxationEnabled && rTorqueLimit == other.rTorqueLimit &&
           rSpeed == other.rSpeed && rAccelerationTime == other.rAccelerationTime &&
           rReleaseThreshold == other.rReleaseThreshold && rReleaseTimeout == other.rReleaseTimeout;
}

int SocketRelaxationParameters::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindle,
                                      CheckReport* report, bool reportAll, bool extendedReleaseAngle) const
{
    int status = 0;
    const ModelCheck c(*this, "SocketRelaxationParameters", "check", report, -1, &status);
    if (!tool || !spindle || !report)
    {
        c.log(Loggable::ERROR, "Bad tool or cycle parameter");
        return 0x2000;
    }
    if (!bSocketRelaxationEnabled)
        return 0;
    if (tool->isTubeNutTool())
    {
        c.log(Loggable::ERROR, "Socket relaxation cannot be performed with a tubenut");
        c.add(0x2000, 207, -1, -1);
        c.setBits(0x2000);
    }
    const bool winch = tool->isKVR2ToolWithWinch();
    const bool pulse = tool->isPulseTool();
    const double maxTorque = tool->getToolMaximumTorque();
    const double maxSpeed = tool->getToolMaximumSpeed();
    const double continuous = tool->getToolContinuousTorque();
    const double removeLimit = spindle->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();

    // Acceleration time.
    {
        const double v = r(rAccelerationTime, 3);
        const double mn = r(winch ? 0.3 : 0.05, 3);
        const double mx = r(winch ? 1.5 : tool->isBatteryTool() ? 99.0 : 600.0, 3);
        const double rec = 0.5;
        const char* label = "AccelerationTime: ";
        if (ModelCheck::isAbove(v, mx))
            c.fail(Loggable::ERROR, label, v, kMustAtMost, mx, 0x1000, 11001, mn, mx);
        else if (ModelCheck::isAbove(v, rec))
            c.fail(Loggable::WARNING, label, v, kMustAtMost, rec, 0x8, 11001, mn, rec);
        else if (ModelCheck::isBelow(v, mn))
            c.fail(Loggable::ERROR, label, v, kMustAtLeast, mn, 0x1000, 11001, mn, mx);
        else if (reportAll)
            c.add(0, 11001, mn, mx);
    }
    // Release angle.
    {
        const double v = r(rReleaseAngle, 1);
        const double mx = extendedReleaseAngle ? 9999.0 : winch ? 180.0 : 60.0;
        const double rec = 5.0;
        const char* label = "ReleaseAngle: ";
        if (ModelCheck::isAbove(v, mx))
            c.fail(Loggable::ERROR, label, v, kMustAtMost, mx, 0x200, 11002, 0, mx);
        else if (ModelCheck::isAbove(v, rec))
            c.fail(Loggable::WARNING, label, v, kMustAtMost, rec, 0x2, 11002, 0, rec);
        else if (ModelCheck::isBelow(v, 0.0))
            c.fail(Loggable::ERROR, label, v, kMustAtLeast, 0.0, 0x200, 11002, 0, mx);
        else if (reportAll)
            c.add(0, 11002, 0, mx);
    }
    // Speed.
    {
        const double v = r(rSpeed, 2);
        const double mx = r(winch ? maxSpeed / 6.888 : maxSpeed, 2);
        const double rec = r(winch ? maxSpeed / 50.0 : maxSpeed, 2);
        const char* label = "Speed: ";
        if (ModelCheck::isAbove(v, mx))
            c.fail(Loggable::ERROR, label, v, " must be < ", mx, 0x800, 11003, 0.01, mx);
        else if (ModelCheck::isAbove(v, rec))
            c.fail(Loggable::WARNING, label, v, kMustAtMost, rec, 0x4, 11003, 0.01, rec);
        else if (ModelCheck::isBelow(v, 0.01))
            c.fail(Loggable::ERROR, label, v, " must be > ", 0.01, 0x800, 11003, 0.01, mx);
        else if (reportAll)
            c.add(0, 11003, 0.01, mx);
    }
    // Torque limit.
    double torqueRec = 0.0;
    {
        const double v = r(rTorqueLimit, 3);
        double mx = std::min(maxTorque, removeLimit);
        if (pulse)
            mx = std::min(mx, continuous);
        mx = r(mx, 3);
        if (winch)
            torqueRec = 0.01 * maxTorque;
        else if (pulse)
            torqueRec = std::min(0.2 * continuous, removeLimit);
        else
            torqueRec = 0.2 * maxTorque;
        torqueRec = r(torqueRec, 3);
        const char* label = "TorqueLimit: ";
        if (ModelCheck::isAbove(v, mx))
            c.fail(Loggable::ERROR, label, v, kMustAtMost, mx, 0x100, 11004, 0.1, mx);
        else if (ModelCheck::isAbove(v, torqueRec))
            c.fail(Loggable::WARNING, label, v, kMustAtMost, torqueRec, 0x1, 11004, 0.1, torqueRec);
        else if (ModelCheck::isBelow(v, 0.1))
            c.fail(Loggable::ERROR, label, v, kMustAtLeast, 0.1, 0x100, 11004, 0.1, mx);
        else if (reportAll)
            c.add(0, 11004, 0.1, mx);
    }
    // Release threshold; its recommended finding belongs to the socket-release step (type 6).
    {
        const double v = r(rReleaseThreshold, 3);
        const double mx = r(pulse ? continuous : std::min(maxTorque, removeLimit), 3);
        const double rec = pulse ? r(0.2 * continuous, 3) : torqueRec;
        const char* label = "ReleaseThresold: ";
        const ModelCheck step(*this, "SocketRelaxationParameters", "check", report, 6, &status);
        if (ModelCheck::isAbove(v, mx))
            c.fail(Loggable::ERROR, label, v, kMustAtMost, mx, 0x100, 11005, 0, mx);
        else if (ModelCheck::isBelow(v, 0.0))
            c.fail(Loggable::ERROR, label, v, kMustAtLeast, 0.0, 0x100, 11005, 0, mx);
        else if (ModelCheck::isAbove(v, rec))
            step.fail(Loggable::WARNING, "ReleaseThresold : ", v, kMustAtMost, rec, 0x1, 11005, 0, rec);
        else if (reportAll)
            c.add(0, 11005, 0, mx);
    }
    // Release timeout.
    {
        const double v = r(rReleaseTimeout, 3);
        const char* label = "ReleaseTimeout: ";
        if (ModelCheck::isAbove(v, 10.0))
            c.fail(Loggable::ERROR, label, v, kMustAtMost, 10.0, 0x1000, 11006, 0, 10.0);
        else if (ModelCheck::isBelow(v, 0.0))
            c.fail(Loggable::ERROR, label, v, kMustAtLeast, 0.0, 0x1000, 11006, 0, 10.0);
        else if (reportAll)
            c.add(0, 11006, 0, 10.0);
    }
    return status;
}
