#pragma once

#include "ParameterValue.h"
#include "SerializableCompatiblePersistentItem.h"

class CheckReport;
class CycleParameterPerSpindle;
class Strategy;
class ToolParameters;

// Step types of a spindle program.
enum tEnumSpindleAction
{
    SPINDLE_ACTION_NONE = -1,
    TIGHTENING_STEP = 0,
    SELF_TAP_STEP = 1,
    LOOSENING_STEP = 2,
    JOG_STEP = 3,
    PREVAILING_STEP = 4,
    LOOSENING_ON_NOK_STEP = 5,
    SOCKET_RELEASE_STEP = 6,
    VIBRATION_ON_NOK_STEP = 7,
    EXTERNAL_TOOL_STEP = 8,
    BRAKE_STEP = 9,
    RESIDUAL_TORQUE_ANGLE_STEP = 10
};

// Abstract base of every step of a spindle program: the values all steps
// share, the common part of every step check, and the read and write of the
// step's values by parameter identifier. Owned by its program or macro step.
class SpindleAction : public SerializableCompatiblePersistentItem
{
public:
    SpindleAction() = default;
    SpindleAction(const SpindleAction& other);
    SpindleAction& operator=(const SpindleAction& other);
    ~SpindleAction() override = default;

    std::string getClassName() const override { return "SpindleAction"; }
    void resetAttributes() override { resetToDefaults(); }
    virtual void resetToDefaults() = 0;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // The four flags and the four reals; not the step number.
    virtual void copy(const SpindleAction& other);
    virtual void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
                       CheckReport* report, bool reportAll);
    virtual SpindleAction* clone() const = 0;
    virtual bool getSynchronisation() const = 0;
    // Null when the step class has none.
    virtual Strategy* getStrategy() const = 0;
    virtual int getCheckCode() const = 0;
    virtual int getSpindleActionType() const = 0;
    virtual void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool);
    virtual bool operator==(const SpindleAction& other) const;
    bool operator!=(const SpindleAction& other) const { return !(*this == other); }
    virtual void checkAdditionalParameters(const ToolParameters* tool,
                                           const CycleParameterPerSpindle* spindleParameters, int* status,
                                           CheckReport* report, bool reportAll) = 0;

    void checkToolAdaptedToSpindleActionRegardingAdditionalSensor(const ToolParameters* tool, int* status,
                                                                  CheckReport* report, bool reportAll);
    // Identifier 500 of the step is non-zero.
    bool isUsingAdditionalSensor() const;

    // A value of the whole step by identifier: the base values here, the
    // step classes add their members. False, value untouched, when not found.
    virtual bool getParameterValue(const unsigned int& id, double& value) const { return find(id, value); }
    virtual bool getParameterValue(const unsigned int& id, int& value) const { return find(id, value); }
    // The base values only.
    bool find(const unsigned int& id, double& value) const;
    bool find(const unsigned int& id, int& value) const;
    template <class T> bool findAndSet(const unsigned int& id, const T& value)
    {
        return setBaseValue(id, toParameterReal(value));
    }

    bool getBContinueOnNok() const { return bContinueOnNok; }
    void setBContinueOnNok(bool v) { bContinueOnNok = v; }
    bool getBIgnoreNokForFinalReporting() const { return bIgnoreNokForFinalReporting; }
    void setBIgnoreNokForFinalReporting(bool v) { bIgnoreNokForFinalReporting = v; }
    bool getBRejectOnTimeout() const { return bRejectOnTimeout; }
    void setBRejectOnTimeout(bool v) { bRejectOnTimeout = v; }
    bool getBStoreResults() const { return bStoreResults; }
    void setBStoreResults(bool v) { bStoreResults = v; }
    double getRQuenvardTime() const { return rQuenvardTime; }
    void setRQuenvardTime(double v) { rQuenvardTime = v; }
    double getRMaximumTime() const { return rMaximumTime; }
    void setRMaximumTime(double v) { rMaximumTime = v; }
    double getRPostStepDelay() const { return rPostStepDelay; }
    void setRPostStepDelay(double v) { rPostStepDelay = v; }
    double getRPulseAmplitude() const { return rPulseAmplitude; }
    void setRPulseAmplitude(double v) { rPulseAmplitude = v; }
    int getStepNumber() const { return iStepNumber; }
    void setStepNumber(int v) { iStepNumber = v; }

protected:
    // A tube-nut tool takes no such step: logs text at level 2, adds the
    // step's check-code message with 0x2000 and sets the bit. Answers
    // whether the tool is one.
    bool refuseTubeNutTool(const ToolParameters* tool, int* status, CheckReport* report, const char* file,
                           const char* function, const char* text) const;
    // The bits a step check held on entry, ORed back in.
    static void keepBits(int* status, int before)
    {
        if (status)
            *status |= before;
    }
    static int bitsOf(const int* status) { return status ? *status : 0; }

private:
    // Identifiers 100 to 103, 113, 115, 116 and 118.
    bool setBaseValue(const unsigned int& id, double value);

    bool bContinueOnNok = false;
    bool bIgnoreNokForFinalReporting = false;
    bool bRejectOnTimeout = true;
    bool bStoreResults = true;
    double rQuenvardTime = 0.0;
    double rMaximumTime = 10.0;
    double rPostStepDelay = 0.0;
    double rPulseAmplitude = 100.0;
    int iStepNumber = 0;
};
