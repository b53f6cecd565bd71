#pragma once

#include "MotorCtrl.h"

#include <cstdint>

class BrakeStrategy;
class TighteningStrategy;

// The tool-unit form of a requested speed on a KVR2 tool with winch.
struct VoskaSpeedSetting
{
    int iHighWindow = 0;
    int iToolSpeed = 0;
};

// The motor control of the tightening and brake steps: a speed profile of up
// to three stages, a downshift torque, a start-up phase and the step's target
// torque. The strategy links are not owned.
class TighteningMotorCtrl : public MotorCtrl
{
public:
    TighteningMotorCtrl() = default;
    TighteningMotorCtrl(const TighteningMotorCtrl& other);
    TighteningMotorCtrl& operator=(const TighteningMotorCtrl& other);
    ~TighteningMotorCtrl() override { clearLinks(); }

    std::string getClassName() const override { return "TighteningMotorCtrl"; }
    // Keeps the values.
    void resetToDefaults() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void serializeLinks(Serializer& serializer) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    int getMotorCtrlType() const override { return MOTOR_CTRL_TIGHTENING; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    using MotorCtrl::check;
    virtual void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                       int* status, CheckReport* report, bool reportAll);
    virtual void checkMotorControlCompatibility(const ToolParameters* tool,
                                                const CycleParameterPerSpindle* spindleParameters,
                                                int* status, CheckReport* report, bool reportAll);
    void checkMotorControlCompatibilityForVOSKA(const ToolParameters* tool,
                                                const CycleParameterPerSpindle* spindleParameters,
                                                int* status, CheckReport* report, bool reportAll);
    // The tool speed of speed x factor; on a KVR2 tool with winch also the
    // high-window flag.
    void convertVoskaSpeed(const ToolParameters* tool, VoskaSpeedSetting& setting, double speed,
                           double factor) const;
    using MotorCtrl::operator==;
    // The twelve own values only.
    virtual bool operator==(const TighteningMotorCtrl& other) const;
    bool operator!=(const TighteningMotorCtrl& other) const { return !(*this == other); }

    // 212 to 217 and 221 to 225, then the base identifiers.
    bool getParameterValue(const unsigned int& id, double& value) const;
    bool getParameterValue(const unsigned int& id, int& value) const;

    bool getBAccelerationRampUpEnabled() const { return bAccelerationRampUpEnabled; }
    void setBAccelerationRampUpEnabled(bool v) { bAccelerationRampUpEnabled = v; }
    bool getBHoldDownshiftTorque() const { return bHoldDownshiftTorque; }
    void setBHoldDownshiftTorque(bool v) { bHoldDownshiftTorque = v; }
    double getRDownshiftSpeed() const { return rDownshiftSpeed; }
    void setRDownshiftSpeed(double v) { rDownshiftSpeed = v; }
    double getRDownshiftTorque() const { return rDownshiftTorque; }
    void setRDownshiftTorque(double v) { rDownshiftTorque = v; }
    double getRFinalSpeed() const { return rFinalSpeed; }
    void setRFinalSpeed(double v) { rFinalSpeed = v; }
    double getRRundownSpeed() const { return rRundownSpeed; }
    void setRRundownSpeed(double v) { rRundownSpeed = v; }
    double getRStartUpSpeed() const { return rStartUpSpeed; }
    void setRStartUpSpeed(double v) { rStartUpSpeed = v; }
    double getRTargetTorque() const { return rTargetTorque; }
    void setRTargetTorque(double v) { rTargetTorque = v; }
    int getTEnumSpeedControl() const { return tEnumSpeedControl; }
    void setTEnumSpeedControl(int v) { tEnumSpeedControl = v; }
    std::uint32_t getUiNbTurns() const { return uiNbTurns; }
    void setUiNbTurns(std::uint32_t v) { uiNbTurns = v; }
    std::uint32_t getUiRundownNbTurns() const { return uiRundownNbTurns; }
    void setUiRundownNbTurns(std::uint32_t v) { uiRundownNbTurns = v; }
    std::uint32_t getUiStartUpNbTurns() const { return uiStartUpNbTurns; }
    void setUiStartUpNbTurns(std::uint32_t v) { uiStartUpNbTurns = v; }

    TighteningStrategy* getItsTighteningStrategy() const { return itsTighteningStrategy; }
    void setItsTighteningStrategy(TighteningStrategy* s) { itsTighteningStrategy = s; }
    BrakeStrategy* getItsBrakeStrategy() const { return itsBrakeStrategy; }
    void setItsBrakeStrategy(BrakeStrategy* s) { itsBrakeStrategy = s; }
    void clearLinks()
    {
        itsTighteningStrategy = nullptr;
        itsBrakeStrategy = nullptr;
    }

private:
    struct SpeedGroup;
    // The larger of the abort torque and the target torque of the linked
    // strategy's stop condition; 0 for what it does not offer.
    double stopConditionTorque() const;
    void checkVoskaSpeed(const SpeedGroup& group, int* status, CheckReport* report, bool reportAll) const;

    bool bAccelerationRampUpEnabled = true;
    bool bHoldDownshiftTorque = false;
    double rDownshiftSpeed = 0.0;
    double rDownshiftTorque = 0.0;
    double rFinalSpeed = 0.0;
    double rRundownSpeed = 0.0;
    double rStartUpSpeed = 0.0;
    double rTargetTorque = 0.0;
    int tEnumSpeedControl = 1;
    std::uint32_t uiNbTurns = 50;
    std::uint32_t uiRundownNbTurns = 0;
    std::uint32_t uiStartUpNbTurns = 50;
    BrakeStrategy* itsBrakeStrategy = nullptr;
    TighteningStrategy* itsTighteningStrategy = nullptr;
};
