#pragma once

#include "MonitoringCondition.h"

#include <cstdint>

// The window of the number of pulses of a pulse tool; type 15. Carried only:
// its check reports nothing.
class MonitoringPulses : public MonitoringCondition
{
public:
    MonitoringPulses() = default;
    MonitoringPulses(const MonitoringPulses& other) : Loggable(other), MonitoringCondition() { *this = other; }

    std::string getClassName() const override { return "MonitoringPulses"; }
    void resetToDefaults() override { *this = MonitoringPulses(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters*, const CycleParameterPerSpindle*, int*, CheckReport*, bool) override {}
    MonitoringCondition* clone() const override { return new MonitoringPulses(*this); }
    int getMonitoringType() const override { return MONITORING_PULSES; }
    // 0 to 99 whatever the arguments.
    void initDefaultValue(const ToolParameters*, bool) override;
    bool operator==(const MonitoringCondition& other) const override;
    virtual MonitoringPulses& operator=(const MonitoringPulses& other);
    // 565, 566; the int read gives the same 32 bits.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    std::uint32_t getMaxNbPulses() const { return MaxNbPulses; }
    void setMaxNbPulses(std::uint32_t v) { MaxNbPulses = v; }
    std::uint32_t getMinNbPulses() const { return MinNbPulses; }
    void setMinNbPulses(std::uint32_t v) { MinNbPulses = v; }

private:
    std::uint32_t MaxNbPulses = 99;
    std::uint32_t MinNbPulses = 0;
};
