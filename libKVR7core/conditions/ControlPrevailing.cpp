/*
 * Implements the prevailing-torque stop condition, whose checked limits and readable parameters
 * depend on the strategy type. The check tests the constant torque value, then hands over to a
 * routine for the forward, backward or control-torque strategy, and finally runs the torque
 * monitor and the additional monitors with this control's limits as context. Each limit is written
 * as an ordered table of rows, and a small routine reports the first row that applies. The lookup
 * follows the same division, so a parameter that the current strategy does not use is not
 * returned.
 */
#include "ControlPrevailing.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "Strategy.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <vector>

namespace
{
const char* const kFile = "ControlPrevailing";

double r1(double x)
{
    return roundToNbDigits(x, 1);
}
double r3(double x)
{
    return roundToNbDigits(x, 3);
}

// Names the condition that makes a value wrong, so it is the opposite of the relation text in the
// message: Above goes with "should be <=". The Not forms include equality and serve bounds that
// must not be touched.
enum Test
{
    Above,
    Below,
    NotBelow,
    NotAbove
};

// One row of a chain: the test against its bound, the relation text, whether
// it is mandatory (level 2) or recommended (level 3), and what it reports.
struct Row
{
    Test test;
    double bound;
    const char* relation;
    bool mandatory;
    int flags;
    // The range reported with this row. It can be narrower than the chain's own range, as when a
    // recommended bound is given instead of the mandatory one.
    double min;
    double max;
};

bool holds(Test test, double v, double b)
{
    // All four comparisons share one tolerance, so a value within it of the bound counts as equal:
    // Above and Below do not hold, NotBelow and NotAbove do.
    const double eps = ModelCheck::kTolerance;
    switch (test)
    {
    case Above:
        return isGreaterWithTolerance(v, b, eps);
    case Below:
        return isLowerWithTolerance(v, b, eps);
    case NotBelow:
        return isGreaterOrEqualWithTolerance(v, b, eps);
    case NotAbove:
        return isLowerOrEqualWithTolerance(v, b, eps);
    }
    // Reached only by a value outside the enumeration, which then counts as no finding.
    return false;
}

// The first row that holds gives the only message; else the reportAll one.
void chain(const ModelCheck& c, const char* label, double value, int parameter, const std::vector<Row>& rows,
           bool reportAll, double reportMin, double reportMax)
{
    // Row order is priority. With rows "above 100" and "above 80", a value of 120 gives only the
    // first message and a value of 90 only the second.
    for (const Row& r : rows)
        if (holds(r.test, value, r.bound))
        {
            c.fail(r.mandatory ? Loggable::ERROR : Loggable::WARNING, label, value, r.relation, r.bound,
                   r.flags, parameter, r.min, r.max);
            return;
        }
    // A value that passes leaves an entry with no flags and the full permitted range, and only on
    // request.
    if (reportAll)
        c.add(0, parameter, reportMin, reportMax);
}

const char* const kAtMost = " should be <= ";
const char* const kAtLeast = " should be >= ";
} // namespace

// Only Loggable is copied by the initialisers; the rest is default-constructed and then filled by
// operator=. A field missing from that operator would therefore keep its default in every copy and
// clone.
ControlPrevailing::ControlPrevailing(const ControlPrevailing& other) : Loggable(other), StopCondition()
{
    *this = other;
}

// The type is derived from the strategy on each call and not stored, so the same object answers
// differently once its strategy changes.
int ControlPrevailing::getControlType() const
{
    return getStrategyType() == 9 ? Enum_CONTROL_PREVAILING_CONTROL_TORQUE : Enum_CONTROL_PREVAILING;
}

