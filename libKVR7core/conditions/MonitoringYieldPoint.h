/*
 * Declares the yield-point settings as a MonitoringCondition that StopCondition can create by name
 * and keep in its list. The object needs its back link to that owner when check() runs. Values are
 * stored as set; enum ranges are applied on lookup, not in the setters.
 */
#pragma once

#include "MonitoringCondition.h"

// Yield-point detection: a torque-rate abort window, a target plastic angle,
// rate samples and a yield ratio; type 5.
class MonitoringYieldPoint : public MonitoringCondition
{
public:
    MonitoringYieldPoint() = default;
    // Loggable is a virtual base and so is initialised here; the other settings start from their
    // defaults and are then overwritten by operator=.
    MonitoringYieldPoint(const MonitoringYieldPoint& other) : Loggable(other), MonitoringCondition()
    {
        *this = other;
    }

    std::string getClassName() const override { return "MonitoringYieldPoint"; }
    // Assigns a fresh object, so the values are those of the member initialisers below, not those
    // written by initDefaultValue().
    void resetToDefaults() override { *this = MonitoringYieldPoint(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // The new object belongs to the caller.
    MonitoringCondition* clone() const override { return new MonitoringYieldPoint(*this); }
    int getMonitoringType() const override { return MONITORING_YIELD_POINT; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    // Entry for comparing through the base class: it tests for the same object and the same class,
    // then passes on to the typed overload.
    bool operator==(const MonitoringCondition& other) const override;
    virtual MonitoringYieldPoint& operator=(const MonitoringYieldPoint& other);
    // The own values and the context, without the same-object and class tests.
    virtual bool operator==(const MonitoringYieldPoint& other) const;
    // 545, 546, 548, 550, 552, 553 (up to 2), 554 (up to 1).
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    double getRAbortMaxTorqueRate() const { return rAbortMaxTorqueRate; }
    void setRAbortMaxTorqueRate(double v) { rAbortMaxTorqueRate = v; }
    double getRAbortMinTorqueRate() const { return rAbortMinTorqueRate; }
    void setRAbortMinTorqueRate(double v) { rAbortMinTorqueRate = v; }
    double getRTargetPlasticAngle() const { return rTargetPlasticAngle; }
    void setRTargetPlasticAngle(double v) { rTargetPlasticAngle = v; }
    double getRTorqueRateSamplesNb() const { return rTorqueRateSamplesNb; }
    void setRTorqueRateSamplesNb(double v) { rTorqueRateSamplesNb = v; }
    double getRYieldRatio() const { return rYieldRatio; }
    void setRYieldRatio(double v) { rYieldRatio = v; }
    int getTEnumYieldPointMonitoring() const { return tEnumYieldPointMonitoring; }
    void setTEnumYieldPointMonitoring(int v) { tEnumYieldPointMonitoring = v; }
    int getTEnumYieldRatio() const { return tEnumYieldRatio; }
    void setTEnumYieldRatio(int v) { tEnumYieldRatio = v; }

private:
    double rAbortMaxTorqueRate = 0.0;
    double rAbortMinTorqueRate = 0.0;
    double rTargetPlasticAngle = 0.0;
    double rTorqueRateSamplesNb = 16.0;
    // initDefaultValue() replaces this by 0.0.
    double rYieldRatio = 50.0;
    // 2 is also the highest value that getParameterValue() hands out under id 553.
    int tEnumYieldPointMonitoring = 2;
    int tEnumYieldRatio = 0;
};
