#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// How a tool senses torque: which embedded transducers are present, the
// torque/current factors and two filter frequencies. Held by value by
// ToolParameters; the unit conversions read its torque/current factor.
class TorqueConfiguration : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "TorqueConfiguration"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Every field false or 0, the main transducer included.
    void clear();
    bool operator==(const TorqueConfiguration& other) const;
    bool operator!=(const TorqueConfiguration& other) const { return !(*this == other); }

    std::string dump() const;

    bool getIsMainEmbeddedTorquePresent() const { return isMainEmbeddedTorquePresent; }
    void setIsMainEmbeddedTorquePresent(bool v) { isMainEmbeddedTorquePresent = v; }
    bool getIsSecondEmbeddedTorquePresent() const { return isSecondEmbeddedTorquePresent; }
    void setIsSecondEmbeddedTorquePresent(bool v) { isSecondEmbeddedTorquePresent = v; }
    double getRTorqueCurrentFactor() const { return rTorqueCurrentFactor; }
    void setRTorqueCurrentFactor(double v) { rTorqueCurrentFactor = v; }
    double getRTorqueCurrentLossFactor() const { return rTorqueCurrentLossFactor; }
    void setRTorqueCurrentLossFactor(double v) { rTorqueCurrentLossFactor = v; }
    std::uint32_t getUsSoftwareTorqueFilterFrequency() const { return usSoftwareTorqueFilterFrequency; }
    void setUsSoftwareTorqueFilterFrequency(std::uint32_t v) { usSoftwareTorqueFilterFrequency = v; }
    std::uint32_t getUsTorqueFilterFrequency() const { return usTorqueFilterFrequency; }
    void setUsTorqueFilterFrequency(std::uint32_t v) { usTorqueFilterFrequency = v; }

private:
    bool isMainEmbeddedTorquePresent = true;
    bool isSecondEmbeddedTorquePresent = false;
    double rTorqueCurrentFactor = 0.0;
    double rTorqueCurrentLossFactor = 0.0;
    std::uint32_t usSoftwareTorqueFilterFrequency = 0;
    std::uint32_t usTorqueFilterFrequency = 0;
};
