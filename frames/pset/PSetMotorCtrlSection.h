#pragma once

#include "PSetSectionBase.h"

class JogMotorCtrl;
class MotorCtrl;
class TighteningMotorCtrl;

// The motor-control operations of the step sections: the motor phases of a
// step block, linked to the previous step of the same build. Holds that link
// (the previous block and its motor direction), so one build at a time per object.
class PSetMotorCtrlSection : public virtual PSetSectionBase
{
public:
    ~PSetMotorCtrlSection() override = default;

    virtual bool buildJogMotorCtrl(unsigned char* pBlock, const JogMotorCtrl* pMotorCtrl,
                                   const ToolParameters& tool);
    virtual bool buildMotorCtrl(unsigned char* pBlock, const MotorCtrl* pMotorCtrl,
                                const ToolParameters& tool);
    virtual bool buildTighteningMotorCtrl(unsigned char* pBlock, const TighteningMotorCtrl* pMotorCtrl,
                                          const ToolParameters& tool);

protected:
    // Before the first step of a build.
    void resetStepLink()
    {
        m_pPreviousStepBlock = nullptr;
        m_previousMotorDirection = -1;
    }

    // The last step block written, or null; set by the frame after each step.
    unsigned char* m_pPreviousStepBlock = nullptr;
    // The motor direction the last motor operation wrote, sign-extended; -1 before any.
    int m_previousMotorDirection = -1;

private:
    // Chaining of phase 0 for motor direction d, written into the previous
    // block's link byte as the rules of continuous steps say.
    unsigned int chainWithPreviousStep(int d);
};
