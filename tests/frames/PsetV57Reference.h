/*
 * Encodes a complete 3122-byte PSet frame from the model objects, as a second result to compare
 * frame bytes against. Reference::build caches the tool's conversion factors, writes the header,
 * gives every step a 299-byte block from offset 104 on, and ends with the gyro limit, the
 * run-reverse table and a checksum. Direction and block position are carried from step to step,
 * because a step's start code and a byte in the block before it depend on both neighbours. build
 * clears neither the bytes nor this state, so every frame needs a fresh Reference.
 */
#pragma once

#include "BitwiseKermit.h"
#include "Monitoring2ndPartAngle.h"
#include "Monitoring2ndSensor.h"
#include "MonitoringCurrent.h"
#include "MonitoringPulses.h"
#include "MonitoringRehit.h"
#include "MonitoringRundownAngle.h"
#include "MonitoringSlipOff.h"
#include "MonitoringStickSlip.h"
#include "MonitoringTime.h"
#include "MonitoringTorqueRatio.h"
#include "MonitoringYieldPoint.h"
#include "PsetFrameFixtures.h"
#include "TimeValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// An encoder of the V57 PSet frame written from the frame's layout tables alone, for
// the test tools only (battery or pulse, no accessory, motor and output turning the same
// way): it shares no code with the frame. It reads the tool's gear ratio, its first
// transducer's calibration and its torque coefficient as they are set and converts by
// them itself: torque = trunc(1536 x coefficient / calibration) (the plain torques leave
// the coefficient out), angle = round(4096 gear x / 360), speed = round(gear x).
namespace psetv57reference
{
using namespace psetframetest;

// Hundredths, rounded half up: 0.25 becomes 25, while 0.004 vanishes to 0.
inline std::uint32_t tm(double x)
{
    return static_cast<std::uint32_t>(std::floor(100.0 * x + 0.5));
}

class Reference
{
public:
    // Zero-filled, so a field that no writer touches stays 0; much of the code below relies on
    // this and writes only what applies.
    std::vector<unsigned char> bytes = std::vector<unsigned char>(3122, 0);

    void u8(unsigned int at, std::uint32_t v) { bytes[at] = static_cast<unsigned char>(v); }
    // High byte first, so 1536 is stored as 06 00. Bits above the sixteenth are dropped.
    void u16(unsigned int at, std::uint32_t v)
    {
        bytes[at] = static_cast<unsigned char>(v >> 8);
        bytes[at + 1] = static_cast<unsigned char>(v);
    }
    void u32(unsigned int at, std::uint32_t v)
    {
        u16(at, v >> 16);
        u16(at + 2, v & 0xFFFF);
    }

