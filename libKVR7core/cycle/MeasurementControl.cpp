#include "MeasurementControl.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

namespace
{
const char* const kFile = "MeasurementControl";
const char* const kMustAtMost = " must be <= ";
const char* const kMustAtLeast = " must be >= ";
} // namespace

void MeasurementControl::serializeAttributes(Serializer& serializer)
{
    serializer.writeInt32(3, "tEnumBandwidth", tEnumBandwidth);
    serializer.writeDouble(1, "rCycleStartTorque", rCycleStartTorque, -1);
    serializer.writeDouble(2, "rRemoveFastenerTorqueLimit", rRemoveFastenerTorqueLimit, -1);
    serializer.writeDouble(4, "rPulseThreshold", rPulseThreshold, -1);
    serializer.writeInt32(5, "tReportCondition", tReportCondition);
}

void MeasurementControl::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rCycleStartTorque", rCycleStartTorque);
    serializer.readDouble(2, "rRemoveFastenerTorqueLimit", rRemoveFastenerTorqueLimit);
    serializer.readDouble(4, "rPulseThreshold", rPulseThreshold);
    serializer.readInt32(3, "tEnumBandwidth", tEnumBandwidth);
    serializer.readInt32(5, "tReportCondition", tReportCondition);
}

void MeasurementControl::initDefaultValue(const ToolParameters* tool, bool keep)
{
    tEnumBandwidth = 10;
    tReportCondition = 0;
    rCycleStartTorque = 1.0;
    if (!keep)
    {
        rPulseThreshold = 0.0;
        rRemoveFastenerTorqueLimit = 50.0;
    }
    if (!tool)
        return;
    if (tool->isPulseTool())
        rPulseThreshold = 1.0;
    const double maxTorque = tool->getToolMaximumTorque();
    if (tool->isLumaspanTool())
    {
        rCycleStartTorque = 0.1 * maxTorque;
        rRemoveFastenerTorqueLimit = 1.0 * maxTorque;
    }
    else
        rRemoveFastenerTorqueLimit = 1.2 * maxTorque;
    const int family = tool->getItsToolCharacteristics()->getTToolFamily();
    if ((family == 4 || family == 5 || family == 6) && rRemoveFastenerTorqueLimit > 3720.0)
        rRemoveFastenerTorqueLimit = 3720.0;
}

bool MeasurementControl::operator==(const MeasurementControl& other) const
{
    return rCycleStartTorque == other.rCycleStartTorque &&
           rRemoveFastenerTorqueLimit == other.rRemoveFastenerTorqueLimit &&
           rPulseThreshold == other.rPulseThreshold && tEnumBandwidth == other.tEnumBandwidth &&
           tReportCondition == other.tReportCondition;
}

int MeasurementControl::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    int status = 0;
    const ModelCheck c(*this, kFile, "MeasurementControl::check", report, -1, &status);
    if (c.refuseMissing(!tool || !report))
        return status;
    const double maxTorque = roundToNbDigits(tool->getToolMaximumTorque(), 3);

    const double s = roundToNbDigits(rCycleStartTorque, 3);
    const double sMin =
        tool->isLumaspanTool() ? roundToNbDigits(0.01 * tool->getToolMaximumTorque(), 3) : 0.0;
    if (ModelCheck::isAbove(s, maxTorque))
        c.fail(Loggable::ERROR, "Cycle Start Torque: ", s, kMustAtMost, maxTorque, 0x100, 10600, sMin,
               maxTorque);
    else if (ModelCheck::isBelow(s, sMin))
        c.fail(Loggable::ERROR, "Cycle Start Torque: ", s, kMustAtLeast, sMin, 0x100, 10600, sMin, maxTorque);
    else if (reportAll)
        c.add(0, 10600, sMin, maxTorque);

    const double r = roundToNbDigits(rRemoveFastenerTorqueLimit, 2);
    double rMax = 999999.0;
    if (tool->isBatteryTool())
        rMax = 3720.0;
    else if (tool->isLumaspanTool())
        rMax = roundToNbDigits(1.1 * tool->getToolMaximumTorque(), 3);
    rMax = roundToNbDigits(rMax, 2);
    if (ModelCheck::isAbove(r, rMax))
        c.fail(Loggable::ERROR, "Remove Fastener Torque Limit", "", kMustAtMost, ModelCheck::text(rMax),
               0x100, 10601, 0, rMax);
    else if (ModelCheck::isBelow(r, 0.0))
        c.fail(Loggable::ERROR, "Remove Fastener Torque Limit", "", kMustAtLeast, ModelCheck::text(0.0),
               0x100, 10601, 0, rMax);
    else if (reportAll)
        c.add(0, 10601, 0, rMax);

    if (tool->isPulseTool())
    {
        const double p = roundToNbDigits(rPulseThreshold, 3);
        const double pMax = roundToNbDigits(tool->getToolContinuousTorque(), 3);
        if (ModelCheck::isAbove(p, pMax))
            c.fail(Loggable::ERROR, "Pulse Threshold: ", p, kMustAtMost, pMax, 0x100, 10603, 0, pMax);
        else if (ModelCheck::isBelow(p, 0.0))
            c.fail(Loggable::ERROR, "Pulse Threshold: ", p, kMustAtLeast, 0.0, 0x100, 10603, 0, pMax);
        else if (reportAll)
            c.add(0, 10603, 0, pMax);
    }
    return status;
}
