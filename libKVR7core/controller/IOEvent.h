#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// One event carried by a logical bit: the input event that a logical input raises, or
// the output event that a logical output shows, for a tightening unit and a spindle.
class IOEvent : public SerializableCompatiblePersistentItem
{
public:
    // Number of values of IO_IN and IO_OUT; 0 is undefined in both.
    static constexpr std::int32_t kNbInputEvents = 272;
    static constexpr std::int32_t kNbOutputEvents = 389;

    IOEvent() = default;
    IOEvent(const IOEvent& other) : IOEvent() { *this = other; }
    IOEvent& operator=(const IOEvent& other);
    ~IOEvent() override = default;

    std::string getClassName() const override { return "IOEvent"; }
    void resetAttributes() override;
    void serializeAttributes(Serializer& serializer) override;
    // An event outside its enumeration becomes 0, with one line logged per field.
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const IOEvent& other) const;
    bool operator!=(const IOEvent& other) const { return !(*this == other); }

    std::int32_t getISpindle() const { return iSpindle; }
    void setISpindle(std::int32_t v) { iSpindle = v; }
    std::int32_t getITighteningUnit() const { return iTighteningUnit; }
    void setITighteningUnit(std::int32_t v) { iTighteningUnit = v; }
    std::int32_t getIQZGroup() const { return iQZGroup; }
    void setIQZGroup(std::int32_t v) { iQZGroup = v; }
    std::int32_t getTIEvent() const { return tIEvent; }
    void setTIEvent(std::int32_t v) { tIEvent = v; }
    std::int32_t getTOEvent() const { return tOEvent; }
    void setTOEvent(std::int32_t v) { tOEvent = v; }

private:
    std::int32_t iSpindle = 0;
    std::int32_t iTighteningUnit = 0;
    std::int32_t iQZGroup = 0;
    std::int32_t tIEvent = 0;
    std::int32_t tOEvent = 0;
};