    void build(SpindlePrgForBT& p, CycleParameterPerSpindle& b, RunReverseParam& r,
               const ToolParameters& tool)
    {
        m_pTool = &tool;
        m_coefficient = tool.getTorqueCoefficient();
        m_calibration = tool.getItsEmbeddedTorqueTransducer(0)->getRCalibrationValue();
        m_gear = tool.getItsToolCharacteristics()->getRGearRatio();
        u16(0, 3122);
        const std::string guid = p.getSPsetGUID();
        for (int i = 0; i < 16; ++i)
            u8(2 + i, std::stoul(guid.substr(2 * i, 2), nullptr, 16));
        // toBCD hands back a buffer through bcd that has to be released with delete[] here; its
        // first eight bytes fill offsets 18 to 25.
        unsigned char* bcd = nullptr;
        p.getTLastChangeDate()->toBCD(bcd, true);
        std::memcpy(&bytes[18], bcd, 8);
        delete[] bcd;
        u16(26, p.getIPsetId());
        const std::string d = p.getSDescription();
        // The field takes 26 bytes: longer text is cut without a terminator and shorter text is
        // padded with 0. Each byte from 0x80 up becomes a dot, so a two-byte UTF-8 letter gives
        // two dots.
        for (std::size_t i = 0; i < d.size() && i < 26; ++i)
            u8(28 + i, static_cast<unsigned char>(d[i]) >= 0x80 ? '.' : d[i]);
        // Fixed point with 16 fractional bits: 1.0 is stored as 65536 and 1.5 as 98304.
        u32(54, static_cast<std::uint32_t>(std::floor(m_calibration * 65536 + 0.5)));
        u32(58, static_cast<std::uint32_t>(std::floor(
                    b.getItsCalibrationFactorsParameters()->getRTorqueCoefficient() * 65536 + 0.5)));
        u16(62, p.getUiAccessoryID());
        for (int i = 0; i < 16; ++i)
            u8(64 + i, 0xFF);
        // Inverted here, 1 for direction 0, while the run-reverse table further down stores the
        // direction as it is.
        u8(81, b.getItsCalibrationFactorsParameters()->getTRunReverseDirection() == 0 ? 1 : 0);
        u8(86, p.getBLastSpindlePrg());
        u8(87, b.getTExternalStopPset());
        u16(88, tq(b.getItsMeasurementControl()->getRCycleStartTorque()));
        u16(90,
            std::min<std::uint32_t>(tq(b.getItsMeasurementControl()->getRRemoveFastenerTorqueLimit()), 2047));
        u16(92, b.getItsMeasurementControl()->getTEnumBandwidth());
        u16(94, tool.isPulseTool() ? tq(b.getItsMeasurementControl()->getRPulseThreshold()) : 0);
        u16(96, tq(b.getItsCurveParameters()->getRStartTorque()));
        u16(98, p.getICurveStartStep());
        u16(100, tm(b.getItsCurveParameters()->getRTime()));
        u8(102, b.getItsCurveParameters()->getBOffsetInCurves());
        u8(103, p.getBRejectOnCycleAbort());
        unsigned int k = 0;
        // Block k starts at 104 + 299 x k. Ten blocks end at 3094, where the gyro limit begins, so
        // a program may hold ten steps at most.
        for (SpindleAction* s : p.getItsSpindleAction())
        {
            block = 104 + 299 * k;
            step(s, tool);
            overall(b);
            // Moves on only after the step is written, because step still needs the offset of the
            // block before.
            previous = static_cast<int>(block);
            ++k;
        }
        u16(84, k);
        if (b.getItsGyroMonitoringParameters()->getBECompassEnabled())
            u32(3094, an(b.getItsGyroMonitoringParameters()->getRGyroAngleLimit()));
        const unsigned int t = 3098;
        u16(t + 0, tm(r.getRMaxTime()));
        u32(t + 2, an(r.getRMinAngle()));
        // The run-reverse torques leave the coefficient out, unlike the thresholds in the header.
        u16(t + 6, tqPlain(r.getRMinTorque()));
        u16(t + 8, sp(tool.getToolMaximumSpeed() * r.getRRunReverseSpeed() / 100));
        // A full turn is rounded to units first and then multiplied: with gear ratio 1, three
        // turns give 3 x 4096 = 12288.
        u32(t + 10, r.getIMaxNumberOfTurns() * an(360.0));
        u8(t + 14, b.getItsCalibrationFactorsParameters()->getTRunReverseDirection());
        if (tool.isPulseTool())
        {
            u16(t + 15, tqPlain(r.getRPulseThreshold()));
            u16(t + 17, pulseAmplitude(r.getUiPulseAmplitude()));
        }
        u16(t + 19, tm(r.getRCurveDuration()));
        // Has to come last, as it covers bytes 0 to 3119, step blocks included.
        u16(3120, bitwisekermit::kermit(bytes.data(), 3120));
    }

private:
    const ToolParameters* m_pTool = nullptr;
    double m_coefficient = 1.0;
    double m_calibration = 1.0;
    double m_gear = 1.0;

