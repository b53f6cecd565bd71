/*
 * Declares a monitoring condition with a single real setting and an empty check(). StopCondition
 * can create it by class name and hold it in its list, where a lookup reaches it only if the list
 * of kinds passed in contains 13.
 */
#pragma once

#include "MonitoringCondition.h"

// A torque ratio limit; type 13. Carried only: its check reports nothing.
class MonitoringTorqueRatio : public MonitoringCondition
{
public:
    MonitoringTorqueRatio() = default;
    // The virtual base Loggable is initialised here, then operator= copies the limit over its
    // default.
    MonitoringTorqueRatio(const MonitoringTorqueRatio& other) : Loggable(other), MonitoringCondition()
    {
        *this = other;
    }

    std::string getClassName() const override { return "MonitoringTorqueRatio"; }
    void resetToDefaults() override { *this = MonitoringTorqueRatio(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters*, const CycleParameterPerSpindle*, int*, CheckReport*, bool) override {}
    MonitoringCondition* clone() const override { return new MonitoringTorqueRatio(*this); }
    int getMonitoringType() const override { return MONITORING_TORQUE_RATIO; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    MonitoringTorqueRatio& operator=(const MonitoringTorqueRatio& other);
    // 555.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    double getRTorqueRatioLimit() const { return rTorqueRatioLimit; }
    void setRTorqueRatioLimit(double v) { rTorqueRatioLimit = v; }

private:
    // Construction and resetToDefaults() give 1.0, whereas initDefaultValue() writes 0.0, so the
    // two ways to defaults are not interchangeable.
    double rTorqueRatioLimit = 1.0;
};
