#pragma once

#include "LedConfig.h"
#include "Serializable.h"

#include <string>

// The requested state of one tool LED: which LED, whether it is on, and how it blinks
// while on. The status's LED and its configuration's LED are independent values.
class LedStatus : public Serializable
{
public:
    LedStatus() = default;
    explicit LedStatus(Enum_LedId led) : tLed(led) {}
    LedStatus(const LedStatus& other) = default;
    LedStatus& operator=(const LedStatus& other) = default;
    ~LedStatus() override = default;

    std::string getClassName() const override { return "LedStatus"; }
    // State off and LED 0; the configuration is left as it is.
    void resetAttributes() override;
    void serializeAttributes(Serializer& serializer) override;
    // A LED id outside 0..10 becomes Enum_LED_GREEN, logged once.
    void unserializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    // Role "itsLedConfig", class "LedConfig": the embedded configuration, filled in place.
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    // The configuration is part of the status: nothing to clean.
    virtual void cleanUpRelations() {}

    bool operator==(const LedStatus& other) const;
    bool operator!=(const LedStatus& other) const { return !(*this == other); }

    bool getBState() const { return bState; }
    void setBState(bool v) { bState = v; }
    Enum_LedId getTLed() const { return tLed; }
    void setTLed(Enum_LedId v) { tLed = v; }
    LedConfig* getItsLedConfig() { return &itsLedConfig; }
    const LedConfig* getItsLedConfig() const { return &itsLedConfig; }

private:
    bool bState = false;
    Enum_LedId tLed = Enum_LED_GREEN;
    LedConfig itsLedConfig;
};