    // Truncates instead of rounding: with calibration 1, 1.001 gives 1537.536 and is stored as
    // 1537. A calibration of 2 halves the result.
    std::uint32_t tqPlain(double x) const
    {
        return static_cast<std::uint32_t>(std::trunc(1536.0 * x / m_calibration));
    }
    // The coefficient goes in before the truncation, so the value is cut only once.
    std::uint32_t tq(double x) const { return tqPlain(x * m_coefficient); }
    // Rounds to the nearest unit, 4096 to a turn: with gear ratio 1, 90 degrees give 1024 and 100
    // degrees give 1137.8, stored as 1138.
    std::uint32_t an(double x) const
    {
        return static_cast<std::uint32_t>(std::floor(4096.0 * (m_gear * x) / 360.0 + 0.5));
    }
    std::uint32_t sp(double x) const { return static_cast<std::uint32_t>(std::floor(m_gear * x + 0.5)); }
    // Angle units of a degree times 1000 over the torque units of 1 N.m (no coefficient).
    std::uint32_t torsion(double x) const
    {
        // With gear ratio and calibration 1, 0.5 gives 0.5 x 11.378 x 1000 / 1536 = 3.70, cut to
        // 3.
        return static_cast<std::uint32_t>(
            std::trunc(x * (m_gear * 4096.0 / 360.0) * 1000 / (1536.0 / m_calibration)));
    }
    unsigned int block = 0;
    // Offset of the preceding step's block; -1 means that no step has been written yet.
    int previous = -1;
    int previousDirection = -1;

    void b8(unsigned int at, std::uint32_t v) { u8(block + at, v); }
    void b16(unsigned int at, std::uint32_t v) { u16(block + at, v); }
    void b32(unsigned int at, std::uint32_t v) { u32(block + at, v); }

    // A pulse tool's amplitude in percent as the tool takes it.
    std::uint32_t pulseAmplitude(std::uint32_t percent) const
    {
        // Multiplies before dividing, since percent / 100 in whole numbers would be 0 for anything
        // below 100.
        return percent *
               m_pTool->getItsToolCharacteristics()->getItsMotorParameters()->getPulseFullSpeedLowVoltage() /
               100;
    }
    void stepPulseAmplitude(const SpindleAction* s)
    {
        if (m_pTool->isPulseTool())
            b16(16, pulseAmplitude(static_cast<std::uint32_t>(std::trunc(s->getRPulseAmplitude()))));
    }

    // Returns the start code of the current step's first phase and records in byte 19 of the
    // preceding block how that block ends. A delay after the preceding step wins and gives 2
    // there; otherwise the same direction gives 3 and start code 2, and anything else gives 1. Two
    // tightening steps in direction 0 without delay thus get 3 in the first block and start code 2
    // in the second.
    std::uint32_t chaining(int d)
    {
        if (previous < 0)
            return 0;
        unsigned char* p = &bytes[previous];
        // Reads the encoded delay back from the block, so a delay that rounded to 0 counts as
        // none.
        if ((p[14] << 8 | p[15]) != 0)
        {
            p[19] = 2;
            return 0;
        }
        // A jog has step code 0 and is never continued, even by a step in the same direction.
        if (d == previousDirection && p[0] != 0)
        {
            p[19] = 3;
            return 2;
        }
        p[19] = 1;
        return 0;
    }

    void flags(const SpindleAction* s)
    {
        b8(10, s->getBRejectOnTimeout());
        b8(11, s->getBContinueOnNok());
        b8(12, s->getBIgnoreNokForFinalReporting());
        b8(13, s->getBStoreResults());
        b16(14, tm(s->getRPostStepDelay()));
    }

    void jogHeader(const SpindleAction* s, int code)
    {
        b8(0, code);
        // Written in place of the step's own maximum time, which these steps do not encode.
        b16(6, 0xFFFF);
        flags(s);
        b8(22, 1);
    }

