#pragma once

#include "Serializable.h"

#include <cstdint>
#include <string>

// One element of an IO device's HMI at a numbered position: a description, its type
// as an input element, its light colour and its behaviour as an output. The setters
// keep the three enumerations consistent; reading a document stores them as read.
class IOPhysicalElement : public Serializable
{
public:
    // Number of values of LIGHT_COLOR, Enum_ElementBehavior and INPUT_ELEMENT.
    static constexpr std::int32_t kNbColors = 7;
    static constexpr std::int32_t kNbBehaviors = 4;
    static constexpr std::int32_t kNbInputTypes = 6;

    explicit IOPhysicalElement(std::uint32_t position) : uiPosition(position) {}
    IOPhysicalElement(const IOPhysicalElement& other) = default;
    IOPhysicalElement& operator=(const IOPhysicalElement& other) = default;
    ~IOPhysicalElement() override = default;

    std::string getClassName() const override { return "IOPhysicalElement"; }
    void resetAttributes() override;
    void serializeAttributes(Serializer& serializer) override;
    // A value outside its enumeration becomes 0, with one line logged per field.
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const IOPhysicalElement& other) const;
    bool operator!=(const IOPhysicalElement& other) const { return !(*this == other); }

    std::string getSDescription() const { return sDescription; }
    void setSDescription(const std::string& v) { sDescription = v; }
    // A filed element does not move when its position changes.
    std::uint32_t getUiPosition() const { return uiPosition; }
    void setUiPosition(std::uint32_t v) { uiPosition = v; }
    std::int32_t getTColor() const { return tColor; }
    std::int32_t getTElementBehavior() const { return tElementBehavior; }
    std::int32_t getTElementType() const { return tElementType; }
    void setTColor(const std::int32_t& v);
    void setTElementBehavior(const std::int32_t& v);
    void setTElementType(const std::int32_t& v);

    // Input element types are 1 to 5.
    bool hasInput() const { return tElementType >= 1 && tElementType <= 5; }
    // Behaviours 1 and 2 use the position's output 0, behaviour 3 its output 1.
    bool usesOutput(int outputIndex) const;

private:
    static bool isTypeOneToFour(std::int32_t type) { return type >= 1 && type <= 4; }

    std::string sDescription;
    std::int32_t tColor = 0;
    std::int32_t tElementBehavior = 0;
    std::int32_t tElementType = 0;
    std::uint32_t uiPosition;
};
