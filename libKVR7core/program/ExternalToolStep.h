#pragma once

#include "SpindleAction.h"
#include "TighteningStrategy.h"

class MonitoringCondition;

// Step type 8: the tightening of an external tool, whose OK and NOK results
// come from inputs; no motor control.
class ExternalToolStep : public SpindleAction
{
public:
    ExternalToolStep();
    // 0, 1, 2, 3 and 5 their stop condition, any other code ControlTorque.
    explicit ExternalToolStep(const int& code);
    ExternalToolStep(const ExternalToolStep& other);
    ExternalToolStep& operator=(const ExternalToolStep& other);

    std::string getClassName() const override { return "ExternalToolStep"; }
    void resetToDefaults() override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    SpindleAction* clone() const override { return new ExternalToolStep(*this); }
    bool getSynchronisation() const override { return itsTighteningStrategy.getSynchronisation(); }
    Strategy* getStrategy() const override { return const_cast<TighteningStrategy*>(&itsTighteningStrategy); }
    int getCheckCode() const override { return 117; }
    int getSpindleActionType() const override { return EXTERNAL_TOOL_STEP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const SpindleAction& other) const override;
    void checkAdditionalParameters(const ToolParameters* tool,
                                   const CycleParameterPerSpindle* spindleParameters, int* status,
                                   CheckReport* report, bool reportAll) override;

    // 150 to 153, then the stop condition by control type.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    // Input sources 215 to 224, else 0; signal types 1 or 2, else -1; a
    // refused value is logged.
    void setTTighteningOKInputSource(const int& v);
    void setTTighteningNOKInputSource(const int& v);
    void setTTighteningOKSignalType(const int& v);
    void setTTighteningNOKSignalType(const int& v);
    int getTTighteningOKInputSource() const { return tTighteningOKInputSource; }
    int getTTighteningNOKInputSource() const { return tTighteningNOKInputSource; }
    int getTTighteningOKSignalType() const { return tTighteningOKSignalType; }
    int getTTighteningNOKSignalType() const { return tTighteningNOKSignalType; }
    TighteningStrategy* getItsTighteningStrategy() { return &itsTighteningStrategy; }
    int getControlType() const { return itsTighteningStrategy.getControlType(); }
    void addItsAdditionalMonitoringCondition(MonitoringCondition* c);

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;
    // The value itself when valid, else the fallback after the labelled log.
    int validSource(const char* label, const char* function, int v) const;
    int validSignal(const char* label, const char* function, int v) const;

    int tTighteningNOKInputSource = 0;
    int tTighteningNOKSignalType = -1;
    int tTighteningOKInputSource = 0;
    int tTighteningOKSignalType = -1;
    TighteningStrategy itsTighteningStrategy;
};