ControlPrevailing& ControlPrevailing::operator=(const ControlPrevailing& other)
{
    if (&other == this)
        return *this;
    // Copies the inherited limits and monitors before the fields of this class. A new field has to
    // be added to this list, to operator== and to both serialization methods.
    StopCondition::operator=(other);
    bDisplayOnNok = other.bDisplayOnNok;
    rAbortTorqueMax = other.rAbortTorqueMax;
    rAbortTorqueMin = other.rAbortTorqueMin;
    rBackAngle1 = other.rBackAngle1;
    rBackAngle2 = other.rBackAngle2;
    rEndValue = other.rEndValue;
    rPrevailingThreshold = other.rPrevailingThreshold;
    rPrevailingTorqueConstantValue = other.rPrevailingTorqueConstantValue;
    rStartValue = other.rStartValue;
    rTargetTorque = other.rTargetTorque;
    tEnumEnd = other.tEnumEnd;
    tEnumPrevailingTorqueOffset = other.tEnumPrevailingTorqueOffset;
    tEnumResult = other.tEnumResult;
    tEnumStart = other.tEnumStart;
    tPrevailingTorqueOffsetValue = other.tPrevailingTorqueOffsetValue;
    tPrevailingOffsetLevelType = other.tPrevailingOffsetLevelType;
    rAngleDelay = other.rAngleDelay;
    uiAngularSample = other.uiAngularSample;
    return *this;
}

bool ControlPrevailing::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    const ControlPrevailing* o = dynamic_cast<const ControlPrevailing*>(&other);
    if (!o)
        return false;
    // Doubles are compared exactly, so values that the check would round to the same number can
    // still make two controls unequal.
    return bDisplayOnNok == o->bDisplayOnNok && rAbortTorqueMax == o->rAbortTorqueMax &&
           rAbortTorqueMin == o->rAbortTorqueMin && rBackAngle1 == o->rBackAngle1 &&
           rBackAngle2 == o->rBackAngle2 && rEndValue == o->rEndValue &&
           rPrevailingThreshold == o->rPrevailingThreshold &&
           rPrevailingTorqueConstantValue == o->rPrevailingTorqueConstantValue &&
           rStartValue == o->rStartValue && rTargetTorque == o->rTargetTorque && tEnumEnd == o->tEnumEnd &&
           tEnumPrevailingTorqueOffset == o->tEnumPrevailingTorqueOffset && tEnumResult == o->tEnumResult &&
           tEnumStart == o->tEnumStart && tPrevailingTorqueOffsetValue == o->tPrevailingTorqueOffsetValue &&
           tPrevailingOffsetLevelType == o->tPrevailingOffsetLevelType && rAngleDelay == o->rAngleDelay &&
           uiAngularSample == o->uiAngularSample && StopCondition::operator==(other);
}

void ControlPrevailing::serializeAttributes(Serializer& serializer)
{
    StopCondition::serializeAttributes(serializer);
    // Each number and name pair has its counterpart in unserializeAttributes; changing one side
    // alone would break the match for that field.
    serializer.writeBool(101, "bDisplayOnNok", bDisplayOnNok);
    serializer.writeDouble(102, "rAbortTorqueMax", rAbortTorqueMax, -1);
    serializer.writeDouble(103, "rAbortTorqueMin", rAbortTorqueMin, -1);
    serializer.writeDouble(104, "rBackAngle1", rBackAngle1, -1);
    serializer.writeDouble(105, "rBackAngle2", rBackAngle2, -1);
    serializer.writeDouble(106, "rEndValue", rEndValue, -1);
    serializer.writeDouble(107, "rPrevailingThreshold", rPrevailingThreshold, -1);
    serializer.writeDouble(108, "rPrevailingTorqueConstantValue", rPrevailingTorqueConstantValue, -1);
    serializer.writeDouble(109, "rStartValue", rStartValue, -1);
    serializer.writeDouble(110, "rTargetTorque", rTargetTorque, -1);
    serializer.writeInt32(111, "tEnumEnd", tEnumEnd);
    serializer.writeInt32(112, "tEnumPrevailingTorqueOffset", tEnumPrevailingTorqueOffset);
    serializer.writeInt32(113, "tEnumResult", tEnumResult);
    serializer.writeInt32(114, "tEnumStart", tEnumStart);
    serializer.writeInt32(115, "tPrevailingTorqueOffsetValue", tPrevailingTorqueOffsetValue);
    serializer.writeInt32(116, "tPrevailingOffsetLevelType", tPrevailingOffsetLevelType);
    serializer.writeDouble(117, "rAngleDelay", rAngleDelay, -1);
    serializer.writeUInt32(118, "uiAngularSample", uiAngularSample);
}

