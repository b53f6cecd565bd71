/*
 * Stores one PWM ratio for each LED of a tool and offers plain access, comparison, saving and a
 * text dump. A fresh object has all ratios at 0, and clear() returns to that state by assignment.
 */
#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// PWM ratios, in percent, of a tool's seven LEDs. Held by value by ToolParameters.
class ToolLights : public SerializableCompatiblePersistentItem
{
public:
    // Must stay equal to the class name that ToolParameters expects for its itsToolLights
    // relation.
    std::string getClassName() const override { return "ToolLights"; }
    // Leaves the ratios as they are; clear() sets them to 0.
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    // Assigning a default object also covers ratios added later, as long as they have an
    // initializer.
    void clear() { *this = ToolLights(); }

    bool operator==(const ToolLights& other) const;
    bool operator!=(const ToolLights& other) const { return !(*this == other); }

    std::string dump() const;

    std::uint32_t getUiPWMRatioForBlueLed() const { return uiPWMRatioForBlueLed; }
    // Stores the number as given; keeping it a percentage is up to the caller. The other setters
    // work alike.
    void setUiPWMRatioForBlueLed(std::uint32_t v) { uiPWMRatioForBlueLed = v; }
    std::uint32_t getUiPWMRatioForFrontGreenLed() const { return uiPWMRatioForFrontGreenLed; }
    void setUiPWMRatioForFrontGreenLed(std::uint32_t v) { uiPWMRatioForFrontGreenLed = v; }
    std::uint32_t getUiPWMRatioForFrontRedLed() const { return uiPWMRatioForFrontRedLed; }
    void setUiPWMRatioForFrontRedLed(std::uint32_t v) { uiPWMRatioForFrontRedLed = v; }
    std::uint32_t getUiPWMRatioForGreenLed() const { return uiPWMRatioForGreenLed; }
    void setUiPWMRatioForGreenLed(std::uint32_t v) { uiPWMRatioForGreenLed = v; }
    std::uint32_t getUiPWMRatioForRedLed() const { return uiPWMRatioForRedLed; }
    void setUiPWMRatioForRedLed(std::uint32_t v) { uiPWMRatioForRedLed = v; }
    std::uint32_t getUiPWMRatioForWhiteLed() const { return uiPWMRatioForWhiteLed; }
    void setUiPWMRatioForWhiteLed(std::uint32_t v) { uiPWMRatioForWhiteLed = v; }
    std::uint32_t getUiPWMRatioForYellowLed() const { return uiPWMRatioForYellowLed; }
    void setUiPWMRatioForYellowLed(std::uint32_t v) { uiPWMRatioForYellowLed = v; }

private:
    std::uint32_t uiPWMRatioForBlueLed = 0;
    std::uint32_t uiPWMRatioForFrontGreenLed = 0;
    std::uint32_t uiPWMRatioForFrontRedLed = 0;
    std::uint32_t uiPWMRatioForGreenLed = 0;
    std::uint32_t uiPWMRatioForRedLed = 0;
    std::uint32_t uiPWMRatioForWhiteLed = 0;
    std::uint32_t uiPWMRatioForYellowLed = 0;
};
