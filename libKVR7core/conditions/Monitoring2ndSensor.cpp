#include "Monitoring2ndSensor.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

namespace
{
const char* const kFile = "Monitoring2ndSensor";
}

Monitoring2ndSensor::Monitoring2ndSensor(int eMode, double rMonitoringThreshold, double rTorqueConsistencyTolerance,
                                         double rAngleConsistencyTolerance, int eSource)
    : eMode(eMode), rMonitoringThreshold(rMonitoringThreshold),
      rTorqueConsistencyTolerance(rTorqueConsistencyTolerance),
      rAngleConsistencyTolerance(rAngleConsistencyTolerance), eSource(eSource)
{
}

Monitoring2ndSensor::Monitoring2ndSensor(const Monitoring2ndSensor& other)
    : Loggable(other), MonitoringCondition(), eMode(0), rMonitoringThreshold(0.0), rTorqueConsistencyTolerance(0.0),
      rAngleConsistencyTolerance(0.0), eSource(1)
{
    *this = other;
}

Monitoring2ndSensor& Monitoring2ndSensor::operator=(const Monitoring2ndSensor& other)
{
    if (&other == this)
        return *this;
    eMode = other.eMode;
    rMonitoringThreshold = other.rMonitoringThreshold;
    rTorqueConsistencyTolerance = other.rTorqueConsistencyTolerance;
    rAngleConsistencyTolerance = other.rAngleConsistencyTolerance;
    eSource = other.eSource;
    MonitoringCondition::operator=(other);
    return *this;
}

bool Monitoring2ndSensor::operator==(const Monitoring2ndSensor& other) const
{
    return eMode == other.eMode && eSource == other.eSource && rMonitoringThreshold == other.rMonitoringThreshold &&
           rTorqueConsistencyTolerance == other.rTorqueConsistencyTolerance &&
           rAngleConsistencyTolerance == other.rAngleConsistencyTolerance && MonitoringCondition::operator==(other);
}

bool Monitoring2ndSensor::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    if (!isSameClass(other))
        return false;
    return *this == static_cast<const Monitoring2ndSensor&>(other);
}

void Monitoring2ndSensor::serializeAttributes(Serializer& serializer)
{
    serializer.writeInt32(0, "eMode", eMode);
    serializer.writeInt32(4, "eSource", eSource);
    serializer.writeDouble(1, "rMonitoringThreshold", rMonitoringThreshold, -1);
    serializer.writeDouble(2, "rTorqueConsistencyTolerance", rTorqueConsistencyTolerance, -1);
    serializer.writeDouble(3, "rAngleConsistencyTolerance", rAngleConsistencyTolerance, -1);
}

void Monitoring2ndSensor::unserializeAttributes(Serializer& serializer)
{
    int mode = eMode;
    serializer.readInt32(0, "eMode", mode);
    if (!isStrictlyBetween(-1, 3, mode, "SECOND_SENSOR_MODE"))
    {
        mode = SECOND_SENSOR_MODE_NONE;
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Monitoring2ndSensor::unserializeAttributes",
                    "Reading Error param : eMode set to default value : SECOND_SENSOR_MODE_NONE");
    }
    eMode = mode;
    int source = eSource;
    serializer.readInt32(4, "eSource", source);
    if (!isStrictlyBetween(-1, 4, source, "Enum_SENSOR"))
    {
        source = Enum_EMBEDDED_SENSOR;
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Monitoring2ndSensor::unserializeAttributes",
                    "Reading Error param : eSource set to default value : Enum_EMBEDDED_SENSOR");
    }
    eSource = source;
    serializer.readDouble(1, "rMonitoringThreshold", rMonitoringThreshold);
    serializer.readDouble(2, "rTorqueConsistencyTolerance", rTorqueConsistencyTolerance);
    serializer.readDouble(3, "rAngleConsistencyTolerance", rAngleConsistencyTolerance);
}

bool Monitoring2ndSensor::getParameterValue(const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 500: value = eMode; return true;
    case 501: value = rMonitoringThreshold; return true;
    case 508: value = rTorqueConsistencyTolerance; return true;
    case 509: value = rAngleConsistencyTolerance; return true;
    case 563: value = eSource; return true;
    default: return false;
    }
}

void Monitoring2ndSensor::initDefaultValue(const ToolParameters* tool, bool)
{
    eMode = 0;
    eSource = 1;
    rAngleConsistencyTolerance = 10.0;
    if (tool)
    {
        rTorqueConsistencyTolerance = 0.05 * tool->getToolMaximumTorque();
        rMonitoringThreshold = tool->getToolMinimumTorque();
    }
}

void Monitoring2ndSensor::check(const ToolParameters* tool, const CycleParameterPerSpindle*, int* status,
                                CheckReport* report, bool reportAll)
{
    if (eMode != 2)
        return;
    const ModelCheck c(*this, kFile, "check", report, getSpindleActionType(), status);
    // Without tool or report the check cannot run: bit 0x2000, no log line.
    if (!tool || !report)
    {
        c.setBits(0x2000);
        return;
    }
    auto test = [&](double v, double mn, double mx, int flags, int parameter) {
        if (ModelCheck::isAbove(v, mx) || ModelCheck::isBelow(v, mn))
        {
            c.add(flags, parameter, mn, mx);
            c.setBits(flags);
        }
        else if (reportAll)
            c.add(0, parameter, mn, mx);
    };
    const double m = roundToNbDigits(tool->getToolMaximumTorque(), 3);
    test(roundToNbDigits(rMonitoringThreshold, 3), 0, m, 256, 501);
    test(roundToNbDigits(rTorqueConsistencyTolerance, 3), 0, roundToNbDigits(0.25 * m, 3), 256, 508);
    test(roundToNbDigits(rAngleConsistencyTolerance, 1), 3, 999, 512, 509);
}
