#include "PSetMotorCtrlSection.h"

#include "JogMotorCtrl.h"
#include "MotorCtrl.h"
#include "SpindleAction.h"
#include "TighteningMotorCtrl.h"
#include "ToolParameters.h"

using namespace PSetArea;

namespace
{
// The direction byte as written, read back signed.
int writtenDirection(int direction)
{
    return static_cast<signed char>(static_cast<unsigned char>(direction));
}
} // namespace

unsigned int PSetMotorCtrlSection::chainWithPreviousStep(int d)
{
    unsigned char* p = m_pPreviousStepBlock;
    if (!p)
        return 0;
    const PSetStepLayout& L = stepVersion().layout;
    if (PSetFields::load16(p + L.iPostStepDelay) != 0)
    {
        p[L.iLinkToNextStep] = 2;
        return 0;
    }
    if (d == m_previousMotorDirection && p[L.iStepCode] != 0)
    {
        p[L.iLinkToNextStep] = 3;
        return 2;
    }
    p[L.iLinkToNextStep] = 1;
    return 0;
}

bool PSetMotorCtrlSection::buildMotorCtrl(unsigned char* pBlock, const MotorCtrl* pMotorCtrl,
                                          const ToolParameters& tool)
{
    const PSetStepVersion& V = stepVersion();
    if (!pMotorCtrl)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, V.pMotorCtrlName, "buildMotorCtrl", "pMotorCtrl is NULL");
        return false;
    }
    const PSetStepLayout& L = V.layout;
    PSetFields f = fields(pBlock, tool, V.pMotorCtrlName, "buildMotorCtrl");
    const int phase = L.iFirstPhase;
    f.u8(L.iSpeedControlCode, 0);
    f.u8(phase + kPhaseDirection, tool.getMotorRotationDirection(pMotorCtrl->getTEnumRotationDirection()));
    const int d = writtenDirection(pBlock[phase + kPhaseDirection]);
    f.u16(phase + kPhaseMarker, 2);
    f.u16(phase + kPhaseChaining, chainWithPreviousStep(d));
    f.time(phase + kPhaseTransitionTime, pMotorCtrl->getRTransitionTime());
    f.speed(phase + kPhaseSpeed, pMotorCtrl->getRSpeed());
    f.u8(L.iExternalStop, pMotorCtrl->getTEnumExternalStop());
    f.u8(L.iExternalStopResult, pMotorCtrl->getTEnumExternalStopResult());
    m_previousMotorDirection = d;
    return f.ok();
}

bool PSetMotorCtrlSection::buildJogMotorCtrl(unsigned char* pBlock, const JogMotorCtrl* pMotorCtrl,
                                             const ToolParameters& tool)
{
    const PSetStepVersion& V = stepVersion();
    if (!pMotorCtrl)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, V.pMotorCtrlName, "buildJogMotorCtrl", "pMotorCtrl is NULL");
        return false;
    }
    const PSetStepLayout& L = V.layout;
    PSetFields f = fields(pBlock, tool, V.pMotorCtrlName, "buildJogMotorCtrl");
    const int phase = L.iFirstPhase;
    const int c = L.iControlArea;
    const int owner = pMotorCtrl->getTEnumSpindleAction();

    if (owner == SOCKET_RELEASE_STEP && m_pPreviousStepBlock)
    {
        // The release turns against the step before it.
        int d = 0;
        if (m_previousMotorDirection == 0 || m_previousMotorDirection == 2)
            d = 1;
        else if (m_previousMotorDirection != 1 && m_previousMotorDirection != 3)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, V.pMotorCtrlName, "buildJogMotorCtrl",
                        "tEnumRotationDirection unknow value=" << m_previousMotorDirection);
            return false;
        }
        unsigned char* p = m_pPreviousStepBlock;
        f.u8(L.iSpeedControlCode, 0);
        f.u8(phase + kPhaseDirection, d);
        f.u16(phase + kPhaseMarker, 2);
        f.u16(phase + kPhaseChaining, 0);
        p[L.iLinkToNextStep] = PSetFields::load16(p + L.iPostStepDelay) != 0 ? 2 : 1;
        f.time(phase + kPhaseTransitionTime, pMotorCtrl->getRTransitionTime());
        f.speed(phase + kPhaseSpeed, pMotorCtrl->getRSpeed());
        f.time(c + kPostJogDelay, 0.0);
        f.u16(c + kRepetitions, 0);
        f.time(c + kRepetitionDelay, 0.0);
        f.angle(c + kRotationAngle, pMotorCtrl->getRRotationAngle());
        f.torque(c + kStopTorque, pMotorCtrl->getRStopTorque());
        if (V.bReleaseThreshold)
            f.torque(c + kReleaseThreshold, pMotorCtrl->getRReleaseThreshold());
        f.u8(L.iLinkToNextStep, 0);
        f.u8(L.iExternalStop, pMotorCtrl->getTEnumExternalStop());
        f.u8(L.iExternalStopResult, pMotorCtrl->getTEnumExternalStopResult());
        m_previousMotorDirection = writtenDirection(pBlock[phase + kPhaseDirection]);
        return f.ok();
    }
    if (owner == VIBRATION_ON_NOK_STEP)
    {
        f.u8(L.iSpeedControlCode, 0);
        f.u8(L.iExternalStop, 0);
        f.u8(L.iLinkToNextStep, 0);
        f.u8(phase + kPhaseDirection, tool.getMotorRotationDirection(3));
        f.u16(phase + kPhaseMarker, 2);
        f.u16(phase + kPhaseChaining, 0);
        f.time(phase + kPhaseTransitionTime, 0.4);
        f.speed(phase + kPhaseSpeed, tool.getToolMaximumSpeed() * 0.1);
        f.time(c + kPostJogDelay, 0.0);
        f.u16(c + kRepetitions, 15);
        f.time(c + kRepetitionDelay, 0.02);
        f.angle(c + kRotationAngle, 2.0);
        f.torque(c + kStopTorque, 2.0);
        if (V.bReleaseThreshold)
            f.u16(c + kReleaseThreshold, 0);
        m_previousMotorDirection = writtenDirection(pBlock[phase + kPhaseDirection]);
        return f.ok();
    }
    if (!buildMotorCtrl(pBlock, pMotorCtrl, tool))
        return false;
    f.time(c + kPostJogDelay, pMotorCtrl->getRPostJogDelay());
    f.u16(c + kRepetitions, pMotorCtrl->getUiRepetitions());
    f.time(c + kRepetitionDelay, pMotorCtrl->getRRepetitionDelay());
    f.angle(c + kRotationAngle, pMotorCtrl->getRRotationAngle());
    f.torque(c + kStopTorque, pMotorCtrl->getRStopTorque());
    if (V.bReleaseThreshold)
        f.u16(c + kReleaseThreshold, 0);
    return f.ok();
}

