#include "MonitoringPulses.h"

#include "Serializer.h"

MonitoringPulses& MonitoringPulses::operator=(const MonitoringPulses& other)
{
    if (&other == this)
        return *this;
    MaxNbPulses = other.MaxNbPulses;
    MinNbPulses = other.MinNbPulses;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringPulses::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    if (!isSameClass(other))
        return false;
    const MonitoringPulses& o = static_cast<const MonitoringPulses&>(other);
    return MaxNbPulses == o.MaxNbPulses && MinNbPulses == o.MinNbPulses && MonitoringCondition::operator==(other);
}

void MonitoringPulses::serializeAttributes(Serializer& serializer)
{
    serializer.writeUInt32(1, "MinNbPulses", MinNbPulses);
    serializer.writeUInt32(2, "MaxNbPulses", MaxNbPulses);
}

void MonitoringPulses::unserializeAttributes(Serializer& serializer)
{
    serializer.readUInt32(1, "MinNbPulses", MinNbPulses);
    serializer.readUInt32(2, "MaxNbPulses", MaxNbPulses);
}

void MonitoringPulses::initDefaultValue(const ToolParameters*, bool)
{
    MinNbPulses = 0;
    MaxNbPulses = 99;
}

bool MonitoringPulses::getParameterValue(const unsigned int& id, double& value) const
{
    if (id == 565)
        value = MinNbPulses;
    else if (id == 566)
        value = MaxNbPulses;
    else
        return false;
    return true;
}

bool MonitoringPulses::getParameterValue(const unsigned int& id, int& value) const
{
    if (id == 565)
        value = static_cast<int>(MinNbPulses);
    else if (id == 566)
        value = static_cast<int>(MaxNbPulses);
    else
        return false;
    return true;
}
