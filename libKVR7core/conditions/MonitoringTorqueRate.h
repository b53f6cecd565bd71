#pragma once

#include "MonitoringCondition.h"

#include <cstdint>

// The torque rate of a step: an abort window, the torque from which the rate
// is watched, its samples and an optional backward rate; type 6. Embedded in
// the torque-rate stop conditions, or listed.
class MonitoringTorqueRate : public MonitoringCondition
{
public:
    MonitoringTorqueRate() = default;
    MonitoringTorqueRate(const MonitoringTorqueRate& other) : Loggable(other), MonitoringCondition()
    {
        *this = other;
    }

    std::string getClassName() const override { return "MonitoringTorqueRate"; }
    void resetToDefaults() override { *this = MonitoringTorqueRate(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    MonitoringCondition* clone() const override { return new MonitoringTorqueRate(*this); }
    int getMonitoringType() const override { return MONITORING_TORQUE_RATE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    MonitoringTorqueRate& operator=(const MonitoringTorqueRate& other);
    // 545, 546, 548, 562, 567, 568; the int read of a count gives its 32 bits.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    // The largest torque rate the tool carries: 2147483647 / (65535 x the
    // tool's integer value of one torque unit); +infinity when that value is 0.
    static double getTorqueRateLimit(const ToolParameters* tool);

    bool getBBackwardTorqueRate() const { return bBackwardTorqueRate; }
    void setBBackwardTorqueRate(bool v) { bBackwardTorqueRate = v; }
    double getRAbortMaxTorqueRate() const { return rAbortMaxTorqueRate; }
    void setRAbortMaxTorqueRate(double v) { rAbortMaxTorqueRate = v; }
    double getRAbortMinTorqueRate() const { return rAbortMinTorqueRate; }
    void setRAbortMinTorqueRate(double v) { rAbortMinTorqueRate = v; }
    double getRTorqueRateThreshold() const { return rTorqueRateThreshold; }
    void setRTorqueRateThreshold(double v) { rTorqueRateThreshold = v; }
    std::uint32_t getUiTorqueRateBackAngle() const { return uiTorqueRateBackAngle; }
    void setUiTorqueRateBackAngle(std::uint32_t v) { uiTorqueRateBackAngle = v; }
    std::uint32_t getUiTorqueRateSamplesNb() const { return uiTorqueRateSamplesNb; }
    void setUiTorqueRateSamplesNb(std::uint32_t v) { uiTorqueRateSamplesNb = v; }

private:
    bool bBackwardTorqueRate = false;
    double rAbortMaxTorqueRate = 0.0;
    double rAbortMinTorqueRate = 0.0;
    double rTorqueRateThreshold = 0.0;
    std::uint32_t uiTorqueRateBackAngle = 60;
    std::uint32_t uiTorqueRateSamplesNb = 16;
};