    void header(const SpindleAction* s)
    {
        b16(6, tm(s->getRMaximumTime()));
        flags(s);
    }

    void motor(const MotorCtrl* m)
    {
        const int d = m->getTEnumRotationDirection();
        b8(97, d);
        // Must run before previousDirection is updated below, or every step would seem to continue
        // in the same direction.
        b16(98, 2);
        b16(100, chaining(d));
        b16(102, tm(m->getRTransitionTime()));
        b16(104, sp(m->getRSpeed()));
        b8(29, m->getTEnumExternalStop());
        b8(30, m->getTEnumExternalStopResult());
        previousDirection = d;
    }

    void jogArea(const JogMotorCtrl* m)
    {
        b16(31, tm(m->getRPostJogDelay()));
        b16(33, m->getUiRepetitions());
        b16(35, tm(m->getRRepetitionDelay()));
        b32(37, an(m->getRRotationAngle()));
        b16(41, tq(m->getRStopTorque()));
    }

    void tighteningMotor(const TighteningMotorCtrl* m, double target)
    {
        const int sc = m->getTEnumSpeedControl();
        // Both tables are indexed by the speed control, which must be 0 to 3: 0 gives code 3 and
        // five phases, 3 gives code 0 and a single phase.
        const int codes[4] = {3, 1, 2, 0};
        const int phases[4] = {5, 2, 3, 1};
        b8(1, codes[sc]);
        const int d = m->getTEnumRotationDirection();
        for (int i = 0; i < phases[sc]; ++i)
        {
            // A phase takes 11 bytes: direction, a 16-bit constant 2, start code, transition time,
            // speed and torque. Five of them fill 97 to 151, right up to the monitoring flags.
            const unsigned int ph = 97 + 11 * i;
            b8(ph, d);
            b16(ph + 1, 2);
            // Only the first phase can be affected by the preceding step; later ones always carry
            // on from the phase before, without a transition time.
            b16(ph + 3, i == 0 ? chaining(d) : 2);
            b16(ph + 5, i == 0 ? tm(m->getRTransitionTime()) : 0);
        }
        const std::uint32_t r = sp(m->getRRundownSpeed());
        b16(104, r);
        if (sc == 0)
        {
            // Shares of the rundown speed and the target torque: 500 steps down through 400, 250
            // and 100 to 50 while the torque climbs from a tenth of the target to all of it.
            const double speed[5] = {1.0, 0.8, 0.5, 0.2, 0.1};
            const double torque[5] = {0.1, 0.3, 0.7, 0.9, 1.0};
            for (int i = 0; i < 5; ++i)
            {
                b16(97 + 11 * i + 7, static_cast<std::uint32_t>(r * speed[i]));
                b16(97 + 11 * i + 9, tq(target * torque[i]));
            }
        }
        else
        {
            b16(106, tq(m->getRDownshiftTorque()));
            if (sc >= 1)
                b16(108 + 7, sp(m->getRDownshiftSpeed()));
            if (sc == 2)
            {
                b16(108 + 9, tq(target * 0.8));
                b16(119 + 7, sp(m->getRFinalSpeed()));
            }
            // Speed control 3 has one phase, so the downshift speed just stored in the second
            // phase's place is set back to 0.
            if (sc == 3)
                b16(108 + 7, 0);
        }
        b8(29, m->getTEnumExternalStop());
        b8(30, m->getTEnumExternalStopResult());
        b8(18, m->getBHoldDownshiftTorque());
        previousDirection = d;
    }

    void monitoringAngle(const MonitoringAngle* a)
    {
        b8(153, 1);
        // The angle threshold is encoded as a torque, so it goes through tq: 1.5 gives 2304.
        b16(2, tq(a->getRAngleThreshold()));
        b8(22, a->getBAngleReset());
        b8(24, a->getBLatchThreshold());
        b8(174, a->getTEnumAngleMonitoring());
        b32(175, an(a->getRMinAngle()));
        b32(179, an(a->getRMaxAngle()));
    }

