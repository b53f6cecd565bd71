/*
 * Holds the limits of a two-stage tapping step, copies and compares them, stores them under
 * numbered keys, and judges them against the tool. Data comes in through setters,
 * unserializeAttributes or initDefaultValue. check then turns the fields into a table of rules and
 * writes each rule that fires to the log, the report and the status bits. The strategy type steers
 * both check, which picks extra rules by it, and lookup, which decides by it which parameter
 * numbers exist. Additional monitors held by the base class get the same defaults call and check
 * call after the step's own fields.
 */
#include "ControlSelfTap.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "Strategy.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <vector>

namespace
{
const char* const kFile = "ControlSelfTap";
} // namespace

// Naming Loggable here is possible because it is a virtual base, which the most derived class must
// initialise itself. StopCondition starts in its default state and the assignment in the body then
// copies the base part and the fields, so a new field needs adding to operator= and not here.
ControlSelfTap::ControlSelfTap(const ControlSelfTap& other) : Loggable(other), StopCondition()
{
    *this = other;
}

ControlSelfTap& ControlSelfTap::operator=(const ControlSelfTap& other)
{
    // Self-assignment leaves early, so the base assignment never has to copy its monitors from
    // itself.
    if (&other == this)
        return *this;
    // The base part goes first; the fifteen doubles below are this class's whole own state. A
    // field left out here would also be lost by clone, the copy constructor and resetToDefaults,
    // which all end in this operator.
    StopCondition::operator=(other);
    rEndAngle = other.rEndAngle;
    rFadeOutAngle = other.rFadeOutAngle;
    rMaxSelfTap1 = other.rMaxSelfTap1;
    rMaxSelfTap2 = other.rMaxSelfTap2;
    rMaxSelfTapAngle1 = other.rMaxSelfTapAngle1;
    rMaxSelfTapAngle2 = other.rMaxSelfTapAngle2;
    rMinSelfTap1 = other.rMinSelfTap1;
    rMinSelfTap2 = other.rMinSelfTap2;
    rMinSelfTapAngle1 = other.rMinSelfTapAngle1;
    rMinSelfTapAngle2 = other.rMinSelfTapAngle2;
    rSelfTapThreshold = other.rSelfTapThreshold;
    rSelfTapThreshold1 = other.rSelfTapThreshold1;
    rSelfTapThreshold2 = other.rSelfTapThreshold2;
    rStartAngle = other.rStartAngle;
    rTargetTorque = other.rTargetTorque;
    return *this;
}

bool ControlSelfTap::operator==(const StopCondition& other) const
{
    // The same object is equal to itself even when a field holds NaN; two distinct objects with
    // NaN in the same field compare unequal.
    if (&other == this)
        return true;
    // The cast accepts a ControlSelfTap or a class derived from it and gives null for other stop
    // conditions, which are then unequal.
    const ControlSelfTap* o = dynamic_cast<const ControlSelfTap*>(&other);
    if (!o)
        return false;
    // Doubles are compared exactly, without the rounding that check uses, so two conditions can
    // differ here and still pass the same rules. The base comparison stands last and runs only
    // when all the own fields match.
    return rTargetTorque == o->rTargetTorque && rFadeOutAngle == o->rFadeOutAngle &&
           rMaxSelfTap1 == o->rMaxSelfTap1 && rMaxSelfTapAngle1 == o->rMaxSelfTapAngle1 &&
           rMinSelfTap1 == o->rMinSelfTap1 && rMinSelfTapAngle1 == o->rMinSelfTapAngle1 &&
           rSelfTapThreshold1 == o->rSelfTapThreshold1 && rMaxSelfTap2 == o->rMaxSelfTap2 &&
           rMaxSelfTapAngle2 == o->rMaxSelfTapAngle2 && rMinSelfTap2 == o->rMinSelfTap2 &&
           rMinSelfTapAngle2 == o->rMinSelfTapAngle2 && rSelfTapThreshold2 == o->rSelfTapThreshold2 &&
           rEndAngle == o->rEndAngle && rSelfTapThreshold == o->rSelfTapThreshold &&
           rStartAngle == o->rStartAngle && StopCondition::operator==(other);
}

