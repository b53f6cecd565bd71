#pragma once

#include "MotorCtrl.h"

#include <cstdint>

// The motor control of the steps that turn the spindle without tightening
// (jog, loosening on NOK, socket release, vibration on NOK).
class JogMotorCtrl : public MotorCtrl
{
public:
    JogMotorCtrl() = default;
    JogMotorCtrl(const JogMotorCtrl& other);
    JogMotorCtrl& operator=(const JogMotorCtrl& other);

    std::string getClassName() const override { return "JogMotorCtrl"; }
    void resetToDefaults() override { *this = JogMotorCtrl(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    int getMotorCtrlType() const override { return MOTOR_CTRL_JOG; }
    // The own values only.
    bool operator==(const MotorCtrl& other) const override;
    using MotorCtrl::check;
    using MotorCtrl::initDefaultValue;
    // The checks of the socket-release and jog steps, then the base speed check.
    virtual void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
                       CheckReport* report, bool reportAll);
    // rotation: the jog angle of 30 degrees, else 5.
    virtual void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool, bool rotation);

    // 200 to 203, 218 and 220, then the base identifiers.
    bool getParameterValue(const unsigned int& id, double& value) const;
    bool getParameterValue(const unsigned int& id, int& value) const;
    template <class T> bool findAndSet(const unsigned int& id, const T& value)
    {
        return setValue(id, toParameterReal(value)) || (!isOwnIdentifier(id) && MotorCtrl::findAndSet(id, value));
    }

    double getRPostJogDelay() const { return rPostJogDelay; }
    void setRPostJogDelay(double v) { rPostJogDelay = v; }
    double getRReleaseThreshold() const { return rReleaseThreshold; }
    void setRReleaseThreshold(double v) { rReleaseThreshold = v; }
    double getRRepetitionDelay() const { return rRepetitionDelay; }
    void setRRepetitionDelay(double v) { rRepetitionDelay = v; }
    double getRRotationAngle() const { return rRotationAngle; }
    void setRRotationAngle(double v) { rRotationAngle = v; }
    double getRStopTorque() const { return rStopTorque; }
    void setRStopTorque(double v) { rStopTorque = v; }
    std::uint32_t getUiRepetitions() const { return uiRepetitions; }
    void setUiRepetitions(std::uint32_t v) { uiRepetitions = v; }

private:
    static bool isOwnIdentifier(unsigned int id);
    bool setValue(const unsigned int& id, double value);
    void checkSocketRelease(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                            int* status, CheckReport* report, bool reportAll) const;
    void checkJog(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
                  CheckReport* report, bool reportAll) const;
    void checkTransitionTime(const ToolParameters* tool, int* status, CheckReport* report, bool reportAll) const;

    double rPostJogDelay = 0.0;
    double rReleaseThreshold = 0.0;
    double rRepetitionDelay = 0.1;
    double rRotationAngle = 30.0;
    double rStopTorque = 5.0;
    std::uint32_t uiRepetitions = 1;
};
