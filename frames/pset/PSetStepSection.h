#pragma once

#include "PSetLayout.h"

class SpindleAction;
class ToolParameters;

// The step operations of the step sections, one per step type: each writes the
// step's header and calls its motor-control and strategy operations through the
// object's own tables. MotorCtrlSection and StrategySection are the version's sections; each
// version instantiates it.
template <class MotorCtrlSection, class StrategySection>
class PSetStepSection : public MotorCtrlSection, public StrategySection
{
public:
    ~PSetStepSection() override = default;

    // Both bases answer for the same version.
    const PSetStepVersion& stepVersion() const override { return MotorCtrlSection::stepVersion(); }

    virtual bool buildExternalToolStep(unsigned char* pBlock, SpindleAction* pStep,
                                       const ToolParameters& tool);
    virtual bool buildJogStep(unsigned char* pBlock, SpindleAction* pStep, const ToolParameters& tool);
    virtual bool buildLooseningOnNOKStep(unsigned char* pBlock, SpindleAction* pStep,
                                         const ToolParameters& tool);
    virtual bool buildLooseningStep(unsigned char* pBlock, SpindleAction* pStep, const ToolParameters& tool);
    virtual bool buildPrevailingStep(unsigned char* pBlock, SpindleAction* pStep, const ToolParameters& tool);
    virtual bool buildSelfTapStep(unsigned char* pBlock, SpindleAction* pStep, const ToolParameters& tool);
    virtual bool buildSocketReleaseStep(unsigned char* pBlock, SpindleAction* pStep,
                                        const ToolParameters& tool);
    virtual bool buildTighteningStep(unsigned char* pBlock, SpindleAction* pStep, const ToolParameters& tool);
    virtual bool buildVibrationOnNOKStep(unsigned char* pBlock, SpindleAction* pStep,
                                         const ToolParameters& tool);

protected:
    // The step operation of a step type 0 to 8; false for any other type.
    bool buildStep(int type, unsigned char* pBlock, SpindleAction* pStep, const ToolParameters& tool);

private:
    // The fixed header of the jog-type steps.
    bool buildJogHeader(unsigned char* pBlock, const SpindleAction* pStep, int code,
                        const ToolParameters& tool, const char* operation);
    // The header of the tightening, loosening and prevailing steps.
    bool buildHeader(unsigned char* pBlock, const SpindleAction* pStep, bool withPulseAmplitude,
                     const ToolParameters& tool, const char* operation);
};
