#pragma once

class CheckReport;
class CycleParameterPerSpindle;
class QuenvardParameters;
class SocketRelaxationParameters;
class SpindleAction;
class ToolParameters;

// The operations of a spindle program that its callers reach.
class ISpindlePrg
{
public:
    virtual ~ISpindlePrg() = default;

    virtual void applyQuenvardParameters(const QuenvardParameters* quenvard) = 0;
    // Takes ownership when it answers true; the step stays the caller's otherwise.
    virtual bool addItsSpindleAction(SpindleAction* step) = 0;
    virtual bool addSocketReleaseStep(const SocketRelaxationParameters* relaxation,
                                      const int* runReverseDirection, const ToolParameters* tool) = 0;
    virtual bool addVibrationOnNOKStep() = 0;
    virtual int check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                      CheckReport* report, bool reportAll) = 0;
    virtual void convertSteps() = 0;
    virtual int convert(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                        void* unused1, void* unused2) = 0;
    virtual void deleteItsSpindleAction() = 0;
    virtual SpindleAction* getSpindleActionByStepNumber(int stepNumber) const = 0;
    virtual unsigned int getNbMaxStep() const = 0;
    virtual double getTotalMaximumTime() const = 0;
    virtual unsigned int getNbStep() const = 0;
    virtual void reset() = 0;
};