void ControlPrevailing::unserializeAttributes(Serializer& serializer)
{
    StopCondition::unserializeAttributes(serializer);
    serializer.readBool(101, "bDisplayOnNok", bDisplayOnNok);
    serializer.readDouble(102, "rAbortTorqueMax", rAbortTorqueMax);
    serializer.readDouble(103, "rAbortTorqueMin", rAbortTorqueMin);
    serializer.readDouble(104, "rBackAngle1", rBackAngle1);
    serializer.readDouble(105, "rBackAngle2", rBackAngle2);
    serializer.readDouble(106, "rEndValue", rEndValue);
    serializer.readDouble(107, "rPrevailingThreshold", rPrevailingThreshold);
    serializer.readDouble(108, "rPrevailingTorqueConstantValue", rPrevailingTorqueConstantValue);
    serializer.readDouble(109, "rStartValue", rStartValue);
    serializer.readDouble(110, "rTargetTorque", rTargetTorque);
    // Numbers 117 and 118 are read here, ahead of 111 to 116, so the order of calls is not the
    // order used for writing. The numbers and names are the same.
    serializer.readDouble(117, "rAngleDelay", rAngleDelay);
    serializer.readUInt32(118, "uiAngularSample", uiAngularSample);
    serializer.readInt32(111, "tEnumEnd", tEnumEnd);
    serializer.readInt32(112, "tEnumPrevailingTorqueOffset", tEnumPrevailingTorqueOffset);
    serializer.readInt32(113, "tEnumResult", tEnumResult);
    serializer.readInt32(114, "tEnumStart", tEnumStart);
    serializer.readInt32(115, "tPrevailingTorqueOffsetValue", tPrevailingTorqueOffsetValue);
    serializer.readInt32(116, "tPrevailingOffsetLevelType", tPrevailingOffsetLevelType);
}

void ControlPrevailing::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    // Everything up to the sample count is reset whether or not a tool is given; keepWithoutTool
    // protects only the four torque values set further down.
    bDisplayOnNok = false;
    tEnumEnd = 0;
    tEnumStart = 0;
    tEnumPrevailingTorqueOffset = 0;
    tEnumResult = 3;
    tPrevailingTorqueOffsetValue = 0;
    tPrevailingOffsetLevelType = 2;
    rPrevailingTorqueConstantValue = 0.0;
    rAbortTorqueMin = 0.0;
    rBackAngle1 = 0.0;
    // Together with a first back angle of 0 and an abort angle of 1000, this satisfies the order
    // that checkBackward demands: first below second, second not above the abort angle.
    rBackAngle2 = 300.0;
    rStartValue = 0.0;
    rEndValue = 500.0;
    rAngleDelay = 0.0;
    setRAbortAngle(1000.0);
    uiAngularSample = 16;
    if (tool)
    {
        const double t = tool->getToolMaximumTorque();
        // A pulse tool is limited by its continuous torque, others by their maximum. A maximum of
        // 100 gives threshold 5, target 50 and abort torque 100; a pulse tool with the same
        // maximum and a continuous torque of 60 gives 3, 50 and 60.
        const double limit = tool->isPulseTool() ? tool->getToolContinuousTorque() : t;
        rPrevailingThreshold = 0.05 * limit;
        // Half of the tool maximum, even for a pulse tool, unlike the other three values.
        rTargetTorque = 0.5 * t;
        setRAbortTorque(limit);
        rAbortTorqueMax = limit;
    }
    else if (!keepWithoutTool)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "ControlPrevailing::initDefaultValue",
                    "no tool parameter");
        // Fixed torques for a control without a tool; they are skipped when the caller wants the
        // present values kept.
        setRAbortTorque(15.0);
        rAbortTorqueMax = 15.0;
        rPrevailingThreshold = 5.0;
        rTargetTorque = 5.0;
    }
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
}