    void monitoringTorque(const MonitoringTorque* t)
    {
        b8(152, 1);
        b8(20, t->getBOffsetReset());
        b8(21, t->getBTorqueReset());
        // Loosening by torque or angle and prevailing steps overwrite this byte after the call,
        // with 1 and 0 respectively.
        b8(169, t->getTEnumTorqueMonitoring());
        b16(170, tq(t->getRMinTorque()));
        b16(172, tq(t->getRMaxTorque()));
    }

    void additional(const StopCondition* sc)
    {
        b8(23, sc->getResetNbPulses());
        // Conditions are told apart by type. Two of the same type write the same bytes, so the
        // later one wins, and an unlisted type leaves no trace.
        for (auto it = sc->beginAdditionalMonitoringCondition(); it != sc->endAdditionalMonitoringCondition();
             ++it)
        {
            if (auto* m = dynamic_cast<const MonitoringTime*>(*it))
            {
                b8(162, 1);
                b16(254, tm(m->getRMinTime()));
                b16(256, tm(m->getRMaxTime()));
            }
            else if (auto* m = dynamic_cast<const MonitoringRehit*>(*it))
            {
                b8(163, 1);
                b16(258, tq(m->getRRehitThreshold()));
                b32(260, an(m->getRRehitAngle()));
                b16(264, tq(m->getRRehitTorque()));
            }
            else if (auto* m = dynamic_cast<const MonitoringTorqueRatio*>(*it))
            {
                b8(166, 1);
                b16(283, static_cast<std::uint32_t>(std::trunc(m->getRTorqueRatioLimit() * 100)));
            }
            else if (auto* m = dynamic_cast<const MonitoringPulses*>(*it))
            {
                b8(168, 1);
                b8(297, m->getMinNbPulses());
                b8(298, m->getMaxNbPulses());
            }
            else if (auto* m = dynamic_cast<const MonitoringCurrent*>(*it))
            {
                b8(154, 1);
                b8(183, m->getTEnumCurrentMonitoring());
                b8(184, m->getTEnumCurrentMode());
                // Mode 0 stores the limits as tool currents; other modes store the tool's
                // torque-current factor times 1000 and two torques instead.
                if (m->getTEnumCurrentMode() == 0)
                {
                    b16(185, m_pTool->getTPMCurrent(m->getRMinCurrent()));
                    b16(187, m_pTool->getTPMCurrent(m->getRMaxCurrent()));
                }
                else
                {
                    b16(189,
                        static_cast<std::uint32_t>(std::trunc(m_pTool->getTorqueCurrentFactor() * 1000)));
                    b16(191, tq(m->getRCurrentTolerance()));
                    b16(193, tq(m->getRCurrentThreshold()));
                }
            }
            else if (auto* m = dynamic_cast<const MonitoringSlipOff*>(*it))
            {
                b8(155, 1);
                b16(195, tq(m->getRSlipOffAngleThreshold()));
                b16(197, static_cast<std::uint32_t>(std::trunc(m->getRTorqueDrop())));
                b32(199, an(m->getRSlipOffAngle()));
            }
            else if (auto* m = dynamic_cast<const MonitoringStickSlip*>(*it))
            {
                b8(156, 1);
                b16(203, tq(m->getRStickSlipMonitoringThreshold()));
                b16(205, static_cast<std::uint32_t>(m->getINbSlips()));
            }
            else if (auto* m = dynamic_cast<const Monitoring2ndSensor*>(*it))
            {
                b8(161, 1);
                b8(249, static_cast<std::uint32_t>(m->getEMode()));
                b32(250, an(m->getRAngleConsistencyTolerance()));
                b8(157, 1);
                b8(207, static_cast<std::uint32_t>(m->getEMode()));
                b16(208, tq(m->getRTorqueConsistencyTolerance()));
            }
            else if (auto* m = dynamic_cast<const MonitoringYieldPoint*>(*it))
            {
                b8(158, 1);
                b8(210, m->getTEnumYieldPointMonitoring());
                b8(211, m->getTEnumYieldRatio());
                b16(212, static_cast<std::uint32_t>(std::trunc(m->getRYieldRatio())));
                b16(214, static_cast<std::uint32_t>(std::trunc(m->getRTorqueRateSamplesNb())));
                b32(216, an(m->getRTargetPlasticAngle()));
                // A torque rate per degree, divided in whole units: with gear ratio 1 a degree is
                // 11 units, so a rate of 1.0 gives 1536 / 11 = 139.
                b16(220, tq(m->getRAbortMaxTorqueRate()) / an(1.0));
                b16(222, tq(m->getRAbortMinTorqueRate()) / an(1.0));
            }
            else if (auto* m = dynamic_cast<const Monitoring2ndPartAngle*>(*it))
            {
                b8(160, 1);
                b32(231, an(m->getRMinAngle1()));
                b32(235, an(m->getRMinAngle2()));
                b32(239, an(m->getRMaxAngle1()));
                b32(243, an(m->getRMaxAngle2()));
                b16(247, tq(m->getRCrossOverTorque()));
            }
            else if (auto* m = dynamic_cast<const MonitoringRundownAngle*>(*it))
            {
                b8(167, 1);
                b32(285, an(m->getRRundownMinAngle()));
                b32(289, an(m->getRRundownMaxAngle()));
                b16(293, tq(m->getRRundownCompleteTorque()));
                b16(295, tq(m->getRRundownAngleThreshold()));
            }
        }
    }