void ControlSelfTap::serializeAttributes(Serializer& serializer)
{
    // The base attributes are written before the own ones, and unserializeAttributes reads in that
    // same order. The own keys run from 101 to 115; number and name must stay paired with the read
    // side, or stored data will land in the wrong field or not be found.
    StopCondition::serializeAttributes(serializer);
    serializer.writeDouble(101, "rEndAngle", rEndAngle, -1);
    serializer.writeDouble(102, "rFadeOutAngle", rFadeOutAngle, -1);
    serializer.writeDouble(103, "rMaxSelfTap1", rMaxSelfTap1, -1);
    serializer.writeDouble(104, "rMaxSelfTap2", rMaxSelfTap2, -1);
    serializer.writeDouble(105, "rMaxSelfTapAngle1", rMaxSelfTapAngle1, -1);
    serializer.writeDouble(106, "rMaxSelfTapAngle2", rMaxSelfTapAngle2, -1);
    serializer.writeDouble(107, "rMinSelfTap1", rMinSelfTap1, -1);
    serializer.writeDouble(108, "rMinSelfTap2", rMinSelfTap2, -1);
    serializer.writeDouble(109, "rMinSelfTapAngle1", rMinSelfTapAngle1, -1);
    serializer.writeDouble(110, "rMinSelfTapAngle2", rMinSelfTapAngle2, -1);
    serializer.writeDouble(111, "rSelfTapThreshold", rSelfTapThreshold, -1);
    serializer.writeDouble(112, "rSelfTapThreshold1", rSelfTapThreshold1, -1);
    serializer.writeDouble(113, "rSelfTapThreshold2", rSelfTapThreshold2, -1);
    serializer.writeDouble(114, "rStartAngle", rStartAngle, -1);
    serializer.writeDouble(115, "rTargetTorque", rTargetTorque, -1);
}

void ControlSelfTap::unserializeAttributes(Serializer& serializer)
{
    // Mirrors serializeAttributes key by key. A new field should take a fresh number in both
    // methods, since reusing or shifting one changes the meaning of data already stored.
    StopCondition::unserializeAttributes(serializer);
    serializer.readDouble(101, "rEndAngle", rEndAngle);
    serializer.readDouble(102, "rFadeOutAngle", rFadeOutAngle);
    serializer.readDouble(103, "rMaxSelfTap1", rMaxSelfTap1);
    serializer.readDouble(104, "rMaxSelfTap2", rMaxSelfTap2);
    serializer.readDouble(105, "rMaxSelfTapAngle1", rMaxSelfTapAngle1);
    serializer.readDouble(106, "rMaxSelfTapAngle2", rMaxSelfTapAngle2);
    serializer.readDouble(107, "rMinSelfTap1", rMinSelfTap1);
    serializer.readDouble(108, "rMinSelfTap2", rMinSelfTap2);
    serializer.readDouble(109, "rMinSelfTapAngle1", rMinSelfTapAngle1);
    serializer.readDouble(110, "rMinSelfTapAngle2", rMinSelfTapAngle2);
    serializer.readDouble(111, "rSelfTapThreshold", rSelfTapThreshold);
    serializer.readDouble(112, "rSelfTapThreshold1", rSelfTapThreshold1);
    serializer.readDouble(113, "rSelfTapThreshold2", rSelfTapThreshold2);
    serializer.readDouble(114, "rStartAngle", rStartAngle);
    serializer.readDouble(115, "rTargetTorque", rTargetTorque);
}

void ControlSelfTap::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    // Own values are left alone in one case: no tool and keepWithoutTool true. With a tool they
    // are reset whatever the flag says, and without a tool and without the flag they are reset
    // too, after a warning.
    if (tool || !keepWithoutTool)
    {
        if (!tool)
            KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "ControlSelfTap::initDefaultValue",
                        "no tool parameter");
        setRAbortAngle(0.0);
        // The abort torque is the one value taken from the tool. A tool with maximum 20 gives 20,
        // and no tool gives 0; the rest starts at zero.
        setRAbortTorque(tool ? tool->getToolMaximumTorque() : 0.0);
        rEndAngle = 0.0;
        rFadeOutAngle = 0.0;
        rMaxSelfTap1 = 0.0;
        rMaxSelfTap2 = 0.0;
        rMaxSelfTapAngle1 = 0.0;
        rMaxSelfTapAngle2 = 0.0;
        rMinSelfTap1 = 0.0;
        rMinSelfTap2 = 0.0;
        rMinSelfTapAngle1 = 0.0;
        rMinSelfTapAngle2 = 0.0;
        rSelfTapThreshold = 0.0;
        rSelfTapThreshold1 = 0.0;
        rSelfTapThreshold2 = 0.0;
        rStartAngle = 0.0;
        rTargetTorque = 0.0;
    }
    // The monitors are called in every case, even when the block above was skipped. They receive
    // the same two arguments and apply the keep rule on their own.
    getItsMonitoringAngle()->initDefaultValue(tool, keepWithoutTool);
    getItsMonitoringTorque()->initDefaultValue(tool, keepWithoutTool);
    for (auto it = beginAdditionalMonitoringCondition(); it != endAdditionalMonitoringCondition(); ++it)
        (*it)->initDefaultValue(tool, keepWithoutTool);
}

