/*
 * Turns a stop condition into the bytes of a step block. A build method takes the offsets from the
 * version's layout, writes the step code and the control area through a PSetFields, and goes on to
 * the monitorings, then the additional monitoring conditions, only while ok() holds. The control
 * area has no fixed meaning: the same offsets carry different fields depending on the step code. A
 * false result can leave the block partly written, so the block is not usable then.
 */
#pragma once

// Definitions of PSetControlSection, included by the version classes that
// instantiate it.

#include "PSetControlSection.h"

#include "ControlAngle.h"
#include "ControlPrevailing.h"
#include "ControlTorque.h"
#include "ControlTorqueANDAngle.h"
#include "ControlTorqueORAngle.h"
#include "MonitoringAngle.h"
#include "StopCondition.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <cmath>

// Declares V, L, f and c in the calling method and returns false from it on a null control, so it
// has to stand as a plain statement at the top of the body, never under an if. It relies on
// parameters named pBlock, pControl and tool. The last line has no semicolon because the use
// supplies it.
#define PSET_CONTROL_FIELDS(op)                                                                              \
    const PSetStepVersion& V = this->stepVersion();                                                          \
    const PSetStepLayout& L = V.layout;                                                                      \
    if (!pControl)                                                                                           \
    {                                                                                                        \
        KVR7_LOG_AT(*this, Loggable::ERROR, V.pControlName, op, "pControl is NULL");                         \
        return false;                                                                                        \
    }                                                                                                        \
    PSetFields f = this->fields(pBlock, tool, V.pControlName, op);                                           \
    const int c = L.iControlArea

// Angle goes first and a failure there skips torque. The inherited builders are called through
// this-> because the base class depends on the template parameter; without it the names would not
// be looked up there.
template <class Monitoring>
bool PSetControlSection<Monitoring>::buildMonitorings(unsigned char* pBlock,
                                                      const StopCondition* pStopCondition, bool withAngle,
                                                      const ToolParameters& tool)
{
    if (withAngle && !this->buildMonitoringAngle(pBlock, pStopCondition->getItsMonitoringAngle(), tool))
        return false;
    return this->buildMonitoringTorque(pBlock, pStopCondition->getItsMonitoringTorque(), tool);
}

template <class Monitoring>
bool PSetControlSection<Monitoring>::buildControlAngle(unsigned char* pBlock, const ControlAngle* pControl,
                                                       const ToolParameters& tool)
{
    PSET_CONTROL_FIELDS("buildControlAngle");
    const int strategy = pControl->getStrategyType();
    if (strategy != 0 && strategy != 1)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, V.pControlName, "buildControlAngle",
                    "try to convert undefined strategy=" << strategy);
        return false;
    }
    // Strategy 0 gives step code 6, strategy 1 gives 12; the check above has ruled out other
    // values.
    f.u8(L.iStepCode, strategy == 0 ? 6 : 12);
    f.angle(c + 0, pControl->getRTargetAngle());
    f.torque(c + 4, pControl->getRAbortTorque());
    // Only step code 6 has the torsion ratio and the constant after it; with code 12 the bytes c +
    // 6 to c + 9 stay as the caller passed them.
    if (strategy == 0)
    {
        f.ratio(c + 6, pControl->getRTorsionValue());
        f.u16(c + 8, 1000);
    }
    // PSetFields only records a bad value, so the fields are all tried first and one check here
    // stops the build.
    if (!f.ok() || !buildMonitorings(pBlock, pControl, true, tool))
        return false;
    // Set after the torque monitoring has been built, so that this value stands whatever that
    // builder stored. The write bypasses the negative-offset test of u8(), so the layout must have
    // this field.
    if (strategy == 1)
        pBlock[L.iTorqueMonitoringType] = 1;
    return this->buildAdditionalMonitoringConditions(pBlock, pControl, tool);
}