void ControlPrevailing::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                              int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "ControlPrevailing::check", report, getSpindleActionType(), status);
    // The order matters: the missing-pointer test comes first, and the short circuit keeps the
    // winch test from running on a null tool. Either refusal skips the limits below, but not the
    // monitors at the end.
    if (!c.refuseMissing(!tool || !spindleParameters || !report) &&
        !c.refuseWinchOption(tool, "Tightening Step not authorized for VOSKA tool"))
    {
        const double f = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
        const double monMax = getItsMonitoringTorque()->getRMaxTorque();
        const double monMin = getItsMonitoringTorque()->getRMinTorque();

        // The bound of the constant torque value depends on the tool alone; the remove-fastener
        // limit is left out here and enters only in the strategy routines.
        const double mx =
            r3(tool->isPulseTool() ? tool->getToolContinuousTorque() : tool->getToolMaximumTorque());
        chain(c, "PrevailingTorqueConstantValue : ", r3(rPrevailingTorqueConstantValue), 436,
              {{Above, mx, kAtMost, true, 0x100, 0, mx}, {Below, 0, kAtLeast, true, 0x100, 0, mx}}, reportAll,
              0, mx);

        // With another strategy type, no limit beyond the constant torque value is tested.
        switch (getStrategyType())
        {
        case 6:
            checkForward(tool, f, monMax, monMin, c, reportAll);
            break;
        case 7:
            checkBackward(tool, f, monMax, monMin, c, reportAll);
            break;
        case 9:
            checkControlTorque(tool, f, monMax, monMin, c, reportAll);
            break;
        default:
            break;
        }
    }

    MonitoringTorque* torque = getItsMonitoringTorque();
    // The context must be in place before the monitor's check, which otherwise would work with the
    // limits of an earlier run. The unrounded values are passed on.
    torque->setRCtxAbortTorqueMax(rAbortTorqueMax);
    torque->setRCtxAbortTorqueMin(rAbortTorqueMin);
    torque->setRCtxTargetTorque(rTargetTorque);
    torque->check(tool, spindleParameters, status, report, reportAll);
    // Iterates over a copy of the pointers, so the loop does not hold the control's iterators
    // while the monitors run. The monitors themselves stay where they are.
    std::vector<MonitoringCondition*> additional(beginAdditionalMonitoringCondition(),
                                                 endAdditionalMonitoringCondition());
    for (MonitoringCondition* m : additional)
    {
        m->setRCtxAbortTorqueMax(rAbortTorqueMax);
        m->setRCtxAbortTorqueMin(rAbortTorqueMin);
        m->setRCtxTargetTorque(rTargetTorque);
        m->check(tool, spindleParameters, status, report, reportAll);
    }
}

namespace
{
// The abort torque maximum and minimum and the prevailing threshold share
// their row shapes between the forward and control-torque strategies.
void abortTorqueMax(const ModelCheck& c, double a, double mx, double rx, double rn, bool reportAll)
{
    // Both mandatory rows precede the recommended ones, so an error is never hidden by a warning.
    // With mx 110, rx 100 and rn 40, a value of 120 is an error, 105 a warning with range 40 to
    // 100, and 30 a warning with the same range.
    chain(c, "AbortTorqueMax: ", a, 407,
          {{Above, mx, kAtMost, true, 0x100, 0, mx},
           {Below, 0, kAtLeast, true, 0x100, 0, mx},
           {Above, rx, kAtMost, false, 0x1, rn, rx},
           {Below, rn, kAtLeast, false, 0x1, rn, rx}},
          reportAll, 0, mx);
}

// Mandatory above, recommended above, mandatory below 0.
void upperFirst(const ModelCheck& c, const char* label, double v, int parameter, double mx, double rx,
                bool reportAll)
{
    // With mx 100 and rx 20, a value of 25 is a warning that reports 0 to 20, while -1 passes the
    // first two rows and becomes an error that reports 0 to 100.
    chain(c, label, v, parameter,
          {{Above, mx, kAtMost, true, 0x100, 0, mx},
           {Above, rx, kAtMost, false, 0x1, 0, rx},
           {Below, 0, kAtLeast, true, 0x100, 0, mx}},
          reportAll, 0, mx);
}
} // namespace

