#pragma once

// Definitions of PSetStrategySection, included by the version classes that
// instantiate it.

#include "PSetStrategySection.h"

#include "ControlAngle.h"
#include "ControlPrevailing.h"
#include "ControlTorque.h"
#include "ControlTorqueANDAngle.h"
#include "ControlTorqueORAngle.h"
#include "StopCondition.h"
#include "Strategy.h"

template <class Control>
bool PSetStrategySection<Control>::buildByControlType(unsigned char* pBlock, const Strategy* pStrategy,
                                                      bool tightening, const ToolParameters& tool,
                                                      const char* operation)
{
    const char* name = this->stepVersion().pStrategyName;
    const StopCondition* sc = pStrategy ? pStrategy->getItsStopCondition() : nullptr;
    if (!sc)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, name, operation, "pStopCondition is NULL");
        return false;
    }
    const int type = sc->getControlType();
    switch (type)
    {
    case 0:
        return this->buildControlTorque(pBlock, this->template asKind<const ControlTorque>(sc), tool);
    case 1:
        return this->buildControlAngle(pBlock, this->template asKind<const ControlAngle>(sc), tool);
    case 2:
        if (tightening)
            return this->buildControlTorqueORAngle(
                pBlock, this->template asKind<const ControlTorqueORAngle>(sc), tool);
        break;
    case 3:
        if (tightening)
            return this->buildControlTorqueANDAngle(
                pBlock, this->template asKind<const ControlTorqueANDAngle>(sc), tool);
        break;
    default:
        break;
    }
    KVR7_LOG_AT(*this, Loggable::ERROR, name, operation, "Unexpected tStopCondition=" << type);
    return false;
}

template <class Control>
bool PSetStrategySection<Control>::buildPrevailing(unsigned char* pBlock, const Strategy* pStrategy,
                                                   const ToolParameters& tool, const char* operation)
{
    const StopCondition* sc = pStrategy ? pStrategy->getItsStopCondition() : nullptr;
    if (!sc)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, this->stepVersion().pStrategyName, operation,
                    "pStopCondition is NULL");
        return false;
    }
    return this->buildControlPrevailing(pBlock, this->template asKind<const ControlPrevailing>(sc), tool);
}

template <class Control>
bool PSetStrategySection<Control>::buildLooseningStrategy(unsigned char* pBlock, const Strategy* pStrategy,
                                                          const ToolParameters& tool)
{
    return buildByControlType(pBlock, pStrategy, false, tool, "buildLooseningStrategy");
}

template <class Control>
bool PSetStrategySection<Control>::buildTighteningStrategy(unsigned char* pBlock, const Strategy* pStrategy,
                                                           const ToolParameters& tool)
{
    return buildByControlType(pBlock, pStrategy, true, tool, "buildTighteningStrategy");
}

template <class Control>
bool PSetStrategySection<Control>::buildPrevailingBackwardStrategy(unsigned char* pBlock,
                                                                   const Strategy* pStrategy,
                                                                   const ToolParameters& tool)
{
    return buildPrevailing(pBlock, pStrategy, tool, "buildPrevailingBackwardStrategy");
}

template <class Control>
bool PSetStrategySection<Control>::buildPrevailingForwardStrategy(unsigned char* pBlock,
                                                                  const Strategy* pStrategy,
                                                                  const ToolParameters& tool)
{
    return buildPrevailing(pBlock, pStrategy, tool, "buildPrevailingForwardStrategy");
}