template <class Monitoring>
bool PSetControlSection<Monitoring>::buildControlTorque(unsigned char* pBlock, const ControlTorque* pControl,
                                                        const ToolParameters& tool)
{
    PSET_CONTROL_FIELDS("buildControlTorque");
    const int strategy = pControl->getStrategyType();
    // Strategy 0 is step code 5, with a hold phase and synchronisation. It does not write c + 2 to
    // c + 5, which code 11 uses for its abort and breakaway torques.
    if (strategy == 0)
    {
        f.u8(L.iStepCode, 5);
        f.torque(c + 0, pControl->getRTargetTorque());
        f.angle(c + 6, pControl->getRAbortAngle());
        f.u8(c + 10, pControl->getBHoldTorqueEnabled());
        f.torque(c + 11, pControl->getRHoldTorqueValue());
        f.time(c + 13, pControl->getRHoldTime());
        f.u8(c + 15, pControl->getBSynchronisation());
        if (!f.ok() || !buildMonitorings(pBlock, pControl, true, tool))
            return false;
    }
    else if (strategy == 1)
    {
        f.u8(L.iStepCode, 11);
        f.torque(c + 0, pControl->getRTargetTorque());
        f.torque(c + 2, pControl->getRAbortTorque());
        f.torque(c + 4, pControl->getRBreakAwayTorque());
        // Here the two monitorings are built separately, not through buildMonitorings(), because
        // the abort angle is worked out between them.
        if (!f.ok() || !this->buildMonitoringAngle(pBlock, pControl->getItsMonitoringAngle(), tool))
            return false;
        // The abort angle is 1.2 times the monitoring's maximum angle in tool units,
        // rounded or truncated as the version does.
        std::uint32_t maxAngle = 0;
        // The unrounded tool-unit value is needed for the product below, so the angle is converted
        // here instead of being read back from the block. A value that cannot be converted is
        // rejected inside angleValue() and caught by the ok() test that follows.
        if (f.angleValue(L.iMaxAngle, pControl->getItsMonitoringAngle()->getRMaxAngle(), maxAngle))
        {
            f.u32(L.iMaxAngle, maxAngle);
            // A maximum of 1234 tool units gives 1480.8, stored as 1481 by a version that rounds
            // and as 1480 by one that truncates.
            const double abort =
                V.bRoundAbortAngle ? roundToPrecision(maxAngle * 1.2, 0) : std::trunc(maxAngle * 1.2);
            // The maximum fits 32 bits but 1.2 times it may not: 3579139413 already gives
            // 4294967295.6. Casting such a double to uint32_t is undefined, so it is refused
            // first.
            if (abort > 4294967295.0)
                f.reject(c + 6, abort);
            else
                f.u32(c + 6, static_cast<std::uint32_t>(abort));
        }
        if (!f.ok() || !this->buildMonitoringTorque(pBlock, pControl->getItsMonitoringTorque(), tool))
            return false;
        // Follows the torque monitoring for the same reason as in buildControlAngle().
        pBlock[L.iTorqueMonitoringType] = 1;
    }
    else
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, V.pControlName, "buildControlTorque",
                    "try to convert undefined strategy=" << strategy);
        return false;
    }
    return this->buildAdditionalMonitoringConditions(pBlock, pControl, tool);
}

// Shared body of the AND and OR controls, which differ in step code and abort fields. Combined has
// to offer the getters used here and convert to StopCondition for the monitorings. The operation
// name is passed in so that log lines name the public method.
template <class Monitoring>
template <class Combined>
bool PSetControlSection<Monitoring>::buildCombinedControl(unsigned char* pBlock, const Combined* pControl,
                                                          const ToolParameters& tool, int code,
                                                          bool withAbort, const char* operation)
{
    const PSetStepVersion& V = this->stepVersion();
    const PSetStepLayout& L = V.layout;
    if (!pControl)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, V.pControlName, operation, "pControl is NULL");
        return false;
    }
    // Any strategy but 0 is refused before the first byte is written.
    const int strategy = pControl->getStrategyType();
    if (strategy != 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, V.pControlName, operation, "Unexpected strategy=" << strategy);
        return false;
    }
    PSetFields f = this->fields(pBlock, tool, V.pControlName, operation);
    const int c = L.iControlArea;
    f.u8(L.iStepCode, code);
    f.torque(c + 0, pControl->getRTargetTorque());
    f.angle(c + 2, pControl->getRTargetAngle());
    // Torque or angle leaves the abort fields 0.
    if (withAbort)
    {
        f.torque(c + 6, pControl->getRAbortTorque());
        f.angle(c + 8, pControl->getRAbortAngle());
    }
    f.u8(c + 12, pControl->getBHoldTorqueEnabled());
    f.torque(c + 13, pControl->getRHoldTorqueValue());
    f.time(c + 15, pControl->getRHoldTime());
    f.u8(c + 17, pControl->getBSynchronisation());
    f.ratio(c + 18, pControl->getRTorsionValue());
    f.u16(c + 20, 1000);
    if (!f.ok() || !buildMonitorings(pBlock, pControl, true, tool))
        return false;
    return this->buildAdditionalMonitoringConditions(pBlock, pControl, tool);
}