void ControlPrevailing::checkForward(const ToolParameters* tool, double f, double monMax, double monMin,
                                     const ModelCheck& c, bool reportAll) const
{
    const double t = tool->getToolMaximumTorque();
    const bool pulse = tool->isPulseTool();
    const double tc = tool->getToolContinuousTorque();
    // Only the abort torque maximum gets the extra 10 percent, and only on tools that are not
    // pulse tools. A tool maximum of 100 and a fastener limit of 105 give m1 105 and m0 100; for a
    // pulse tool both are the lower of continuous torque and fastener limit.
    const double m1 = pulse ? std::min(tc, f) : std::min(1.1 * t, f);
    const double m0 = pulse ? std::min(tc, f) : std::min(t, f);
    const double rm = pulse ? tc : t;

    // Tools of this kind skip the two abort torque tests; their start value, end value and
    // threshold are still checked.
    if (!tool->isLumaspanTool())
    {
        // The recommended floor is the largest of the three values that the maximum should
        // enclose, so being under any of them draws a warning.
        abortTorqueMax(c, r3(rAbortTorqueMax), r3(m1), r3(rm),
                       r3(std::max({rAbortTorqueMin, monMin, rPrevailingThreshold})), reportAll);
        // The reverse of the test above: the minimum should not exceed the smallest of the values
        // it lies beneath.
        upperFirst(c, "AbortTorqueMin: ", r3(rAbortTorqueMin), 408, r3(m0),
                   r3(std::min({monMin, rPrevailingThreshold, monMax, rAbortTorqueMax})), reportAll);
    }

    // Start and end can be compared only when both have the same kind. Kinds 0 and 1 are checked
    // here, and a pair of 2s needs no check of the values.
    if (tEnumStart == tEnumEnd && (tEnumStart == 0 || tEnumStart == 1))
    {
        const bool angles = tEnumStart == 0;
        // Kind 0 is treated as an angle, with one decimal and the tool's angle ceiling. Kind 1
        // uses three decimals and a fixed ceiling of 99.99, and each kind raises its own flags.
        const int digits = angles ? 1 : 3;
        const double mx = angles ? r1(ModelCheck::angleCeiling(tool)) : r3(99.99);
        const int hard = angles ? 0x200 : 0x1000;
        const int soft = angles ? 0x2 : 0x8;
        const double s = roundToNbDigits(rStartValue, digits);
        const double e = roundToNbDigits(rEndValue, digits);
        // A start beyond the end is noted in both chains, each time as a warning. Start 300 and
        // end 200, under a higher ceiling, report 0 to 200 for the start and 300 up to the ceiling
        // for the end.
        chain(c, "StartValue: ", s, 413,
              {{Above, mx, kAtMost, true, hard, 0, mx},
               {Above, e, kAtMost, false, soft, 0, e},
               {Below, 0, kAtLeast, true, hard, 0, mx}},
              reportAll, 0, mx);
        chain(c, "EndValue: ", e, 411,
              {{Above, mx, kAtMost, true, hard, 0, mx},
               {Below, 0, kAtLeast, true, hard, 0, mx},
               {Below, s, kAtLeast, false, soft, s, mx}},
              reportAll, 0, mx);
    }
    else if (tEnumStart != 2 || tEnumEnd != 2)
    {
        // Reached by a mixed pair such as 0 and 1, and also by equal kinds outside 0 to 2.
        c.log(Loggable::ERROR, "typeOf(EnumStart) " + ModelCheck::text(tEnumStart) +
                                   " should be equal typeOf(EnumEnd) " + ModelCheck::text(tEnumEnd));
        // One finding is entered under both identifiers, with the two kinds in place of a range,
        // so message, entries and status bits are issued separately instead of through fail.
        c.add(0x20, 416, tEnumStart, tEnumEnd);
        c.add(0x20, 415, tEnumStart, tEnumEnd);
        c.setBits(0x20);
    }

    // This runs even when the start and end kinds do not match, so one check can report both
    // findings.
    upperFirst(c, "PrevailingThreshold: ", r3(rPrevailingThreshold), 412, r3(m0),
               r3(std::min(monMax, rAbortTorqueMax)), reportAll);
}

