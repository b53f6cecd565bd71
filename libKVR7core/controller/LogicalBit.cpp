#include "LogicalBit.h"

#include "Serializer.h"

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

void LogicalBit::serializeAttributes(Serializer& s)
{
    s.writeInt32(0, "iBitInPhysicalDevice", iBitInPhysicalDevice);
    s.writeInt32(1, "tOperation", tOperation);
    s.writeInt32(2, "iPhysicalDeviceAddress", static_cast<std::int32_t>(PHYSICAL_DEVICE_ADDRESS));
    s.writeInt32(3, "tPhysicalDevice", static_cast<std::int32_t>(PHYSICAL_DEVICE_TYPE));
}

void LogicalBit::unserializeAttributes(Serializer& s)
{
    s.readInt32(0, "iBitInPhysicalDevice", iBitInPhysicalDevice);
    s.readInt32(1, "tOperation", tOperation);
}

void LogicalBit::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> events;
    events.reserve(itsIOEvent.size());
    for (const std::unique_ptr<IOEvent>& event : itsIOEvent)
        events.push_back(event.get());
    s.writeRelationArray("itsIOEvent", events);
}

Serializable* LogicalBit::unserializeGetCompositionPointer(const std::string& roleName,
                                                           const std::string& className, int, bool&)
{
    if (roleName == "itsIOEvent" && className == "IOEvent")
        return newItsIOEvent();
    return nullptr;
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

void LogicalOutput::serializeAttributes(Serializer& s)
{
    LogicalBit::serializeAttributes(s);
    s.writeDouble(100, "rBehaviourTime", rBehaviourTime, -1);
    s.writeInt32(101, "tBehaviour", tBehaviour);
    s.writeInt32(102, "tLightColor", tLightColor);
}

void LogicalOutput::unserializeAttributes(Serializer& s)
{
    LogicalBit::unserializeAttributes(s);
    s.readDouble(100, "rBehaviourTime", rBehaviourTime);
    s.readInt32(101, "tBehaviour", tBehaviour);
    s.readInt32(102, "tLightColor", tLightColor);
}

bool LogicalOutput::operator==(const LogicalOutput& other) const
{
    return LogicalBit::operator==(other) && rBehaviourTime == other.rBehaviourTime &&
           tBehaviour == other.tBehaviour;
}
