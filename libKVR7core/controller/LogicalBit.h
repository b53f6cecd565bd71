#pragma once

#include "IOEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One bit of an IO device as the configuration sees it: its number in the physical
// device, an operation code and the events it carries, in the order they were added.
class LogicalBit : public SerializableCompatiblePersistentItem
{
public:
    // The physical device that every logical bit names.
    static constexpr std::uint32_t PHYSICAL_DEVICE_ADDRESS = 0;
    static constexpr std::uint32_t PHYSICAL_DEVICE_TYPE = 1;

    LogicalBit() = default;
    explicit LogicalBit(std::int32_t bit) : iBitInPhysicalDevice(bit) {}
    LogicalBit(const LogicalBit& other) : LogicalBit() { *this = other; }
    // A deep copy: the two bits share no event.
    LogicalBit& operator=(const LogicalBit& other);
    ~LogicalBit() override = default;

    void resetAttributes() override;
    // The physical device is always written as address 0, type 1, and not read back.
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    // Role "itsIOEvent", class "IOEvent": a new event already in the list (created stays false).
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // The events in the same order and equal pairwise, the number and operation equal.
    bool operator==(const LogicalBit& other) const;
    bool operator!=(const LogicalBit& other) const { return !(*this == other); }

    std::int32_t getIBitInPhysicalDevice() const { return iBitInPhysicalDevice; }
    void setIBitInPhysicalDevice(std::int32_t v) { iBitInPhysicalDevice = v; }
    std::int32_t getTOperation() const { return tOperation; }
    void setTOperation(std::int32_t v) { tOperation = v; }

    const std::vector<std::unique_ptr<IOEvent>>& getItsIOEvent() const { return itsIOEvent; }
    // A new event with its defaults, appended and owned by the bit.
    IOEvent* newItsIOEvent();
    // Destroys the event held under this pointer; null or unknown does nothing.
    void deleteItsIOEvent(IOEvent* event);
    void deleteAllItsIOEvent() { itsIOEvent.clear(); }
    bool hasItsIOEvent() const { return !itsIOEvent.empty(); }

protected:
    template <class Field>
    bool anyEvent(Field field, std::int32_t event, std::int32_t unit, std::int32_t spindle) const
    {
        for (const std::unique_ptr<IOEvent>& e : itsIOEvent)
        {
            if (e->getITighteningUnit() == unit && e->getISpindle() == spindle && ((*e).*field)() == event)
                return true;
        }
        return false;
    }

private:
    std::int32_t iBitInPhysicalDevice = 0;
    std::int32_t tOperation = 0;
    std::vector<std::unique_ptr<IOEvent>> itsIOEvent;
};

// A bit that the device reads.
class LogicalInput : public LogicalBit
{
public:
    LogicalInput() = default;
    explicit LogicalInput(std::int32_t bit) : LogicalBit(bit) {}
    LogicalInput(const LogicalInput& other) : LogicalInput() { LogicalBit::operator=(other); }
    LogicalInput& operator=(const LogicalInput& other)
    {
        LogicalBit::operator=(other);
        return *this;
    }

    std::string getClassName() const override { return "LogicalInput"; }
    std::int32_t getBit() const { return getIBitInPhysicalDevice(); }
    // True when an event of the unit and spindle raises this input event.
    virtual bool isEventLinked(std::int32_t event, std::int32_t unit, std::int32_t spindle) const
    {
        return anyEvent(&IOEvent::getTIEvent, event, unit, spindle);
    }
};

// A bit that the device drives, with its behaviour.
class LogicalOutput : public LogicalBit
{
public:
    LogicalOutput() = default;
    explicit LogicalOutput(std::int32_t bit) : LogicalBit(bit) {}
    LogicalOutput(const LogicalOutput& other) : LogicalOutput() { *this = other; }
    LogicalOutput& operator=(const LogicalOutput& other);

    std::string getClassName() const override { return "LogicalOutput"; }
    // Behaviour time, behaviour and colour to 0 as well (not the constructors' 5.0).
    void resetAttributes() override;
    // The bit's attributes, then its own from index 100.
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // The light colour takes no part.
    bool operator==(const LogicalOutput& other) const;
    bool operator!=(const LogicalOutput& other) const { return !(*this == other); }

    std::int32_t getBit() const { return getIBitInPhysicalDevice(); }
    double getRBehaviourTime() const { return rBehaviourTime; }
    void setRBehaviourTime(double v) { rBehaviourTime = v; }
    std::int32_t getTBehaviour() const { return tBehaviour; }
    void setTBehaviour(std::int32_t v) { tBehaviour = v; }
    std::int32_t getTLightColor() const { return tLightColor; }
    void setTLightColor(std::int32_t v) { tLightColor = v; }

    // True when an event of the unit and spindle shows this output event.
    virtual bool isEventLinked(std::int32_t event, std::int32_t unit, std::int32_t spindle) const
    {
        return anyEvent(&IOEvent::getTOEvent, event, unit, spindle);
    }

private:
    double rBehaviourTime = 5.0;
    std::int32_t tBehaviour = 0;
    std::int32_t tLightColor = 0;
};
