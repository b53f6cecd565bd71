/*
 * Holds one spindle's settings for a step on NOK: flags that choose the criteria, and values for
 * the reverse run. The flags feed isResultOK, while the angle, speed and time feed check; neither
 * method changes the object. The initial values of the fields double as the reset values.
 */
#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>

// Named only by pointer or reference here, so their full headers are needed just in the source
// file.
class CheckReport;
class SpindleActionResult;
class ToolParameters;

// For one spindle of an action-on-NOK step: which results count as NOK and
// how the spindle runs reverse.
class ActOnNOKParametersPerSpin : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "ActOnNOKParametersPerSpin"; }
    void resetAttributes() override { resetToDefaults(); }
    // Assigns a fresh object, so a new field needs only an initialiser to be reset. The spindle
    // number goes back to 0 too and must be set again before a lookup by spindle.
    void resetToDefaults() { *this = ActOnNOKParametersPerSpin(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const ActOnNOKParametersPerSpin& other) const;
    bool operator!=(const ActOnNOKParametersPerSpin& other) const { return !(*this == other); }

    // The run-reverse movement against the tool's limits; the status bits found.
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll, bool fullCheck) const;
    // True when no criterion that is set marks the step's result NOK.
    bool isResultOK(bool stepReportOK, const SpindleActionResult& result) const;

    bool getBAngleMax() const { return bAngleMax; }
    void setBAngleMax(bool v) { bAngleMax = v; }
    bool getBAngleMin() const { return bAngleMin; }
    void setBAngleMin(bool v) { bAngleMin = v; }
    bool getBStepReport() const { return bStepReport; }
    void setBStepReport(bool v) { bStepReport = v; }
    bool getBTorqueMax() const { return bTorqueMax; }
    void setBTorqueMax(bool v) { bTorqueMax = v; }
    bool getBTorqueMin() const { return bTorqueMin; }
    void setBTorqueMin(bool v) { bTorqueMin = v; }
    bool getBTorqueRateMax() const { return bTorqueRateMax; }
    void setBTorqueRateMax(bool v) { bTorqueRateMax = v; }
    bool getBTorqueRateMin() const { return bTorqueRateMin; }
    void setBTorqueRateMin(bool v) { bTorqueRateMin = v; }
    bool getBYieldPointDetected() const { return bYieldPointDetected; }
    void setBYieldPointDetected(bool v) { bYieldPointDetected = v; }
    double getRRunReverseAngle() const { return rRunReverseAngle; }
    void setRRunReverseAngle(double v) { rRunReverseAngle = v; }
    double getRRunReverseSpeed() const { return rRunReverseSpeed; }
    void setRRunReverseSpeed(double v) { rRunReverseSpeed = v; }
    double getRRunReverseTransitionTime() const { return rRunReverseTransitionTime; }
    void setRRunReverseTransitionTime(double v) { rRunReverseTransitionTime = v; }
    int getTEnumRunReverseRotationDirection() const { return tEnumRunReverseRotationDirection; }
    void setTEnumRunReverseRotationDirection(int v) { tEnumRunReverseRotationDirection = v; }
    std::uint32_t getUiSpindleNumber() const { return uiSpindleNumber; }
    void setUiSpindleNumber(std::uint32_t v) { uiSpindleNumber = v; }

private:
    // A flag left false takes its criterion out of the verdict.
    bool bAngleMax = false;
    bool bAngleMin = false;
    // Takes the caller's verdict on the step; the other flags ask the spindle's result.
    bool bStepReport = false;
    bool bTorqueMax = false;
    bool bTorqueMin = false;
    bool bTorqueRateMax = false;
    bool bTorqueRateMin = false;
    bool bYieldPointDetected = false;
    double rRunReverseAngle = 0.0;
    // Below the 0.01 that check accepts, so a speed must be set for a check against the limits to
    // pass.
    double rRunReverseSpeed = 0.0;
    // Inside the 0.2 to 2.0 that check takes without a warning.
    double rRunReverseTransitionTime = 0.4;
    int tEnumRunReverseRotationDirection = 1;
    // The step finds the entry for a spindle by this number.
    std::uint32_t uiSpindleNumber = 0;
};