namespace
{
// One rule of the self-tap check: fires when the rounded value is strictly
// greater than the rounded bound (a NaN never fires).
struct SelfTapRule
{
    // Torque rules use 3 digits and angle rules 1, applied to both value and bound so that they
    // are compared at the same precision.
    double value;
    double bound;
    int digits;
    // The log line is built as label, value, boundLabel, bound, so boundLabel must carry its own
    // comparison sign and spacing.
    const char* label;
    const char* boundLabel;
    int level;
    // The same flags go into the report entry and into the status bits. In the rules below 0x100
    // comes with ERROR, while 0x1 (torque) and 0x2 (angle) come with WARNING.
    int flags;
    // The parameter number matches the numbering of lookup: 419 is rSelfTapThreshold in both
    // places. Keep the two in step.
    int parameter;
    int information;
};
} // namespace

void ControlSelfTap::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                           int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "ControlSelfTap::check", report, getSpindleActionType(), status);
    // The rules need tool and report, so a missing argument skips them all. The additional
    // monitors at the end still run and are then handed the same null pointers.
    if (!c.refuseMissing(!tool || !spindleParameters || !report))
    {
        const double t = tool->getToolMaximumTorque();
        const char* const toolMax = "  > ToolMaxTorque: ";
        std::vector<SelfTapRule> rules;
        const int strategy = getStrategyType();
        // These rules are added for strategy 3 or 4 alone, and they concern values that lookup
        // offers under that strategy. Other strategies go straight to the stage rules.
        if (strategy == 3)
        {
            rules.push_back(
                {rSelfTapThreshold, t, 3, "SelfTap Threshold: ", toolMax, Loggable::ERROR, 0x100, 419, 0});
            rules.push_back({rStartAngle, rEndAngle, 1, "Start Angle: ", "  > End Angle: ", Loggable::WARNING,
                             0x2, 420, 10});
            // The abort torque may exceed the tool maximum by ten percent: with a maximum of 20,
            // an abort torque of 22 passes and 23 is an ERROR.
            rules.push_back(
                {getRAbortTorque(), 1.1 * t, 3, "Abort Torque: ", toolMax, Loggable::ERROR, 0x100, 401, 0});
        }
        else if (strategy == 4)
        {
            rules.push_back(
                {rTargetTorque, t, 3, "Target Torque: ", toolMax, Loggable::ERROR, 0x100, 414, 0});
            rules.push_back(
                {getRAbortTorque(), 1.1 * t, 3, "Abort Torque: ", toolMax, Loggable::ERROR, 0x100, 401, 0});
        }
        const int w = Loggable::WARNING;
        // The stage rules are added for every strategy, including those that do not use the
        // stages. A stage left at zero stays silent, because 0 is not strictly greater than 0.
        rules.push_back(
            {rMinSelfTap1, rMaxSelfTap1, 3, "Min SelfTap1: ", "  > Max SelfTap1: ", w, 0x1, 529, 8});
        // One parameter can be bounded twice. With minimum 12, maximum 9 and a tool maximum of 10,
        // number 529 is reported once for 12 > 9 with information 8 and once for 12 > 10 with
        // information 0.
        rules.push_back({rMinSelfTap1, t, 3, "Min SelfTap1: ", toolMax, w, 0x1, 529, 0});
        rules.push_back({rMaxSelfTap1, t, 3, "Max SelfTap1: ", toolMax, w, 0x1, 525, 0});
        rules.push_back({rMinSelfTapAngle1, rMaxSelfTapAngle1, 1,
                         "Min SelfTapAngle1: ", "  > Max SelfTapAngle1: ", w, 0x2, 531, 12});
        rules.push_back({rSelfTapThreshold1, t, 3, "SelfTap Threshold1: ", toolMax, w, 0x1, 533, 8});
        rules.push_back(
            {rMinSelfTap2, rMaxSelfTap2, 3, "Min SelfTap2: ", "  > Max SelfTap2: ", w, 0x1, 530, 8});
        rules.push_back({rMinSelfTap2, t, 3, "Min SelfTap2: ", toolMax, w, 0x1, 530, 0});
        rules.push_back({rMaxSelfTap2, t, 3, "Max SelfTap2: ", toolMax, w, 0x1, 526, 0});
        rules.push_back({rMinSelfTapAngle2, rMaxSelfTapAngle2, 1,
                         "Min SelfTapAngle2: ", "  > Max SelfTapAngle2: ", w, 0x2, 532, 12});
        rules.push_back({rSelfTapThreshold2, t, 3, "SelfTap Threshold2: ", toolMax, w, 0x1, 534, 0});
        // Rules run in the order they were added and none stops the loop, so several can fire in
        // one call. Only failures are recorded here; reportAll is merely passed on to the
        // monitors.
        for (const SelfTapRule& r : rules)
        {
            const double v = roundToNbDigits(r.value, r.digits);
            const double b = roundToNbDigits(r.bound, r.digits);
            // Written as a negated greater-than so that NaN on either side skips the rule; turning
            // it into v <= b would let NaN through to the report.
            if (!(v > b))
                continue;
            c.log(r.level, std::string(r.label) + ModelCheck::text(v) + r.boundLabel + ModelCheck::text(b));
            // The two -1 arguments stand where other conditions pass the permitted range; these
            // rules give none.
            c.add(r.flags, r.parameter, -1, -1, r.information);
            c.setBits(r.flags);
        }
    }
    // The pointers are copied first, so the loop does not depend on the container's iterators
    // while the monitors run. The monitors are not owned by this vector.
    std::vector<MonitoringCondition*> additional(beginAdditionalMonitoringCondition(),
                                                 endAdditionalMonitoringCondition());
    for (MonitoringCondition* m : additional)
        m->check(tool, spindleParameters, status, report, reportAll);
}

