#include "LogicalBit.h"

#include <algorithm>

LogicalBit& LogicalBit::operator=(const LogicalBit& other)
{
    if (this == &other)
        return *this;
    iBitInPhysicalDevice = other.iBitInPhysicalDevice;
    tOperation = other.tOperation;
    deleteAllItsIOEvent();
    for (const std::unique_ptr<IOEvent>& event : other.itsIOEvent)
        *newItsIOEvent() = *event;
    return *this;
}

void LogicalBit::resetAttributes()
{
    iBitInPhysicalDevice = 0;
    tOperation = 0;
    deleteAllItsIOEvent();
}

bool LogicalBit::operator==(const LogicalBit& other) const
{
    if (iBitInPhysicalDevice != other.iBitInPhysicalDevice || tOperation != other.tOperation ||
        itsIOEvent.size() != other.itsIOEvent.size())
        return false;
    for (size_t i = 0; i < itsIOEvent.size(); ++i)
    {
        if (*itsIOEvent[i] != *other.itsIOEvent[i])
            return false;
    }
    return true;
}

IOEvent* LogicalBit::newItsIOEvent()
{
    itsIOEvent.push_back(std::make_unique<IOEvent>());
    return itsIOEvent.back().get();
}

void LogicalBit::deleteItsIOEvent(IOEvent* event)
{
    auto found = std::find_if(itsIOEvent.begin(), itsIOEvent.end(),
                              [event](const std::unique_ptr<IOEvent>& held) { return held.get() == event; });
    if (event != nullptr && found != itsIOEvent.end())
        itsIOEvent.erase(found);
}

LogicalOutput& LogicalOutput::operator=(const LogicalOutput& other)
{
    if (this == &other)
        return *this;
    LogicalBit::operator=(other);
    rBehaviourTime = other.rBehaviourTime;
    tBehaviour = other.tBehaviour;
    tLightColor = other.tLightColor;
    return *this;
}

void LogicalOutput::resetAttributes()
{
    LogicalBit::resetAttributes();
    rBehaviourTime = 0.0;
    tBehaviour = 0;
    tLightColor = 0;
}

bool LogicalOutput::operator==(const LogicalOutput& other) const
{
    return LogicalBit::operator==(other) && rBehaviourTime == other.rBehaviourTime &&
           tBehaviour == other.tBehaviour;
}
