#pragma once

#include "PersistentItem.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The LEDs of a tool, 0 to 10; 0 is the green one.
enum Enum_LedId : std::int32_t
{
    Enum_LED_GREEN = 0
};

// How one tool LED blinks: frequency, lit share of the period, start delay and a
// duration. Persisted through a serializer as indexed attributes, or on its own
// through a PersistenceSupport as named attributes (the two orders differ).
class LedConfig : public SerializableCompatiblePersistentItem, public PersistentItem
{
public:
    static constexpr std::int32_t kNbLedIds = 11;

    LedConfig() = default;
    explicit LedConfig(Enum_LedId led) : tLed(led) {}
    LedConfig(const LedConfig& other) = default;
    LedConfig& operator=(const LedConfig& other) = default;
    ~LedConfig() override = default;

    std::string getClassName() const override { return "LedConfig"; }
    void resetAttributes() override;
    void serializeAttributes(Serializer& serializer) override;
    // A LED id outside 0..10 becomes Enum_LED_GREEN, logged once.
    void unserializeAttributes(Serializer& serializer) override;

    // 0, or -1, -2 or -5 from the support, logged. Mode 0 both passes, 1 the
    // attributes, 2 the relations (none); another mode reads nothing.
    int Load(PersistenceSupport& support, int mode) override;
    // 0, or the support's negative code.
    int Store(PersistenceSupport& support) override;
    void cleanUpRelations() override {}
    std::string getPersistentClassName() const override { return "LedConfig"; }
    void newLink(const std::string&, const std::string&) override {}

    // The five fields, each as a whole 32-bit word.
    bool operator==(const LedConfig& other) const;
    bool operator!=(const LedConfig& other) const { return !(*this == other); }

    std::int32_t getIDuration() const { return iDuration; }
    void setIDuration(std::int32_t v) { iDuration = v; }
    Enum_LedId getTLed() const { return tLed; }
    void setTLed(Enum_LedId v) { tLed = v; }
    // Hertz: 1, 2 or 4; 0 does not blink.
    std::uint32_t getUcFrequency() const { return ucFrequency; }
    void setUcFrequency(std::uint32_t v) { ucFrequency = v; }
    // Milliseconds.
    std::uint32_t getUiDelay() const { return uiDelay; }
    void setUiDelay(std::uint32_t v) { uiDelay = v; }
    // Percent of the period the LED is lit.
    std::uint32_t getUiDutyCycle() const { return uiDutyCycle; }
    void setUiDutyCycle(std::uint32_t v) { uiDutyCycle = v; }

    // 0 to 10.
    static bool isValidLedId(std::int32_t id);

private:
    std::int32_t iDuration = 0;
    Enum_LedId tLed = Enum_LED_GREEN;
    std::uint32_t ucFrequency = 0;
    std::uint32_t uiDelay = 0;
    std::uint32_t uiDutyCycle = 0;
};
