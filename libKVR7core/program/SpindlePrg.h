#pragma once

#include "ISpindlePrg.h"
#include "SerializableCompatiblePersistentItem.h"

#include <vector>

// The tightening program of one spindle: an ordered list of steps, which it
// owns, bounded by the controller's maximum step count.
class SpindlePrg : public ISpindlePrg, public SerializableCompatiblePersistentItem
{
public:
    typedef std::vector<SpindleAction*>::const_iterator StepIterator;

    // A program holds at most this many steps without controller characteristics;
    // a conversion takes no more, whatever the controller allows.
    static const unsigned int kFallbackNbMaxStep = 15;

    SpindlePrg() = default;
    SpindlePrg(const SpindlePrg& other);
    SpindlePrg& operator=(const SpindlePrg& other);
    ~SpindlePrg() override;

    void applyQuenvardParameters(const QuenvardParameters* quenvard) override;
    bool addItsSpindleAction(SpindleAction* step) override;
    // A step the program refuses is destroyed, and the answer is false.
    bool addSocketReleaseStep(const SocketRelaxationParameters* relaxation, const int* runReverseDirection,
                              const ToolParameters* tool) override;
    bool addVibrationOnNOKStep() override;
    int check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
              CheckReport* report, bool reportAll) override;
    void convertSteps() override;
    int convert(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, void* unused1,
                void* unused2) override;
    void deleteItsSpindleAction() override;
    SpindleAction* getSpindleActionByStepNumber(int stepNumber) const override;
    unsigned int getNbMaxStep() const override;
    double getTotalMaximumTime() const override;
    unsigned int getNbStep() const override { return static_cast<unsigned int>(itsSpindleAction.size()); }
    void reset() override;

    std::string getClassName() const override { return "SpindlePrg"; }
    void resetAttributes() override { resetToDefaults(); }
    virtual void resetToDefaults() {}
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void serializeLinks(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    // Role "itsSpindleAction": a new step of the class read, appended at once.
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    // Same attributes and equal steps in the same order.
    virtual bool operator==(const SpindlePrg& other) const;
    bool operator!=(const SpindlePrg& other) const { return !(*this == other); }

    StepIterator beginItsSpindleAction() const { return itsSpindleAction.begin(); }
    StepIterator endItsSpindleAction() const { return itsSpindleAction.end(); }
    const std::vector<SpindleAction*>& getItsSpindleAction() const { return itsSpindleAction; }
    // Hands the first occurrence back to the caller.
    void removeItsSpindleAction(SpindleAction* step);
    // Hands every step back to the caller.
    void clearItsSpindleAction() { itsSpindleAction.clear(); }
    // The step number of the last step that is not a jog, socket-release or
    // vibration step; 0 when none.
    int getLastStepNumber() const;

    bool getBIsSpindleInvolved() const { return bIsSpindleInvolved; }
    void setBIsSpindleInvolved(bool v) { bIsSpindleInvolved = v; }
    bool getBLastSpindlePrg() const { return bLastSpindlePrg; }
    void setBLastSpindlePrg(bool v) { bLastSpindlePrg = v; }
    bool getBPsetStart() const { return bPsetStart; }
    void setBPsetStart(bool v) { bPsetStart = v; }
    int getICurveStartStep() const { return iCurveStartStep; }
    void setICurveStartStep(int v) { iCurveStartStep = v; }
    double getRQuenvardTime() const { return rQuenvardTime; }
    void setRQuenvardTime(double v) { rQuenvardTime = v; }
    unsigned int getUiToolId() const { return uiToolId; }
    void setUiToolId(unsigned int v) { uiToolId = v; }

private:
    // The flag bits of a missing tool, per-spindle parameters or step.
    int checkArguments(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                       const char* function) const;
    // Appends step or destroys it.
    bool adopt(SpindleAction* step);

    bool bIsSpindleInvolved = false;
    bool bLastSpindlePrg = false;
    bool bPsetStart = false;
    int iCurveStartStep = -1;
    double rQuenvardTime = -1.0;
    unsigned int uiToolId = 0;
    std::vector<SpindleAction*> itsSpindleAction;
};