    void control(StopCondition* sc, bool tightening)
    {
        if (auto* c = dynamic_cast<ControlTorque*>(sc))
        {
            b16(31, tq(c->getRTargetTorque()));
            if (tightening)
            {
                b8(0, 5);
                b32(37, an(c->getRAbortAngle()));
                b8(41, c->getBHoldTorqueEnabled());
                b16(42, tq(c->getRHoldTorqueValue()));
                b16(44, tm(c->getRHoldTime()));
                b8(46, c->getBSynchronisation());
                monitoringAngle(c->getItsMonitoringAngle());
                monitoringTorque(c->getItsMonitoringTorque());
            }
            else
            {
                b8(0, 11);
                b16(33, tq(c->getRAbortTorque()));
                b16(35, tq(c->getRBreakAwayTorque()));
                monitoringAngle(c->getItsMonitoringAngle());
                // Loosening by torque derives its angle limit from the monitoring maximum plus 20
                // percent: 100 degrees are 1138 units, which give 1365.6, stored as 1366.
                b32(37, static_cast<std::uint32_t>(
                            std::floor(an(c->getItsMonitoringAngle()->getRMaxAngle()) * 1.2 + 0.5)));
                monitoringTorque(c->getItsMonitoringTorque());
                // Overrides the monitoring mode that monitoringTorque has just stored, so it has
                // to follow that call.
                b8(169, 1);
            }
        }
        else if (auto* c = dynamic_cast<ControlAngle*>(sc))
        {
            b8(0, tightening ? 6 : 12);
            b32(31, an(c->getRTargetAngle()));
            b16(35, tq(c->getRAbortTorque()));
            if (tightening)
            {
                // Torsion ratio: x times the angle units of a degree times 1000 over the torque units of 1
                // N.m.
                b16(37, torsion(c->getRTorsionValue()));
                b16(39, 1000);
            }
            monitoringAngle(c->getItsMonitoringAngle());
            monitoringTorque(c->getItsMonitoringTorque());
            if (!tightening)
                b8(169, 1);
        }
        else if (auto* c = dynamic_cast<ControlTorqueANDAngle*>(sc))
        {
            b8(0, 8);
            combined(c);
            b16(37, tq(c->getRAbortTorque()));
            b32(39, an(c->getRAbortAngle()));
        }
        else if (auto* c = dynamic_cast<ControlTorqueORAngle*>(sc))
        {
            b8(0, 7);
            combined(c);
        }
        additional(sc);
    }

