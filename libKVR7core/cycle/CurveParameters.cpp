/*
 * Stores, loads, compares and checks the curve recording settings of a spindle, with the start
 * torque limited by the tool's maximum torque and the time by the kind of tool.
 */
#include "CurveParameters.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

void CurveParameters::serializeAttributes(Serializer& serializer)
{
    serializer.writeInt32(1, "iStartStep", iStartStep);
    serializer.writeDouble(2, "rStartTorque", rStartTorque, -1);
    serializer.writeDouble(3, "rTime", rTime, -1);
    serializer.writeText(4, "sComment", sComment);
    serializer.writeBool(5, "bOffsetInCurves", bOffsetInCurves);
}

void CurveParameters::unserializeAttributes(Serializer& serializer)
{
    serializer.readInt32(1, "iStartStep", iStartStep);
    serializer.readDouble(2, "rStartTorque", rStartTorque);
    serializer.readDouble(3, "rTime", rTime);
    serializer.readText(4, "sComment", sComment);
    serializer.readBool(5, "bOffsetInCurves", bOffsetInCurves);
}

void CurveParameters::initDefaultValue()
{
    // The reset replaces the object as a whole, the comment included, so the blank has to be set
    // after it.
    resetToDefaults();
    sComment = " ";
}

bool CurveParameters::operator==(const CurveParameters& other) const
{
    return iStartStep == other.iStartStep && rStartTorque == other.rStartTorque && rTime == other.rTime &&
           sComment == other.sComment && bOffsetInCurves == other.bOffsetInCurves;
}

int CurveParameters::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    int status = 0;
    const ModelCheck c(*this, "CurveParameters", "CurveParameters::check", report, -1, &status);
    if (c.refuseMissing(!tool || !report))
        return status;
    const double maxTorque = roundToNbDigits(tool->getToolMaximumTorque(), 3);
    // A start torque of 0 means none and skips the comparison; its report entry then has the range
    // 0 to 0. With a maximum torque of 50, a start torque of 60 gives 0x100.
    if (rStartTorque != 0.0)
    {
        const double s = roundToNbDigits(rStartTorque, 3);
        if (ModelCheck::isAbove(s, maxTorque))
            c.fail(Loggable::ERROR, "Start Torque: ", s, " must be  <= ", maxTorque, 0x100, 10101, 0,
                   maxTorque);
        else if (reportAll)
            c.add(0, 10101, 0, maxTorque);
    }
    else if (reportAll)
        c.add(0, 10101, 0, 0);

    const double t = roundToNbDigits(rTime, 3);
    // The upper limit is 99 on a battery tool and 300 on others, so a time of 120 gives 0x1000 on
    // the former and passes on the latter. The lower limit of 1 holds for both.
    const double tMax = tool->isBatteryTool() ? 99.0 : 300.0;
    if (ModelCheck::isAbove(t, tMax))
        c.fail(Loggable::ERROR, "Time: ", t, " must be  <= ", tMax, 0x1000, 10102, 1.0, tMax);
    else if (ModelCheck::isBelow(t, 1.0))
        c.fail(Loggable::ERROR, "Time: ", t, " must be  >= ", 1.0, 0x1000, 10102, 1.0, tMax);
    else if (reportAll)
        c.add(0, 10102, 1.0, tMax);
    return status;
}
