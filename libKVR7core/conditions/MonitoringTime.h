/*
 * Holds the shortest and longest permitted duration of a step. Every copy, whether made by clone,
 * the copy constructor or resetToDefaults, goes through operator=, which must know all fields.
 */
#pragma once

#include "MonitoringCondition.h"

// The duration window of a step, rMinTime to rMaxTime seconds; type 11.
class MonitoringTime : public MonitoringCondition
{
public:
    MonitoringTime() = default;
    // The virtual base Loggable is initialised directly, and the assignment then supplies the
    // remaining state.
    MonitoringTime(const MonitoringTime& other) : Loggable(other), MonitoringCondition() { *this = other; }

    std::string getClassName() const override { return "MonitoringTime"; }
    void resetToDefaults() override { *this = MonitoringTime(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // The caller must delete the returned object.
    MonitoringCondition* clone() const override { return new MonitoringTime(*this); }
    int getMonitoringType() const override { return MONITORING_TIME; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    virtual MonitoringTime& operator=(const MonitoringTime& other);
    // 540, 541.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    double getRMaxTime() const { return rMaxTime; }
    void setRMaxTime(double v) { rMaxTime = v; }
    double getRMinTime() const { return rMinTime; }
    void setRMinTime(double v) { rMinTime = v; }

private:
    // 99 fits under both ceilings used in check, 99 and 600, so a new object suits each kind of
    // tool. initDefaultValue may raise it to 600.
    double rMaxTime = 99.0;
    double rMinTime = 0.0;
};