    // Leaves offsets 37 to 42 alone; the torque-and-angle control puts its abort limits there,
    // while for torque-or-angle they stay 0.
    template <class C> void combined(C* c)
    {
        b16(31, tq(c->getRTargetTorque()));
        b32(33, an(c->getRTargetAngle()));
        b8(43, c->getBHoldTorqueEnabled());
        b16(44, tq(c->getRHoldTorqueValue()));
        b16(46, tm(c->getRHoldTime()));
        b8(48, c->getBSynchronisation());
        b16(49, torsion(c->getRTorsionValue()));
        b16(51, 1000);
        monitoringAngle(c->getItsMonitoringAngle());
        monitoringTorque(c->getItsMonitoringTorque());
    }

    void prevailing(ControlPrevailing* c, bool forward)
    {
        b16(2, tq(c->getRPrevailingThreshold()));
        b16(31, tq(c->getRPrevailingTorqueConstantValue()));
        b8(33, c->getTEnumPrevailingTorqueOffset());
        b8(34, c->getBDisplayOnNok() && c->getTEnumResult() == 2 ? 4 : c->getTEnumResult());
        b8(35, c->getTPrevailingTorqueOffsetValue());
        b8(36, c->getTPrevailingOffsetLevelType());
        b16(46, tq(c->getRAbortTorqueMax()));
        b16(48, tq(c->getRAbortTorqueMin()));
        if (forward)
        {
            b8(0, 2);
            const int s = c->getTEnumStart(), e = c->getTEnumEnd();
            // Start and end pairs map to 0 for (0,0), 1 for (0,1), 2 for (1,1) and 3 for (1,0);
            // start 2 gives 4 whatever the end is.
            const int mode = s == 2 ? 4 : s == 0 ? (e == 0 ? 0 : 1) : (e == 1 ? 2 : 3);
            b8(41, mode);
            if (mode != 4)
            {
                // The start and end kinds also choose the unit of their values: 0 means an angle,
                // anything else a time.
                b32(37, s == 0 ? an(c->getRStartValue()) : tm(c->getRStartValue()));
                b32(42, e == 0 ? an(c->getREndValue()) : tm(c->getREndValue()));
            }
        }
        else
        {
            b8(0, 1);
            b16(50, tq(c->getRTargetTorque()));
            b32(52, an(c->getRBackAngle1()));
            b32(56, an(c->getRBackAngle2()));
            b32(60, an(c->getRAbortAngle()));
        }
        monitoringTorque(c->getItsMonitoringTorque());
        b8(169, 0);
        additional(c);
    }