void ControlPrevailing::checkBackward(const ToolParameters* tool, double f, double monMax, double monMin,
                                      const ModelCheck& c, bool reportAll) const
{
    // The lower of tool maximum and fastener limit bounds both torques of this strategy, without
    // the 10 percent margin and without a case for pulse tools.
    const double m0 = r3(std::min(tool->getToolMaximumTorque(), f));
    const double l = r1(ModelCheck::angleCeiling(tool));
    const double a = r1(getRAbortAngle());
    const double b1 = r1(rBackAngle1);
    const double b2 = r1(rBackAngle2);

    // The three angle chains together require 0 <= b1 < b2 <= a <= l. Since b2 is the lower bound
    // here, an abort angle equal to the second back angle is accepted.
    chain(c, "AbortAngle: ", a, 400,
          {{Above, l, kAtMost, true, 0x200, b2, l}, {Below, b2, kAtLeast, true, 0x200, b2, l}}, reportAll, b2,
          l);
    // NotBelow includes equality, so the first back angle has to stay truly under the second. If
    // both are 300, this chain and the next each report an error.
    chain(c, "BackAngle1: ", b1, 409,
          {{NotBelow, b2, ModelCheck::kBelow, true, 0x200, 0, b2}, {Below, 0, kAtLeast, true, 0x200, 0, b2}},
          reportAll, 0, b2);
    chain(c, "BackAngle2: ", b2, 410,
          {{Above, a, kAtMost, true, 0x200, b1, a}, {NotAbove, b1, ModelCheck::kAbove, true, 0x200, b1, a}},
          reportAll, b1, a);
    upperFirst(c, "PrevailingThreshold: ", r3(rPrevailingThreshold), 412, m0,
               r3(std::min(monMax, rTargetTorque)), reportAll);
    // The target should reach at least the threshold and both ends of the monitor's window. With a
    // threshold of 5 and a window of 10 to 40, a target of 30 draws a warning with 40 as the lower
    // bound.
    const double rn = r3(std::max({monMin, rPrevailingThreshold, monMax}));
    chain(c, "TargetTorque: ", r3(rTargetTorque), 414,
          {{Above, m0, kAtMost, true, 0x100, 0, m0},
           {Below, 0, kAtLeast, true, 0x100, 0, m0},
           {Below, rn, kAtLeast, false, 0x1, rn, m0}},
          reportAll, 0, m0);
}

void ControlPrevailing::checkControlTorque(const ToolParameters* tool, double f, double monMax, double monMin,
                                           const ModelCheck& c, bool reportAll) const
{
    const double t = tool->getToolMaximumTorque();
    const double m0 = r3(std::min(t, f));
    // The 10 percent margin applies only to the abort torque maximum; the other torques of this
    // strategy use m0.
    const double m1 = r3(std::min(1.1 * t, f));
    const double l = r1(ModelCheck::angleCeiling(tool));

    // The lower bound is 1 and not 0, so an abort angle of 0 is an error under this strategy.
    chain(c, "AbortAngle: ", r1(getRAbortAngle()), 400,
          {{Above, l, kAtMost, true, 0x200, 1, l}, {Below, 1, kAtLeast, true, 0x200, 1, l}}, reportAll, 1, l);
    // Unlike the forward strategy, the target torque also belongs to the floor, because the abort
    // maximum should not lie beneath the torque being aimed for.
    abortTorqueMax(c, r3(rAbortTorqueMax), m1, r3(t),
                   r3(std::max({rTargetTorque, rAbortTorqueMin, monMin, rPrevailingThreshold})), reportAll);
    upperFirst(c, "AbortTorqueMin: ", r3(rAbortTorqueMin), 408, m0,
               r3(std::min({monMin, rPrevailingThreshold, monMax, rAbortTorqueMax, rTargetTorque})),
               reportAll);
    upperFirst(c, "PrevailingThreshold: ", r3(rPrevailingThreshold), 412, m0,
               r3(std::min(monMax, rAbortTorqueMax)), reportAll);
    // The recommended window of the target runs from the larger of threshold and monitor minimum
    // to the monitor maximum. With threshold 5, a monitor window of 10 to 40 and m0 100, a target
    // of 45 is a warning that reports 10 to 40.
    const double rn = r3(std::max(rPrevailingThreshold, monMin));
    const double rx = r3(monMax);
    chain(c, "TargetTorque: ", r3(rTargetTorque), 414,
          {{Above, m0, kAtMost, true, 0x100, 0, m0},
           {Below, 0, kAtLeast, true, 0x100, 0, m0},
           {Above, rx, kAtMost, false, 0x1, rn, rx},
           {Below, rn, kAtLeast, false, 0x1, rn, rx}},
          reportAll, 0, m0);
    chain(c, "AngleDelay: ", r1(rAngleDelay), 450,
          {{Above, l, kAtMost, true, 0x200, 0, l}, {Below, 0, kAtLeast, true, 0x200, 0, l}}, reportAll, 0, l);

    const char* const label = "AngularSample: ";
    // The count is an unsigned integer, so it needs no rounding or tolerance and can be too low
    // only by being 0. 999 passes and 1000 is an error; the values are turned into text for the
    // message.
    if (uiAngularSample >= 1000)
        c.fail(Loggable::ERROR, label, ModelCheck::text(uiAngularSample), kAtMost, ModelCheck::text(999u),
               0x200, 449, 1, 999);
    else if (uiAngularSample == 0)
        c.fail(Loggable::ERROR, label, ModelCheck::text(uiAngularSample), kAtLeast, ModelCheck::text(1u),
               0x200, 449, 1, 999);
    else if (reportAll)
        c.add(0, 449, 1, 999);
}

