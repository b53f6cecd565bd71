#pragma once

#include "MonitoringCondition.h"

// The angle of a step in two parts split by a cross-over torque, each with
// its own window; type 7.
class Monitoring2ndPartAngle : public MonitoringCondition
{
public:
    Monitoring2ndPartAngle() = default;
    Monitoring2ndPartAngle(const Monitoring2ndPartAngle& other) : Loggable(other), MonitoringCondition()
    {
        *this = other;
    }

    std::string getClassName() const override { return "Monitoring2ndPartAngle"; }
    void resetToDefaults() override { *this = Monitoring2ndPartAngle(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    MonitoringCondition* clone() const override { return new Monitoring2ndPartAngle(*this); }
    int getMonitoringType() const override { return MONITORING_2ND_PART_ANGLE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    Monitoring2ndPartAngle& operator=(const Monitoring2ndPartAngle& other);
    // 502 to 505 and 507.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    double getRCrossOverTorque() const { return rCrossOverTorque; }
    void setRCrossOverTorque(double v) { rCrossOverTorque = v; }
    double getRMaxAngle1() const { return rMaxAngle1; }
    void setRMaxAngle1(double v) { rMaxAngle1 = v; }
    double getRMaxAngle2() const { return rMaxAngle2; }
    void setRMaxAngle2(double v) { rMaxAngle2 = v; }
    double getRMinAngle1() const { return rMinAngle1; }
    void setRMinAngle1(double v) { rMinAngle1 = v; }
    double getRMinAngle2() const { return rMinAngle2; }
    void setRMinAngle2(double v) { rMinAngle2 = v; }

private:
    double rCrossOverTorque = 0.0;
    double rMaxAngle1 = 0.0;
    double rMaxAngle2 = 0.0;
    double rMinAngle1 = 0.0;
    double rMinAngle2 = 0.0;
};
