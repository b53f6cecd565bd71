#pragma once

#include "MonitoringCondition.h"

// The angle window of a stop condition (rMinAngle to rMaxAngle) with the
// torque threshold from which the angle counts; monitoring type 1.
class MonitoringAngle : public MonitoringCondition
{
public:
    MonitoringAngle() = default;
    MonitoringAngle(const MonitoringAngle& other) : Loggable(other), MonitoringCondition() { *this = other; }

    std::string getClassName() const override { return "MonitoringAngle"; }
    void resetToDefaults() override { *this = MonitoringAngle(); }
    void serializeAttributes(Serializer& serializer) override;
    // A monitor under a prevailing strategy reads no window.
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    MonitoringCondition* clone() const override { return new MonitoringAngle(*this); }
    int getMonitoringType() const override { return MONITORING_ANGLE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    MonitoringAngle& operator=(const MonitoringAngle& other);
    // 510 to 515 (515 up to 2).
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    bool getBAngleReset() const { return bAngleReset; }
    void setBAngleReset(bool v) { bAngleReset = v; }
    bool getBLatchThreshold() const { return bLatchThreshold; }
    void setBLatchThreshold(bool v) { bLatchThreshold = v; }
    double getRAngleThreshold() const { return rAngleThreshold; }
    void setRAngleThreshold(double v) { rAngleThreshold = v; }
    double getRMaxAngle() const { return rMaxAngle; }
    void setRMaxAngle(double v) { rMaxAngle = v; }
    double getRMinAngle() const { return rMinAngle; }
    void setRMinAngle(double v) { rMinAngle = v; }
    int getTEnumAngleMonitoring() const { return tEnumAngleMonitoring; }
    void setTEnumAngleMonitoring(int v) { tEnumAngleMonitoring = v; }

private:
    void checkThreshold(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                        int* status, CheckReport* report, bool reportAll) const;
    void checkWindow(const ToolParameters* tool, int* status, CheckReport* report, bool reportAll) const;

    bool bAngleReset = true;
    bool bLatchThreshold = true;
    double rAngleThreshold = 0.0;
    double rMaxAngle = 0.0;
    double rMinAngle = 0.0;
    int tEnumAngleMonitoring = 1;
};
