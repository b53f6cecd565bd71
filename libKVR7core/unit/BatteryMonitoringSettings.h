/*
 * Pairs an enable flag with a threshold, once for information and once for warning, under a type
 * given at construction. Comparison covers the type too, so equal thresholds of different types
 * are not equal settings.
 */
#pragma once

#include "RecordAccessors.h"
#include "Serializable.h"

#include <cstdint>
#include <string>

// When the battery tool informs and warns about one battery quantity: type 0
// the state of charge, type 1 the state of health (thresholds 60 by default).
class BatteryMonitoringSettings : public Serializable
{
public:
    // Explicit, so a bare integer does not silently turn into settings. There is no default
    // constructor: the type has to be chosen.
    explicit BatteryMonitoringSettings(std::int32_t type);
    BatteryMonitoringSettings(const BatteryMonitoringSettings& other) = default;
    BatteryMonitoringSettings& operator=(const BatteryMonitoringSettings& other) = default;
    ~BatteryMonitoringSettings() override = default;

    std::string getClassName() const override { return "BatteryMonitoringSettings"; }
    // As built with type -1.
    void resetAttributes() override { *this = BatteryMonitoringSettings(-1); }
    void reset() { resetAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const BatteryMonitoringSettings& other) const;
    bool operator!=(const BatteryMonitoringSettings& other) const { return !(*this == other); }

    OVIK_VALUE_ACCESSORS(bool, bInfoEnable, BInfoEnable)
    OVIK_VALUE_ACCESSORS(bool, bWarningEnable, BWarningEnable)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiInfoThreshold, UiInfoThreshold)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiWarningThreshold, UiWarningThreshold)
    std::int32_t getTType() const { return tType; }

private:
    bool bInfoEnable = false;
    bool bWarningEnable = false;
    std::uint32_t uiInfoThreshold = 0;
    std::uint32_t uiWarningThreshold = 0;
    // Has no initial value here, so the constructor must set it; later it changes through
    // assignment, reset or unserializing.
    std::int32_t tType;
};
