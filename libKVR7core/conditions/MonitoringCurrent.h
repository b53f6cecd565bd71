#pragma once

#include "MonitoringCondition.h"

// The motor current of a step: a current window (mode 0) or a torque
// threshold with a tolerance (mode 1); type 2.
class MonitoringCurrent : public MonitoringCondition
{
public:
    MonitoringCurrent() = default;
    MonitoringCurrent(const MonitoringCurrent& other) : Loggable(other), MonitoringCondition() { *this = other; }

    std::string getClassName() const override { return "MonitoringCurrent"; }
    void resetToDefaults() override { *this = MonitoringCurrent(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    MonitoringCondition* clone() const override { return new MonitoringCurrent(*this); }
    int getMonitoringType() const override { return MONITORING_CURRENT; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    virtual MonitoringCurrent& operator=(const MonitoringCurrent& other);
    // 516 to 521 (520 up to 1, 521 up to 2).
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    double getRCurrentThreshold() const { return rCurrentThreshold; }
    void setRCurrentThreshold(double v) { rCurrentThreshold = v; }
    double getRCurrentTolerance() const { return rCurrentTolerance; }
    void setRCurrentTolerance(double v) { rCurrentTolerance = v; }
    double getRMaxCurrent() const { return rMaxCurrent; }
    void setRMaxCurrent(double v) { rMaxCurrent = v; }
    double getRMinCurrent() const { return rMinCurrent; }
    void setRMinCurrent(double v) { rMinCurrent = v; }
    int getTEnumCurrentMode() const { return tEnumCurrentMode; }
    void setTEnumCurrentMode(int v) { tEnumCurrentMode = v; }
    int getTEnumCurrentMonitoring() const { return tEnumCurrentMonitoring; }
    void setTEnumCurrentMonitoring(int v) { tEnumCurrentMonitoring = v; }

private:
    double rCurrentThreshold = 0.0;
    double rCurrentTolerance = 0.0;
    double rMaxCurrent = 0.0;
    double rMinCurrent = 0.0;
    int tEnumCurrentMode = 0;
    int tEnumCurrentMonitoring = 2;
};
