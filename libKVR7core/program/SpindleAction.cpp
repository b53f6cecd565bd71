#include "SpindleAction.h"

#include "CheckReport.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

namespace
{
const char* const kFile = "SpindleAction";
}

SpindleAction::SpindleAction(const SpindleAction& other)
    : Loggable(other), SerializableCompatiblePersistentItem(other)
{
    *this = other;
}

SpindleAction& SpindleAction::operator=(const SpindleAction& other)
{
    if (&other == this)
        return *this;
    copy(other);
    iStepNumber = other.iStepNumber;
    return *this;
}

void SpindleAction::copy(const SpindleAction& other)
{
    bContinueOnNok = other.bContinueOnNok;
    bIgnoreNokForFinalReporting = other.bIgnoreNokForFinalReporting;
    bRejectOnTimeout = other.bRejectOnTimeout;
    bStoreResults = other.bStoreResults;
    rQuenvardTime = other.rQuenvardTime;
    rMaximumTime = other.rMaximumTime;
    rPostStepDelay = other.rPostStepDelay;
    rPulseAmplitude = other.rPulseAmplitude;
}

void SpindleAction::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(5, "rMaximumTime", rMaximumTime, -1);
    serializer.writeDouble(6, "rPulseAmplitude", rPulseAmplitude, -1);
}

void SpindleAction::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(5, "rMaximumTime", rMaximumTime);
    serializer.readDouble(6, "rPulseAmplitude", rPulseAmplitude);
}

void SpindleAction::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    bContinueOnNok = false;
    bRejectOnTimeout = true;
    bStoreResults = true;
    bIgnoreNokForFinalReporting = false;
    rQuenvardTime = 0.0;
    rMaximumTime = 10.0;
    rPostStepDelay = 0.0;
    if (tool && tool->isPulseTool())
        rPulseAmplitude = 100.0;
    else if (!keepWithoutTool)
        rPulseAmplitude = 0.0;
}

bool SpindleAction::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    return bContinueOnNok == other.bContinueOnNok &&
           bIgnoreNokForFinalReporting == other.bIgnoreNokForFinalReporting &&
           bRejectOnTimeout == other.bRejectOnTimeout && bStoreResults == other.bStoreResults &&
           rQuenvardTime == other.rQuenvardTime && rMaximumTime == other.rMaximumTime &&
           rPostStepDelay == other.rPostStepDelay && rPulseAmplitude == other.rPulseAmplitude &&
           iStepNumber == other.iStepNumber;
}

void SpindleAction::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                          int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "check", report, getSpindleActionType(), status);
    if (!report || !spindleParameters || !tool)
    {
        c.log(Loggable::ERROR, "Bad tool parameter");
        c.add(0x2000, getCheckCode(), -1.0, -1.0);
        c.setBits(0x2000);
        return;
    }
    const double limit = roundToNbDigits(tool->isBatteryTool() ? 99.0 : 600.0, 3);

    double v = roundToNbDigits(rPostStepDelay, 3);
    if (ModelCheck::isAbove(v, limit))
        c.fail(Loggable::ERROR, "PostStepDelay: ", v, ModelCheck::kAtMost, limit, 0x1000, 113, 0.0, limit);
    else if (ModelCheck::isBelow(v, 0.0))
        c.fail(Loggable::ERROR, "PostStepDelay: ", v, ModelCheck::kAtLeast, 0.0, 0x1000, 113, 0.0, limit);
    else if (reportAll)
        c.add(0, 113, 0.0, limit);

    v = roundToNbDigits(rMaximumTime, 3);
    if (ModelCheck::isAbove(v, limit))
        c.fail(Loggable::ERROR, "MaximumTime: ", v, ModelCheck::kAtMost, limit, 0x100, 100, 0.0, limit);
    else if (ModelCheck::isBelow(v, 0.0))
        c.fail(Loggable::ERROR, "MaximumTime: ", v, ModelCheck::kAtLeast, 0.0, 0x100, 100, 0.0, limit);
    else if (ModelCheck::isBelow(v, 5.0))
        c.fail(Loggable::WARNING, "MaximumTime: ", v, ModelCheck::kAtLeast, 5.0, 0x1, 100, 5.0, limit);
    else if (reportAll)
        c.add(0, 100, 0.0, limit);

    if (tool->isPulseTool())
    {
        v = roundToNbDigits(rPulseAmplitude, 0);
        if (ModelCheck::isAbove(v, 100.0))
            c.fail(Loggable::ERROR, "PulseAmplitude: ", v, ModelCheck::kAtMost, 100.0, 0x20, 116, 1, 100);
        else if (ModelCheck::isBelow(v, 1.0))
            c.fail(Loggable::ERROR, "PulseAmplitude: ", v, ModelCheck::kAtLeast, 1.0, 0x20, 116, 1, 100);
        else if (reportAll)
            c.add(0, 116, 1, 100);
    }

    checkAdditionalParameters(tool, spindleParameters, status, report, reportAll);
    checkToolAdaptedToSpindleActionRegardingAdditionalSensor(tool, status, report, reportAll);
}