template <class T> bool ControlPrevailing::lookup(const unsigned int& id, T& value) const
{
    // Larger numbers belong to the monitors and are searched there whatever the strategy; the
    // tests below cover only this control's own fields.
    if (id > 451)
        return findInMonitors(id, value, selfTapKinds());
    const int strategy = getStrategyType();
    const bool forward = strategy == Enum_STRATEGY_PREVAILING_FORWARD;
    const bool backward = strategy == Enum_STRATEGY_PREVAILING_BACKWARD;
    const bool controlTorque = strategy == Enum_STRATEGY_PREVAILING_CONTROL_TORQUE;
    switch (id)
    {
    case 400:
        // The short circuit leaves value untouched and returns false when the strategy does not
        // use the parameter. These conditions match the routines that check each field, so a
        // change of strategy scope has to be made in both places.
        return (backward || controlTorque) && put(getRAbortAngle(), value);
    case 407:
        return (forward || controlTorque) && put(rAbortTorqueMax, value);
    case 408:
        return (forward || controlTorque) && put(rAbortTorqueMin, value);
    case 409:
        // A forward control returns false here even though the field still holds a number, for
        // instance one left from its defaults.
        return backward && put(rBackAngle1, value);
    case 410:
        return backward && put(rBackAngle2, value);
    case 411:
        return forward && put(rEndValue, value);
    case 412:
        return (forward || backward || controlTorque) && put(rPrevailingThreshold, value);
    case 413:
        return forward && put(rStartValue, value);
    case 414:
        return (backward || controlTorque) && put(rTargetTorque, value);
    case 415:
        return forward && putCode(tEnumEnd, 2, value);
    case 416:
        return forward && putCode(tEnumStart, 2, value);
    case 435:
        // From here to 440 the parameters are answered under any strategy. The flag is turned into
        // 1 or 0 so that it can be returned as a number.
        return put(bDisplayOnNok ? 1.0 : 0.0, value);
    case 436:
        return put(rPrevailingTorqueConstantValue, value);
    case 437:
        return putCode(tEnumPrevailingTorqueOffset, 2, value);
    case 438:
        return putCode(tEnumResult, 4, value);
    case 439:
        return putCode(tPrevailingTorqueOffsetValue, 1, value);
    case 440:
        return putCode(tPrevailingOffsetLevelType, 2, value);
    case 449:
        return controlTorque && put(static_cast<double>(uiAngularSample), value);
    case 450:
        return controlTorque && put(rAngleDelay, value);
    default:
        return false;
    }
}

bool ControlPrevailing::getParameterValue(const unsigned int& id, double& value) const
{
    // The template is defined in this source file, which suffices because these two overloads are
    // what instantiate it, once for double and once for int.
    return lookup(id, value);
}

bool ControlPrevailing::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
