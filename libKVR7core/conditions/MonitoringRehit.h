#pragma once

#include "MonitoringCondition.h"

// The rehit monitoring: an angle limit with a threshold and a rehit torque;
// monitoring type 10. Also the jog step's own monitor, without stop condition.
class MonitoringRehit : public MonitoringCondition
{
public:
    MonitoringRehit() = default;
    MonitoringRehit(const MonitoringRehit& other) : Loggable(other), MonitoringCondition() { *this = other; }

    std::string getClassName() const override { return "MonitoringRehit"; }
    void resetToDefaults() override { *this = MonitoringRehit(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    MonitoringCondition* clone() const override { return new MonitoringRehit(*this); }
    int getMonitoringType() const override { return MONITORING_REHIT; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    MonitoringRehit& operator=(const MonitoringRehit& other);
    // 522, 523, 524.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    double getRRehitAngle() const { return rRehitAngle; }
    void setRRehitAngle(double v) { rRehitAngle = v; }
    double getRRehitThreshold() const { return rRehitThreshold; }
    void setRRehitThreshold(double v) { rRehitThreshold = v; }
    double getRRehitTorque() const { return rRehitTorque; }
    void setRRehitTorque(double v) { rRehitTorque = v; }

private:
    double rRehitAngle = 3.0;
    double rRehitThreshold = 0.0;
    double rRehitTorque = 0.0;
};