template <class Monitoring>
bool PSetControlSection<Monitoring>::buildControlTorqueANDAngle(unsigned char* pBlock,
                                                                const ControlTorqueANDAngle* pControl,
                                                                const ToolParameters& tool)
{
    // Step code 8, with the abort torque and abort angle.
    return buildCombinedControl(pBlock, pControl, tool, 8, true, "buildControlTorqueANDAngle");
}

template <class Monitoring>
bool PSetControlSection<Monitoring>::buildControlTorqueORAngle(unsigned char* pBlock,
                                                               const ControlTorqueORAngle* pControl,
                                                               const ToolParameters& tool)
{
    // Step code 7, without the abort fields.
    return buildCombinedControl(pBlock, pControl, tool, 7, false, "buildControlTorqueORAngle");
}

// Strategy 6 becomes step code 2, a measurement between a start and an end point; any other
// strategy becomes code 1, with a target torque and back angles. The threshold, offset and abort
// torque fields are common to both.
template <class Monitoring>
bool PSetControlSection<Monitoring>::buildControlPrevailing(unsigned char* pBlock,
                                                            const ControlPrevailing* pControl,
                                                            const ToolParameters& tool)
{
    PSET_CONTROL_FIELDS("buildControlPrevailing");
    f.torque(L.iThresholdTorque, pControl->getRPrevailingThreshold());
    f.torque(c + 0, pControl->getRPrevailingTorqueConstantValue());
    f.u8(c + 2, pControl->getTEnumPrevailingTorqueOffset());
    const int result = pControl->getTEnumResult();
    // Result 2 is sent as 4 when the version has that mode and display on NOK is set; otherwise
    // the result goes out unchanged.
    f.u8(c + 3, V.bPrevailingResultMode4 && pControl->getBDisplayOnNok() && result == 2 ? 4 : result);
    f.u8(c + 4, pControl->getTPrevailingTorqueOffsetValue());
    // The fields after the offset value start one byte earlier without the level byte.
    if (V.bOffsetLevelType)
        f.u8(c + 5, pControl->getTPrevailingOffsetLevelType());
    // Base of the fields behind the optional level byte. The minimum abort torque, at w + 11, thus
    // lands on c + 17 with the level byte and on c + 16 without it.
    const int w = V.bOffsetLevelType ? c + 6 : c + 5;
    f.torque(w + 9, pControl->getRAbortTorqueMax());
    f.torque(w + 11, pControl->getRAbortTorqueMin());
    if (pControl->getStrategyType() == 6)
    {
        f.u8(L.iStepCode, 2);
        const int start = pControl->getTEnumStart();
        const int end = pControl->getTEnumEnd();
        const double s = pControl->getRStartValue();
        const double e = pControl->getREndValue();
        // Start 2 is sent as mode 4 with both values zeroed; the end setting is not looked at.
        if (start == 2)
        {
            f.u8(w + 4, 4);
            f.u32(w + 0, 0);
            f.u32(w + 5, 0);
        }
        else if ((start == 0 || start == 1) && (end == 0 || end == 1))
        {
            // Mode 0 angle-angle, 1 angle-time, 2 time-time, 3 time-angle.
            f.u8(w + 4, start == 0 ? end : (end == 1 ? 2 : 3));
            if (start == 0)
                f.angle(w + 0, s);
            else
                f.time32(w + 0, s);
            if (end == 0)
                f.angle(w + 5, e);
            else
                f.time32(w + 5, e);
        }
        else
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, V.pControlName, "buildControlPrevailing",
                        "Bad prevailing start / end configuration");
            return false;
        }
    }
    else
    {
        f.u8(L.iStepCode, 1);
        f.torque(w + 13, pControl->getRTargetTorque());
        f.angle(w + 15, pControl->getRBackAngle1());
        f.angle(w + 19, pControl->getRBackAngle2());
        f.angle(w + 23, pControl->getRAbortAngle());
    }
    // No angle monitoring is built for a prevailing step, hence the false.
    if (!f.ok() || !buildMonitorings(pBlock, pControl, false, tool))
        return false;
    // Overrides whatever type the torque monitoring stored, so it must come after it.
    pBlock[L.iTorqueMonitoringType] = 0;
    return this->buildAdditionalMonitoringConditions(pBlock, pControl, tool);
}

#undef PSET_CONTROL_FIELDS