void SpindleAction::checkToolAdaptedToSpindleActionRegardingAdditionalSensor(const ToolParameters* tool,
                                                                             int* status, CheckReport* report,
                                                                             bool)
{
    if (!isUsingAdditionalSensor())
        return;
    if (tool && !tool->isBatteryTool() && tool->hasAdditionalSensorParameters())
        return;
    const ModelCheck c(*this, kFile, "checkToolAdaptedToSpindleActionRegardingAdditionalSensor", report,
                       getSpindleActionType(), status);
    c.log(Loggable::ERROR, "Sensor mode error (BT or no available additional sensor on tool)");
    c.add(0x20000, 500, -1.0, -1.0);
    c.setBits(0x20000);
}

bool SpindleAction::isUsingAdditionalSensor() const
{
    int sensorMode = 0;
    return getParameterValue(500u, sensorMode) && sensorMode != 0;
}

bool SpindleAction::find(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 100: value = rMaximumTime; return true;
    case 101: value = rQuenvardTime; return true;
    case 102: value = bRejectOnTimeout ? 1.0 : 0.0; return true;
    case 103: value = bContinueOnNok ? 1.0 : 0.0; return true;
    case 113: value = rPostStepDelay; return true;
    case 114: value = static_cast<double>(static_cast<unsigned int>(iStepNumber)); return true;
    case 115: value = bStoreResults ? 1.0 : 0.0; return true;
    case 116: value = rPulseAmplitude; return true;
    case 118: value = bIgnoreNokForFinalReporting ? 1.0 : 0.0; return true;
    default: return false;
    }
}

bool SpindleAction::find(const unsigned int& id, int& value) const
{
    if (id == 114)
    {
        value = iStepNumber;
        return true;
    }
    double real = 0.0;
    return find(id, real) && ModelCheck::toInt(real, value);
}

bool SpindleAction::setBaseValue(const unsigned int& id, double value)
{
    switch (id)
    {
    case 100: rMaximumTime = value; return true;
    case 101: rQuenvardTime = value; return true;
    case 102: bRejectOnTimeout = value != 0.0; return true;
    case 103: bContinueOnNok = value != 0.0; return true;
    case 113: rPostStepDelay = value; return true;
    case 115: bStoreResults = value != 0.0; return true;
    case 116: rPulseAmplitude = value; return true;
    case 118: bIgnoreNokForFinalReporting = value != 0.0; return true;
    default: return false;
    }
}

bool SpindleAction::refuseTubeNutTool(const ToolParameters* tool, int* status, CheckReport* report, const char* file,
                                      const char* function, const char* text) const
{
    if (!tool || !tool->isTubeNutTool())
        return false;
    const ModelCheck c(*this, file, function, report, getSpindleActionType(), status);
    c.log(Loggable::ERROR, text);
    c.add(0x2000, getCheckCode(), -1.0, -1.0);
    c.setBits(0x2000);
    return true;
}