bool PSetMotorCtrlSection::buildTighteningMotorCtrl(unsigned char* pBlock,
                                                    const TighteningMotorCtrl* pMotorCtrl,
                                                    const ToolParameters& tool)
{
    const PSetStepVersion& V = stepVersion();
    if (!pMotorCtrl)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, V.pMotorCtrlName, "buildTighteningMotorCtrl",
                    "pMotorCtrl is NULL");
        return false;
    }
    // Speed control 0 to 3: its code at byte 1 and its number of phases.
    static const int kCodes[4] = {3, 1, 2, 0};
    static const int kPhases[4] = {5, 2, 3, 1};
    const int speedControl = pMotorCtrl->getTEnumSpeedControl();
    if (speedControl < 0 || speedControl > (V.bSingleSpeed ? 3 : 2))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, V.pMotorCtrlName, "buildTighteningMotorCtrl",
                    "try to set EnumSpeedControl with unknow value" << speedControl);
        return false;
    }
    const PSetStepLayout& L = V.layout;
    PSetFields f = fields(pBlock, tool, V.pMotorCtrlName, "buildTighteningMotorCtrl");
    f.u8(L.iSpeedControlCode, kCodes[speedControl]);
    const int direction = tool.getMotorRotationDirection(pMotorCtrl->getTEnumRotationDirection());
    const double target = pMotorCtrl->getRTargetTorque();
    std::int32_t rundown = 0;
    f.speedValue(L.iFirstPhase + kPhaseSpeed, pMotorCtrl->getRRundownSpeed(), rundown);

    for (int i = 0; i < kPhases[speedControl]; ++i)
    {
        const int phase = L.iFirstPhase + i * L.iPhaseSize;
        f.u8(phase + kPhaseDirection, direction);
        f.u16(phase + kPhaseMarker, 2);
        if (i == 0)
        {
            f.u16(phase + kPhaseChaining,
                  chainWithPreviousStep(writtenDirection(pBlock[phase + kPhaseDirection])));
            f.time(phase + kPhaseTransitionTime, pMotorCtrl->getRTransitionTime());
        }
        else
        {
            f.u16(phase + kPhaseChaining, 2);
            f.u16(phase + kPhaseTransitionTime, 0);
        }
    }
    const int p0 = L.iFirstPhase, p1 = p0 + L.iPhaseSize, p2 = p1 + L.iPhaseSize;
    f.u16(p0 + kPhaseSpeed, rundown);
    if (speedControl == 0)
    {
        // Five phases slowing down from the rundown speed towards the target torque.
        static const double kSpeed[5] = {1.0, 0.8, 0.5, 0.2, 0.1};
        static const double kTorque[5] = {0.1, 0.3, 0.7, 0.9, 1.0};
        for (int i = 0; i < 5; ++i)
        {
            const int phase = p0 + i * L.iPhaseSize;
            if (i > 0)
                f.u16(phase + kPhaseSpeed, static_cast<long>(rundown * kSpeed[i]));
            f.torque(phase + kPhaseTorque, i == 4 ? target : target * kTorque[i]);
        }
    }
    else
    {
        f.torque(p0 + kPhaseTorque, pMotorCtrl->getRDownshiftTorque());
        if (speedControl == 1)
        {
            f.speed(p1 + kPhaseSpeed, pMotorCtrl->getRDownshiftSpeed());
            f.u16(p1 + kPhaseTorque, 0);
        }
        else if (speedControl == 2)
        {
            f.speed(p1 + kPhaseSpeed, pMotorCtrl->getRDownshiftSpeed());
            f.torque(p1 + kPhaseTorque, target * 0.8);
            f.speed(p2 + kPhaseSpeed, pMotorCtrl->getRFinalSpeed());
            f.u16(p2 + kPhaseTorque, 0);
        }
    }
    f.u8(L.iExternalStop, pMotorCtrl->getTEnumExternalStop());
    f.u8(L.iExternalStopResult, pMotorCtrl->getTEnumExternalStopResult());
    f.u8(L.iHoldDownshiftTorque, pMotorCtrl->getBHoldDownshiftTorque());
    m_previousMotorDirection = writtenDirection(pBlock[L.iFirstPhase + kPhaseDirection]);
    return f.ok();
}