    void step(SpindleAction* s, const ToolParameters& tool)
    {
        switch (s->getSpindleActionType())
        {
        case TIGHTENING_STEP:
        {
            auto* t = dynamic_cast<TighteningStep*>(s);
            header(t);
            stepPulseAmplitude(t);
            if (t->getRQuenvardTime() != 0)
                b16(8, tm(t->getRQuenvardTime()));
            tighteningMotor(t->getItsTighteningMotorCtrl(), t->getTargetTorque());
            control(t->getItsTighteningStrategy()->getItsStopCondition(), true);
            break;
        }
        case LOOSENING_STEP:
        {
            auto* l = dynamic_cast<LooseningStep*>(s);
            header(l);
            stepPulseAmplitude(l);
            motor(l->getMotorCtrl());
            control(l->getItsLooseningStrategy()->getItsStopCondition(), false);
            break;
        }
        case PREVAILING_STEP:
        {
            auto* p = dynamic_cast<PrevailingStep*>(s);
            header(p);
            // No angle monitoring is encoded for prevailing steps, so two of the bytes it would
            // set are fixed at 1.
            b8(22, 1);
            b8(24, 1);
            motor(p->getMotorCtrl());
            prevailing(dynamic_cast<ControlPrevailing*>(p->getItsPrevailingStrategy()->getItsStopCondition()),
                       p->getItsPrevailingStrategy()->getStrategyType() == 6);
            break;
        }
        case JOG_STEP:
        {
            auto* j = dynamic_cast<JogStep*>(s);
            jogHeader(j, 0);
            motor(j->getItsJogMotorCtrl());
            jogArea(j->getItsJogMotorCtrl());
            break;
        }
        case LOOSENING_ON_NOK_STEP:
            jogHeader(s, 13);
            motor(dynamic_cast<LooseningOnNOKStep*>(s)->getMotorCtrl());
            break;
        case SOCKET_RELEASE_STEP:
        {
            auto* r = dynamic_cast<SocketReleaseStep*>(s);
            JogMotorCtrl* m = r->getItsJogMotorCtrl();
            jogHeader(r, 14);
            if (previous < 0)
            {
                motor(m);
                jogArea(m);
                break;
            }
            // A socket release turns against the preceding step: after direction 0 or 2 it takes
            // 1, after anything else 0. Its own configured direction is used only when it comes
            // first.
            const int d = previousDirection == 0 || previousDirection == 2 ? 1 : 0;
            unsigned char* p = &bytes[previous];
            // Set here because chaining is not called on this path; the direction changes, so the
            // continuing code 3 cannot occur.
            p[19] = (p[14] << 8 | p[15]) != 0 ? 2 : 1;
            b8(97, d);
            b16(98, 2);
            b16(102, tm(m->getRTransitionTime()));
            b16(104, sp(m->getRSpeed()));
            b32(37, an(m->getRRotationAngle()));
            b16(41, tq(m->getRStopTorque()));
            b16(43, tq(m->getRReleaseThreshold()));
            b8(29, m->getTEnumExternalStop());
            b8(30, m->getTEnumExternalStopResult());
            previousDirection = d;
            break;
        }
        case VIBRATION_ON_NOK_STEP:
            jogHeader(s, 15);
            // Everything from here to the stop torque is constant or derived from the tool; the
            // step's own motor settings are not read.
            b8(97, 3);
            b16(98, 2);
            b16(102, tm(0.4));
            b16(104, sp(tool.getToolMaximumSpeed() * 0.1));
            b16(33, 15);
            b16(35, tm(0.02));
            b32(37, an(2.0));
            b16(41, tq(2.0));
            // Differs from directions 0 and 1, so a following step in either of them is not taken
            // as a continuation.
            previousDirection = 3;
            break;
        case EXTERNAL_TOOL_STEP:
            b8(0, 103);
            break;
        default:
            break;
        }
    }

    void overall(CycleParameterPerSpindle& b)
    {
        const OverallTimeMonitoring* t = b.getItsOverallTimeMonitoring();
        if (t->getTOverallTimeMode() != 0)
        {
            b8(164, 1);
            b16(266, tq(t->getROverallTimeThreshold()));
            b16(268, tm(t->getRMinOverallTime()));
            b16(270, tm(t->getRMaxOverallTime()));
        }
        const OverallAngleControl* a = b.getItsOverallAngleControl();
        // Any other mode leaves the flag and all the angle limits at 0.
        if (a->getOverallAngleMode() == 1 || a->getOverallAngleMode() == 2)
        {
            b8(165, 1);
            b8(272, a->getOverallAngleMode());
            // Mode 2 compares the torque without the coefficient.
            b16(273, a->getOverallAngleMode() == 2 ? tqPlain(a->getROverallAngleThreshold())
                                                   : tq(a->getROverallAngleThreshold()));
            b32(275, an(a->getRMinOverallAngle()));
            b32(279, an(a->getRMaxOverallAngle()));
        }
    }
};
} // namespace psetv57reference