// One body serves both public overloads, so int and double callers see the same numbers. A false
// result means the number is unknown or does not belong to the current strategy.
template <class T> bool ControlSelfTap::lookup(const unsigned int& id, T& value) const
{
    const int strategy = getStrategyType();
    const bool standard = strategy == Enum_STRATEGY_SELF_TAP_STANDARD;
    // Numbers above 451 belong to the stages or the monitors, the rest to the condition itself.
    if (id > 451)
    {
        // Outside the advanced strategy 525 to 534 are not answered from the stage fields; they go
        // to the monitor search like any other high number. Under it, a number that is not listed
        // leaves the switch and reaches the same search.
        if (strategy == Enum_STRATEGY_SELF_TAP_ADVANCED)
            switch (id)
            {
            case 525:
                return put(rMaxSelfTap1, value);
            case 526:
                return put(rMaxSelfTap2, value);
            case 527:
                return put(rMaxSelfTapAngle1, value);
            case 528:
                return put(rMaxSelfTapAngle2, value);
            case 529:
                return put(rMinSelfTap1, value);
            case 530:
                return put(rMinSelfTap2, value);
            case 531:
                return put(rMinSelfTapAngle1, value);
            case 532:
                return put(rMinSelfTapAngle2, value);
            case 533:
                return put(rSelfTapThreshold1, value);
            case 534:
                return put(rSelfTapThreshold2, value);
            default:
                break;
            }
        return findInMonitors(id, value, selfTapKinds());
    }
    switch (id)
    {
    case 400:
        // The strategy test comes first, so a refused number never reaches put and value stays as
        // the caller left it. For example 414 gives false under the standard strategy and the
        // target torque under the others.
        return !standard && put(getRAbortAngle(), value);
    case 401:
        // The abort torque is the one low number offered under every strategy.
        return put(getRAbortTorque(), value);
    case 414:
        return !standard && put(rTargetTorque, value);
    case 417:
        return standard && put(rEndAngle, value);
    case 418:
        return !standard && put(rFadeOutAngle, value);
    case 419:
        return standard && put(rSelfTapThreshold, value);
    case 420:
        return standard && put(rStartAngle, value);
    default:
        return false;
    }
}

bool ControlSelfTap::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlSelfTap::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
