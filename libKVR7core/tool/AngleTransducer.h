/*
 * Keeps seven unsigned 16-bit values that are stored, compared and printed as one record. The
 * accessors pass values through unchecked, so relations such as minimum below maximum are up to
 * the caller. A new object and a cleared one are different states, and resetting produces neither.
 */
#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// Calibration values of a tool's angle sensor. Held by value by ToolParameters.
class AngleTransducer : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "AngleTransducer"; }
    // Leaves the values as they are; a caller that wants zeros has to call clear().
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    // Every field 0, not the constructor's values.
    virtual void clear();

    // Compares the seven values and nothing from the base class.
    bool operator==(const AngleTransducer& other) const;
    bool operator!=(const AngleTransducer& other) const { return !(*this == other); }

    std::string dump() const;

    std::uint16_t getUsCosineOffset() const { return usCosineOffset; }
    void setUsCosineOffset(std::uint16_t v) { usCosineOffset = v; }
    std::uint16_t getUsCosineOffsetMax() const { return usCosineOffsetMax; }
    void setUsCosineOffsetMax(std::uint16_t v) { usCosineOffsetMax = v; }
    std::uint16_t getUsMaxVectorLength() const { return usMaxVectorLength; }
    void setUsMaxVectorLength(std::uint16_t v) { usMaxVectorLength = v; }
    std::uint16_t getUsMinVectorLength() const { return usMinVectorLength; }
    void setUsMinVectorLength(std::uint16_t v) { usMinVectorLength = v; }
    std::uint16_t getUsSineOffset() const { return usSineOffset; }
    void setUsSineOffset(std::uint16_t v) { usSineOffset = v; }
    std::uint16_t getUsSineOffsetMax() const { return usSineOffsetMax; }
    void setUsSineOffsetMax(std::uint16_t v) { usSineOffsetMax = v; }
    std::uint16_t getUsUnitPerRevolution() const { return usUnitPerRevolution; }
    void setUsUnitPerRevolution(std::uint16_t v) { usUnitPerRevolution = v; }

private:
    // These starting values make a new object differ from a cleared one: the first field is 8192
    // here and 0 after clear().
    std::uint16_t usCosineOffset = 8192;
    std::uint16_t usCosineOffsetMax = 8192;
    std::uint16_t usMaxVectorLength = 32767;
    std::uint16_t usMinVectorLength = 0;
    std::uint16_t usSineOffset = 8192;
    std::uint16_t usSineOffsetMax = 8192;
    std::uint16_t usUnitPerRevolution = 0;
};
