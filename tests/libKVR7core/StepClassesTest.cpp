/*
 * Builds the step classes directly and through the ProgramTestTools helpers, then checks their
 * type codes, parameter checks, copying, ownership and serialization. Small case tables or a
 * factory lambda supply the steps, and one loop or template runs the same expectations over them.
 * Two relations recur: a stop condition points back to the strategy that holds it, and a motor
 * control points to the strategy of its own step. Setters take over the raw pointers they are
 * given, so several tests prove ownership by reading one object after another has been replaced or
 * destroyed. Log text is captured with loggedBy, and checks add bits to a status the caller has
 * already set.
 */
#include "BrakeStep.h"
#include "ControlTorque.h"
#include "ExternalToolStep.h"
#include "JogStep.h"
#include "LooseningOnNOKStep.h"
#include "LooseningStep.h"
#include "MonitoringRehit.h"
#include "MonitoringTime.h"
#include "ObjectTreeRecording.h"
#include "PrevailingStep.h"
#include "ProgramTestTools.h"
#include "ResidualTorqueAngleStep.h"
#include "SelfTapStep.h"
#include "SocketReleaseStep.h"
#include "TighteningStep.h"
#include "VibrationOnNOKStep.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

using namespace programtest;

namespace
{
// Changes the accessory configuration through the pointer that the cabled tool's parameters hand
// out, so the tube nut flag is the one difference from a plain makeTool(Cabled).
ToolParameters tubeNutTool()
{
    ToolParameters t = makeTool(Cabled);
    t.getItsToolAccessoryConfiguration()->setIsToolEquippedOfATubeNut(true);
    return t;
}

} // namespace

TEST(StepClasses, TypesCodesAndConstructionFromACode)
{
    // One row per construction code. A code the step does not know falls back to a usual control
    // type: tightening 6, 7, 11 and -1 all give control type 0, and brake 0 gives 12. Control
    // types need not equal the code either: self-tap 1 gives 6 and prevailing 2 gives 11.
    struct Case
    {
        const char* name;
        // A factory rather than a finished step, so the table owns nothing and the loop takes
        // ownership of what it creates.
        std::function<SpindleAction*()> make;
        const char* className;
        // For controlType, -1 is expected both without a strategy (jog) and with a strategy that
        // has no control type yet (tightening default). For motorStepType, -1 comes from the motor
        // control itself, while -2 means that the step is not a SpindleActionWithMotorCtrl.
        int stepType, checkCode, controlType, motorStepType;
        const char* strategyClass;
    } cases[] = {
        {"tightening 0", [] { return new TighteningStep(0); }, "TighteningStep", 0, 110, 0, 0,
         "TighteningStrategy"},
        {"tightening 7", [] { return new TighteningStep(7); }, "TighteningStep", 0, 110, 0, 0,
         "TighteningStrategy"},
        {"tightening 11", [] { return new TighteningStep(11); }, "TighteningStep", 0, 110, 0, 0,
         "TighteningStrategy"},
        {"tightening -1", [] { return new TighteningStep(-1); }, "TighteningStep", 0, 110, 0, 0,
         "TighteningStrategy"},
        {"tightening default", [] { return new TighteningStep(); }, "TighteningStep", 0, 110, -1, -1,
         "TighteningStrategy"},
        {"tightening 1", [] { return new TighteningStep(1); }, "TighteningStep", 0, 110, 1, 0,
         "TighteningStrategy"},
        {"tightening 2", [] { return new TighteningStep(2); }, "TighteningStep", 0, 110, 2, 0,
         "TighteningStrategy"},
        {"tightening 3", [] { return new TighteningStep(3); }, "TighteningStep", 0, 110, 3, 0,
         "TighteningStrategy"},
        {"tightening 4", [] { return new TighteningStep(4); }, "TighteningStep", 0, 110, 4, 0,
         "TighteningStrategy"},
        {"tightening 5", [] { return new TighteningStep(5); }, "TighteningStep", 0, 110, 5, 0,
         "TighteningStrategy"},
        {"tightening 6", [] { return new TighteningStep(6); }, "TighteningStep", 0, 110, 0, 0,
         "TighteningStrategy"},
        {"tightening 9", [] { return new TighteningStep(9); }, "TighteningStep", 0, 110, 9, 0,
         "TighteningStrategy"},
        {"tightening 10", [] { return new TighteningStep(10); }, "TighteningStep", 0, 110, 10, 0,
         "TighteningStrategy"},
        {"self-tap 1", [] { return new SelfTapStep(1); }, "SelfTapStep", 1, 108, 6, 1,
         "SelfTapAdvancedStrategy"},
        {"self-tap 9", [] { return new SelfTapStep(9); }, "SelfTapStep", 1, 108, 6, 1,
         "SelfTapStandardStrategy"},
        {"self-tap default", [] { return new SelfTapStep(); }, "SelfTapStep", 1, 108, -1, -1, ""},
        {"loosening 0", [] { return new LooseningStep(0); }, "LooseningStep", 2, 106, 0, 2,
         "LooseningStrategy"},
        {"loosening 5", [] { return new LooseningStep(5); }, "LooseningStep", 2, 106, 0, 2,
         "LooseningStrategy"},
        {"loosening 1", [] { return new LooseningStep(1); }, "LooseningStep", 2, 106, 1, 2,
         "LooseningStrategy"},
        {"jog", [] { return new JogStep(); }, "JogStep", 3, 104, -1, 3, ""},
        {"prevailing default", [] { return new PrevailingStep(); }, "PrevailingStep", 4, 107, -1, -1, ""},
        {"prevailing 7", [] { return new PrevailingStep(7); }, "PrevailingStep", 4, 107, 7, 4,
         "PrevailingForwardStrategy"},
        {"prevailing 2", [] { return new PrevailingStep(2); }, "PrevailingStep", 4, 107, 11, 4,
         "PrevailingControlTorqueStrategy"},
        {"loosening on NOK", [] { return new LooseningOnNOKStep(); }, "LooseningOnNOKStep", 5, 105, -1, 5,
         ""},
        {"socket release", [] { return new SocketReleaseStep(); }, "SocketReleaseStep", 6, 109, -1, 6, ""},
        {"vibration on NOK", [] { return new VibrationOnNOKStep(); }, "VibrationOnNOKStep", 7, 111, -1, 7,
         ""},
        {"external tool 4", [] { return new ExternalToolStep(4); }, "ExternalToolStep", 8, 117, 0, -2,
         "TighteningStrategy"},
        {"external tool 2", [] { return new ExternalToolStep(2); }, "ExternalToolStep", 8, 117, 2, -2,
         "TighteningStrategy"},
        {"external tool 5", [] { return new ExternalToolStep(5); }, "ExternalToolStep", 8, 117, 5, -2,
         "TighteningStrategy"},
        {"brake 12", [] { return new BrakeStep(12); }, "BrakeStep", 9, 119, 12, 9, "BrakeStrategy"},
        {"brake 13", [] { return new BrakeStep(13); }, "BrakeStep", 9, 119, 13, 9, "BrakeStrategy"},
        {"brake 0", [] { return new BrakeStep(0); }, "BrakeStep", 9, 119, 12, 9, "BrakeStrategy"},
        {"residual 14", [] { return new ResidualTorqueAngleStep(14); }, "ResidualTorqueAngleStep", 10, 120,
         14, -2, "ResidualTorqueAngleStrategy"},
    };
    for (const Case& c : cases)
    {
        // Deletes the concrete step through its base class pointer at the end of each pass.
        std::unique_ptr<SpindleAction> step(c.make());
        EXPECT_EQ(step->getClassName(), c.className) << c.name;
        EXPECT_EQ(step->getSpindleActionType(), c.stepType) << c.name;
        EXPECT_EQ(step->getCheckCode(), c.checkCode) << c.name;
        Strategy* s = step->getStrategy();
        // A missing strategy is mapped to an empty name, so a row with "" also asserts that the
        // step has no strategy. The next expectation maps it to -1 in the same way.
        EXPECT_EQ(s ? s->getClassName() : std::string(), c.strategyClass) << c.name;
        EXPECT_EQ(s ? s->getControlType() : -1, c.controlType) << c.name;
        // Steps may lack a strategy or a stop condition. Where both exist, the back link has to
        // name this very strategy.
        if (s && s->getItsStopCondition())
        {
            EXPECT_EQ(s->getItsStopCondition()->getItsStrategy(), s) << c.name;
        }
        // The cast gives null for the external tool and residual steps, which yields the -2 of
        // their rows and keeps it distinct from a motor control that reports -1.
        auto* withMotor = dynamic_cast<SpindleActionWithMotorCtrl*>(step.get());
        EXPECT_EQ(withMotor ? withMotor->getMotorCtrl()->getTEnumSpindleAction() : -2, c.motorStepType)
            << c.name;
    }

    // The motor control holds a second pointer to the step's strategy. Both must name the same
    // object, or the motor would be driven by values that the step no longer uses.
    TighteningStep tightening(2);
    EXPECT_EQ(tightening.getItsTighteningMotorCtrl()->getItsTighteningStrategy(),
              tightening.getItsTighteningStrategy());
    // The default step does have a TighteningStrategy, as its table row shows, but its motor
    // control is not linked to it. The clone below is expected to have its motor control pointing
    // at the clone's own strategy, so copying sets the link that the default constructor leaves
    // out.
    TighteningStep plain;
    EXPECT_EQ(plain.getItsTighteningMotorCtrl()->getItsTighteningStrategy(), nullptr);
    std::unique_ptr<SpindleAction> clone(plain.clone());
    auto* cloned = static_cast<TighteningStep*>(clone.get());
    EXPECT_EQ(cloned->getItsTighteningMotorCtrl()->getItsTighteningStrategy(),
              cloned->getItsTighteningStrategy());

    // The code given to the constructor also sets the rotation direction: 1 here, against 0 for
    // the default step.
    LooseningStep loosening(1);
    EXPECT_EQ(loosening.getMotorCtrl()->getTEnumRotationDirection(), 1);
    EXPECT_DOUBLE_EQ(loosening.getRReleaseAngleAfterClutching(), 360.0);
    EXPECT_EQ(LooseningStep().getMotorCtrl()->getTEnumRotationDirection(), 0);

    BrakeStep brake(13);
    EXPECT_EQ(brake.getItsTighteningMotorCtrl()->getItsBrakeStrategy(), brake.getItsBrakeStrategy());

    // Code 0 is no residual torque angle control, so the constructor logs the substitution and
    // builds its own control instead. The second call shows that the matching code 14 stays
    // silent.
    EXPECT_NE(
        loggedBy([] { ResidualTorqueAngleStep step(0); })
            .find("|ResidualTorqueAngleStep|Try to create ResidualTorqueAngleStep with stop condition 0, "
                  "create ControlResidualTorqueAngle instead"),
        std::string::npos);
    EXPECT_EQ(loggedBy([] { ResidualTorqueAngleStep step(14); }).find("Try to create"), std::string::npos);
}

TEST(StepClasses, TighteningTargetTorqueAndChainedCheck)
{
    // Without a construction code the step still answers the query, with 0, so callers need not
    // look for a stop condition first.
    TighteningStep empty;
    EXPECT_DOUBLE_EQ(empty.getTargetTorque(), 0.0);

    TighteningStep step(0);
    // The cast is unchecked. It is valid because code 0 builds a ControlTorque; with another code
    // here the calls below would act on the wrong type.
    auto* stop = static_cast<ControlTorque*>(step.getItsTighteningStrategy()->getItsStopCondition());
    stop->setRTargetTorque(12.5);
    // The monitoring window of 10 to 30 encloses the target of 12.5.
    stop->getItsMonitoringTorque()->setRMinTorque(10);
    stop->getItsMonitoringTorque()->setRMaxTorque(30);
    EXPECT_DOUBLE_EQ(step.getTargetTorque(), 12.5);

    ToolParameters tool = makeTool(Cabled, 50);
    // Defaults are applied after the target was set and may change it. The final expectation
    // therefore compares with getTargetTorque() and not with 12.5.
    step.initDefaultValue(&tool, false);
    CycleParameterPerSpindle spindle = makeSpindle(100);
    // Stands for a result left by an earlier check. The check must add its bits to the status and
    // not overwrite it.
    int status = 0x4;
    CheckReport report;
    loggedBy([&] { step.checkAdditionalParameters(&tool, &spindle, &status, &report, false); });
    // Masked, because this check may set further bits; only the survival of 0x4 matters here.
    EXPECT_EQ(status & 0x4, 0x4);
    // The motor control is checked against the stop condition's target torque.
    EXPECT_DOUBLE_EQ(step.getItsTighteningMotorCtrl()->getRTargetTorque(), step.getTargetTorque());
}

// The refusal comes from checkAdditionalParameters, not from construction: each step is built
// normally and reports its own check code and log text once it meets the tool.
TEST(StepClasses, TubeNutToolRefusesTheJogLooseningAndBrakeSteps)
{
    struct Case
    {
        std::function<SpindleAction*()> make;
        int code;
        // Serves three times: as the class name expected in the log, as the name given to the
        // message check and as the label of a failing case.
        const char* file;
        const char* text;
    } cases[] = {
        {[] { return new LooseningStep(0); }, 106, "LooseningStep",
         "loosening step is disabled with tubenut tool !"},
        {[] { return new BrakeStep(12); }, 119, "BrakeStep", "brake step is disabled with tubenut tool !"},
        {[] { return new JogStep(); }, 104, "JogStep", "jog step is disabled with tubenut tool !"},
        {[] { return new LooseningOnNOKStep(); }, 105, "LooseningOnNOKStep",
         "loosening on NOK step is disabled with tubenut tool !"},
        {[] { return new SocketReleaseStep(); }, 109, "SocketReleaseStep",
         "Socket release step is disabled with tubenut tool !"},
    };
    // Tool and spindle are shared by all the cases, while the report and the status are new for
    // each, so messages cannot pile up from one step to the next.
    ToolParameters tubeNut = tubeNutTool();
    CycleParameterPerSpindle spindle = makeSpindle();
    for (const Case& c : cases)
    {
        std::unique_ptr<SpindleAction> step(c.make());
        CheckReport report;
        int status = 0x4;
        const std::string out =
            loggedBy([&] { step->checkAdditionalParameters(&tubeNut, &spindle, &status, &report, true); });
        // The earlier bit stays and the refusal adds its own: 0x4 | 0x2000 = 0x2004.
        EXPECT_EQ(status, 0x2004) << c.file;
        expectMessages(report, {{0x2000, c.code, -1, -1}}, step->getSpindleActionType(), c.file);
        expectCheckLog(out, c.file, "checkAdditionalParameters", c.text, c.file);
    }
}

// Calls check() itself, unlike the tests of checkAdditionalParameters, because this step overrides
// the whole check. Three paths are followed: tube nut tool, no tool, and an ordinary tool.
TEST(StepClasses, VibrationStepReplacesTheStepCheck)
{
    VibrationOnNOKStep step;
    step.setRMaximumTime(1000); // would fail the base check
    ToolParameters tubeNut = tubeNutTool();
    CycleParameterPerSpindle spindle = makeSpindle();
    CheckReport report;
    int status = 0;
    std::string out = loggedBy([&] { step.check(&tubeNut, &spindle, &status, &report, true); });
    // Exactly 0x2000: had the base check run as well, the maximum time set above would have added
    // its own error.
    EXPECT_EQ(status, 0x2000);
    expectMessages(report, {{0x2000, 111, -1, -1}}, 7, "tube nut");
    expectCheckLog(out, "VibrationOnNOKStep", "check",
                   "vibration on NOK step is disabled with tubenut tool !", "");

    // A null tool gives the same 0x2000 and code 111 as the tube nut, so only the log text tells
    // the two apart. The status starts at 0x1 and must end at 0x1 | 0x2000 = 0x2001.
    CheckReport missing;
    status = 0x1;
    out = loggedBy([&] { step.check(nullptr, &spindle, &status, &missing, false); });
    EXPECT_EQ(status, 0x2001);
    expectMessages(missing, {{0x2000, 111, -1, -1}}, 7, "no tool");
    expectCheckLog(out, "VibrationOnNOKStep", "check", "Bad tool parameter", "");

    // Otherwise the motor control alone: only the base speed check reports.
    ToolParameters cabled = makeTool(Cabled);
    // The motor control needs valid values before its check can pass, so the defaults for this
    // tool are filled in first.
    step.initDefaultValue(&cabled, false);
    CheckReport good;
    status = 0;
    loggedBy([&] { step.check(&cabled, &spindle, &status, &good, true); });
    EXPECT_EQ(status, 0);
    // A report entry does not imply an error: the speed check leaves one message with status 0 and
    // the limits 0.01 and 800, while the overall status stays 0.
    expectMessages(good, {{0, 204, 0.01, 800}}, 7, "cabled");
}

namespace
{
// Two steps hold distinct parts, each linked back to its own holder.
void expectOwnParts(const SpindleAction& a, const SpindleAction& b, const std::string& name)
{
    Strategy* sa = a.getStrategy();
    Strategy* sb = b.getStrategy();
    // Two steps without a strategy are fine, as with jog steps. If just one has a strategy, the
    // copy lost or invented a part.
    if (sa || sb)
    {
        // A failing ASSERT leaves this helper only; the calling test goes on with its next
        // statement. It also guards the dereferences below.
        ASSERT_TRUE(sa && sb) << name;
        EXPECT_NE(sa, sb) << name;
        if (sa->getItsStopCondition() || sb->getItsStopCondition())
        {
            ASSERT_TRUE(sa->getItsStopCondition() && sb->getItsStopCondition()) << name;
            EXPECT_NE(sa->getItsStopCondition(), sb->getItsStopCondition()) << name;
            // Different addresses are not enough. A copied stop condition could still point back
            // to the strategy it was copied from, which would dangle once that step is gone.
            EXPECT_EQ(sa->getItsStopCondition()->getItsStrategy(), sa) << name;
            EXPECT_EQ(sb->getItsStopCondition()->getItsStrategy(), sb) << name;
        }
    }
    auto* ja = dynamic_cast<const JogStep*>(&a);
    auto* jb = dynamic_cast<const JogStep*>(&b);
    // The rehit monitor is optional and belongs to jog steps alone, so it is not reachable through
    // the strategy and needs its own comparison.
    if (ja && jb && ja->getItsMonitoringRehit())
    {
        EXPECT_NE(ja->getItsMonitoringRehit(), jb->getItsMonitoringRehit()) << name;
    }
}

// Copy, clone, assignment over different values, self-assignment,
// equality, reset and destruction of one step class; every part owned (the
// sanitizer build finds a leak or a double free).
template <class T>
void exercise(const char* name, const std::function<T*()>& make, const std::function<void(T&)>& change)
{
    // The template argument must be written out at each call, because T cannot be deduced from a
    // lambda passed as std::function. T also needs a default constructor, a copy constructor and
    // assignment.
    ToolParameters tool = makeTool(Battery);
    std::unique_ptr<T> source(make());
    loggedBy([&] { source->initDefaultValue(&tool, false); });
    // A number other than 0, so that the reset to 0 at the end can be seen.
    source->setStepNumber(4);

    T copy(*source);
    EXPECT_TRUE(copy == *source) << name;
    expectOwnParts(copy, *source, name);
    // Goes through the virtual clone() and the base class comparison, so a class that failed to
    // override clone() would show up in the name or in the equality.
    std::unique_ptr<SpindleAction> clone(source->clone());
    EXPECT_EQ(clone->getClassName(), source->getClassName()) << name;
    EXPECT_TRUE(*clone == *source) << name;
    expectOwnParts(*clone, *source, name);

    // The change must make the two steps differ in both directions. For most classes it sits deep
    // in the strategy or motor control, so equality has to look into the owned parts and not at
    // the pointers.
    change(copy);
    EXPECT_TRUE(copy != *source) << name;
    EXPECT_TRUE(*source != copy) << name;
    // The target already owns parts with other values, so the assignment has to release or
    // overwrite them as well as copy.
    copy = *source;
    EXPECT_TRUE(copy == *source) << name;
    expectOwnParts(copy, *source, name);
    // Self-assignment through a reference. An operator that destroyed its parts before copying
    // would read destroyed objects here.
    T& alias = copy;
    copy = alias;
    EXPECT_TRUE(copy == *source) << name;

    // Written and read back by class name, stop condition included. A
    // prevailing step reads its angle window as 0 to 0, and a jog step's
    // sensor source is not written.
    T written(*source);
    // The window is set to what reading will produce, 0 to 0; otherwise the comparison below would
    // fail on the angles alone.
    if constexpr (std::is_same_v<T, PrevailingStep>)
    {
        written.getStrategy()->getItsStopCondition()->getItsMonitoringAngle()->setRMaxAngle(0);
        written.getStrategy()->getItsStopCondition()->getItsMonitoringAngle()->setRMinAngle(0);
    }
    T read;
    roundTrip(written, read);
    // Set by hand, so the comparison does not depend on the round trip carrying the step number.
    read.setStepNumber(written.getStepNumber());
    if constexpr (std::is_same_v<T, JogStep>)
        read.setESource(written.getESource());
    EXPECT_TRUE(read == written) << name;
    expectOwnParts(read, written, name);

    // Copy and clone must outlive their source. A part still shared with it would now be read
    // after its destruction.
    source.reset();
    EXPECT_TRUE(copy == *clone) << name;

    // Reset must lead back to the state of a default constructed step, including the step number
    // going from 4 to 0.
    copy.resetToDefaults();
    T fresh;
    EXPECT_TRUE(copy == fresh) << name;
    EXPECT_EQ(copy.getStepNumber(), 0) << name;
    LooseningOnNOKStep other;
    // Steps of different types never compare equal. The case where T is LooseningOnNOKStep itself
    // is left out, since both would then be of type 5.
    if (copy.getSpindleActionType() != other.getSpindleActionType())
    {
        EXPECT_FALSE(copy == other) << name;
    }
}
} // namespace

// Each call supplies a factory and one change. The change must produce a value other than the one
// left by the defaults, or the inequality check in exercise() fails.
TEST(StepClasses, CopyAssignCompareAndResetOwnTheirParts)
{
    exercise<TighteningStep>(
        "tightening", [] { return new TighteningStep(0); },
        [](TighteningStep& s) { s.getStrategy()->getItsStopCondition()->setRAbortAngle(1); });
    exercise<SelfTapStep>(
        "self-tap", [] { return new SelfTapStep(1); },
        [](SelfTapStep& s) { s.getStrategy()->getItsStopCondition()->setRAbortTorque(3); });
    exercise<LooseningStep>(
        "loosening", [] { return new LooseningStep(0); },
        [](LooseningStep& s) { s.setRReleaseAngleAfterClutching(90); });
    exercise<JogStep>(
        "jog",
        []
        {
            // The optional monitor is attached so that its copying is covered too; the step owns
            // it from then on. The source 2 is the value that exercise() carries over by hand
            // after reading.
            auto* s = new JogStep();
            s->setItsMonitoringRehit(new MonitoringRehit());
            s->setESource(2);
            return s;
        },
        [](JogStep& s) { s.getItsMonitoringRehit()->setRRehitAngle(9); });
    exercise<PrevailingStep>(
        "prevailing", [] { return new PrevailingStep(1); },
        [](PrevailingStep& s) { s.getStrategy()->getItsStopCondition()->setRAbortAngle(2); });
    exercise<LooseningOnNOKStep>(
        "loosening on NOK", [] { return new LooseningOnNOKStep(); },
        [](LooseningOnNOKStep& s) { s.getItsMotorCtrl()->setRStopTorque(1); });
    exercise<SocketReleaseStep>(
        "socket release", [] { return new SocketReleaseStep(); },
        [](SocketReleaseStep& s) { s.getItsJogMotorCtrl()->setUiRepetitions(4); });
    exercise<VibrationOnNOKStep>(
        "vibration", [] { return new VibrationOnNOKStep(); },
        [](VibrationOnNOKStep& s) { s.getItsVibrationOnNOKMotorCtrl()->setRRotationAngle(8); });
    exercise<ExternalToolStep>(
        "external tool", [] { return new ExternalToolStep(0); },
        [](ExternalToolStep& s) { s.setTTighteningOKSignalType(2); });
    exercise<BrakeStep>(
        "brake", [] { return new BrakeStep(13); },
        [](BrakeStep& s) { s.getItsTighteningMotorCtrl()->setRFinalSpeed(9); });
    exercise<ResidualTorqueAngleStep>(
        "residual", [] { return new ResidualTorqueAngleStep(14); },
        [](ResidualTorqueAngleStep& s)
        { s.getStrategy()->getItsStopCondition()->getItsMonitoringAngle()->setRMaxAngle(5); });

    // Every other stop condition a step builds from its code.
    for (int code : {1, 2, 3, 4, 5, 9, 10})
        exercise<TighteningStep>(
            "tightening", [code] { return new TighteningStep(code); },
            [](TighteningStep& s) { s.getStrategy()->getItsStopCondition()->setRAbortTorque(2); });
    exercise<LooseningStep>(
        "loosening by angle", [] { return new LooseningStep(1); },
        [](LooseningStep& s) { s.getStrategy()->getItsStopCondition()->setRAbortAngle(7); });
    // Code 4 is absent because it falls back to control type 0, which the call with code 0 above
    // already covers.
    for (int code : {1, 2, 3, 5})
        exercise<ExternalToolStep>(
            "external tool", [code] { return new ExternalToolStep(code); },
            [](ExternalToolStep& s) { s.getStrategy()->getItsStopCondition()->setResetNbPulses(false); });
    exercise<BrakeStep>(
        "brake rundown", [] { return new BrakeStep(12); },
        [](BrakeStep& s) { s.getStrategy()->getItsStopCondition()->setRAbortTorque(4); });
    // Together with code 1 above, this covers the codes 0 to 2 that select a particular prevailing
    // strategy.
    for (int code : {0, 2})
        exercise<PrevailingStep>(
            "prevailing", [code] { return new PrevailingStep(code); },
            [](PrevailingStep& s) { s.getStrategy()->getItsStopCondition()->setRAbortTorque(5); });
    exercise<SelfTapStep>(
        "self-tap standard", [] { return new SelfTapStep(0); },
        [](SelfTapStep& s) { s.getStrategy()->getItsStopCondition()->setRAbortAngle(6); });

    // The motor control of an assigned step drives the target's own strategy.
    BrakeStep brake(13), brakeCopy;
    // A plain pointer copy would leave the target's motor control tied to the strategy of the
    // source step. The test therefore compares two pointers of the target with each other.
    brakeCopy = brake;
    EXPECT_EQ(brakeCopy.getItsTighteningMotorCtrl()->getItsBrakeStrategy(), brakeCopy.getItsBrakeStrategy());
    TighteningStep tightening(0), tighteningCopy;
    tighteningCopy = tightening;
    EXPECT_EQ(tighteningCopy.getItsTighteningMotorCtrl()->getItsTighteningStrategy(),
              tighteningCopy.getItsTighteningStrategy());
}

TEST(StepClasses, OwnedPointerSettersDestroyWhatTheyReplace)
{
    // Starts without a strategy, so the first call fills an empty slot and the second replaces an
    // owned object. The expectations see only the new object; a lost first one shows up in a build
    // with leak detection.
    SelfTapStep selfTap;
    selfTap.setItsSelfTapStrategy(new SelfTapStandardStrategy());
    selfTap.setItsSelfTapStrategy(new SelfTapAdvancedStrategy());
    EXPECT_EQ(selfTap.getItsSelfTapStrategy()->getStrategyType(), 4);
    // Clearing must leave null behind, not the address of a destroyed strategy.
    selfTap.clearItsSelfTapStrategy();
    EXPECT_EQ(selfTap.getStrategy(), nullptr);

    JogStep jog;
    jog.setItsMonitoringRehit(new MonitoringRehit());
    jog.setItsMonitoringRehit(new MonitoringRehit());
    // Setting the pointer already held must not delete it first, or the step would keep a
    // destroyed monitor.
    jog.setItsMonitoringRehit(jog.getItsMonitoringRehit()); // the same object stays
    ASSERT_NE(jog.getItsMonitoringRehit(), nullptr);

    PrevailingStep prevailing;
    prevailing.setItsPrevailingStrategy(new PrevailingForwardStrategy());
    prevailing.setItsPrevailingStrategy(new PrevailingBackwardStrategy());
    EXPECT_EQ(prevailing.getItsPrevailingStrategy()->getStrategyType(), 7);
}

// Codes map to strategy types as follows: 0 gives 6, 1 gives 7, 2 gives 9, and other codes give 6
// with a new stop condition. For 0 to 2 an existing stop condition is moved over to the new
// strategy.
TEST(StepClasses, PrevailingStrategyKeepsItsStopCondition)
{
    // A step without strategy gets one with a new prevailing control.
    PrevailingStep fresh;
    EXPECT_EQ(loggedBy([&] { fresh.setPrevailStrategy(1); }), "");
    ASSERT_NE(fresh.getItsPrevailingStrategy(), nullptr);
    EXPECT_EQ(fresh.getItsPrevailingStrategy()->getStrategyType(), 7);
    ASSERT_NE(fresh.getStrategy()->getItsStopCondition(), nullptr);
    EXPECT_EQ(fresh.getStrategy()->getItsStopCondition()->getClassName(), "ControlPrevailing");
    EXPECT_EQ(fresh.getStrategy()->getItsStopCondition()->getItsStrategy(), fresh.getStrategy());

    // Here the strategy stays missing, and the check reports that in the log instead of
    // dereferencing null.
    PrevailingStep step;
    const std::string out = loggedBy(
        [&]
        {
            CheckReport report;
            int status = 0;
            ToolParameters tool = makeTool(Cabled);
            CycleParameterPerSpindle spindle = makeSpindle();
            step.checkAdditionalParameters(&tool, &spindle, &status, &report, false);
        });
    expectCheckLog(out, "PrevailingStep", "checkAdditionalParameters", "prevailingStrategy is NULL",
                   "no strategy");

    step.setItsPrevailingStrategy(new PrevailingBackwardStrategy());
    // The raw pointer is kept to recognise the object later. Ownership passes to the strategy two
    // lines below, and then from strategy to strategy with each change of code.
    TestStop* stop = new TestStop(7);
    stop->setRAbortAngle(33);
    step.getItsPrevailingStrategy()->setItsStopCondition(stop);
    step.setPrevailStrategy(2);
    EXPECT_EQ(step.getItsPrevailingStrategy()->getStrategyType(), 9);
    EXPECT_EQ(step.getItsPrevailingStrategy()->getItsStopCondition(), stop);
    // The moved stop condition must be linked to its new holder, because the backward strategy it
    // came from has been replaced.
    EXPECT_EQ(stop->getItsStrategy(), step.getItsPrevailingStrategy());
    step.setPrevailStrategy(0);
    EXPECT_EQ(step.getItsPrevailingStrategy()->getStrategyType(), 6);
    EXPECT_EQ(step.getItsPrevailingStrategy()->getItsStopCondition(), stop);

    // Any other code starts again from a forward strategy: the old one and
    // its stop condition are destroyed.
    step.setPrevailStrategy(5);
    EXPECT_EQ(step.getItsPrevailingStrategy()->getStrategyType(), 6);
    // Compares addresses only. The object behind stop must not be touched from here on.
    EXPECT_NE(step.getItsPrevailingStrategy()->getItsStopCondition(), stop);

    // A strategy without a stop condition stays as it is.
    step.setItsPrevailingStrategy(new PrevailingBackwardStrategy());
    // Code 1 asks for a backward strategy, which the step already has, so its type would prove
    // nothing. The unchanged address shows that the strategy was not rebuilt.
    Strategy* before = step.getStrategy();
    expectCheckLog(loggedBy([&] { step.setPrevailStrategy(1); }), "PrevailingStep", "setPrevailStrategy",
                   "Control Prevailing NULL !", "no stop condition");
    EXPECT_EQ(step.getStrategy(), before);
}

TEST(StepClasses, ExternalToolInputs)
{
    // Each row names a setter and its getter by member pointer. A refused value is logged and the
    // field keeps its initial value: 214 leaves the input source at 0, and signal type 3 leaves
    // -1. Accepted values such as 224 or 2 are stored without a log entry.
    struct Case
    {
        void (ExternalToolStep::*set)(const int&);
        int (ExternalToolStep::*get)() const;
        int value, stored;
        const char* log;
    } cases[] = {
        {&ExternalToolStep::setTTighteningOKInputSource, &ExternalToolStep::getTTighteningOKInputSource, 214,
         0, "|setTTighteningOKInputSource|Bad TighteningOKInputSource: 214"},
        {&ExternalToolStep::setTTighteningOKInputSource, &ExternalToolStep::getTTighteningOKInputSource, 224,
         224, ""},
        {&ExternalToolStep::setTTighteningNOKInputSource, &ExternalToolStep::getTTighteningNOKInputSource,
         225, 0, "|setTTighteningNOKInputSource|Bad TighteningNOKInputSource: 225"},
        {&ExternalToolStep::setTTighteningNOKSignalType, &ExternalToolStep::getTTighteningNOKSignalType, 3,
         -1, "|setTTighteningNOKSignalType|Bad TighteningNOKSignalType: 3"},
        {&ExternalToolStep::setTTighteningOKSignalType, &ExternalToolStep::getTTighteningOKSignalType, 0, -1,
         "|setTTighteningOKSignalType|Bad TighteningOKSignalType: 0"},
        {&ExternalToolStep::setTTighteningOKSignalType, &ExternalToolStep::getTTighteningOKSignalType, 2, 2,
         ""},
    };
    for (const Case& c : cases)
    {
        // A new step per row, so that stored really is the initial value and not the result of an
        // earlier row.
        ExternalToolStep step;
        const std::string out = loggedBy([&] { (step.*c.set)(c.value); });
        EXPECT_EQ((step.*c.get)(), c.stored) << c.value;
        // An empty text means that no complaint is expected, so the log is searched for the common
        // word "Bad " instead.
        if (*c.log)
            EXPECT_NE(out.find(c.log), std::string::npos) << out;
        else
            EXPECT_EQ(out.find("Bad "), std::string::npos) << out;
    }

    ExternalToolStep fresh;
    RecordingSerializer s;
    // Unset values are complained about but still written, so the recording holds -1 and 0
    // although the setters would refuse them.
    std::string out = loggedBy([&] { fresh.serializeAttributes(s); });
    EXPECT_EQ(s.get<std::int32_t>("tTighteningOKSignalType"), -1);
    EXPECT_EQ(s.get<std::int32_t>("tTighteningOKInputSource"), 0);
    EXPECT_NE(out.find("|serializeAttributes|Bad TighteningOKSignalType: -1"), std::string::npos);
    EXPECT_NE(out.find("|serializeAttributes|Bad TighteningOKInputSource: 0"), std::string::npos);
    EXPECT_EQ(s.indexOf("tTighteningOKInputSource"), 100);
    EXPECT_EQ(s.indexOf("tTighteningNOKSignalType"), 103);

    // Null is accepted for the tool here. The defaults are valid for all four fields, so the
    // second pass over the same step logs no complaint.
    fresh.initDefaultValue(nullptr, true);
    RecordingSerializer defaults;
    out = loggedBy([&] { fresh.serializeAttributes(defaults); });
    EXPECT_EQ(out.find("Bad "), std::string::npos);
    // Starts from 0 and -1, so the values 215, 1, 216 and 1 can only come from the recording.
    ExternalToolStep back;
    back.unserializeAttributes(defaults);
    EXPECT_EQ(back.getTTighteningOKInputSource(), 215);
    EXPECT_EQ(back.getTTighteningOKSignalType(), 1);
    EXPECT_EQ(back.getTTighteningNOKInputSource(), 216);
    EXPECT_EQ(back.getTTighteningNOKSignalType(), 1);
}

TEST(StepClasses, JogTypeDefaultsAndMonitorCopy)
{
    SocketReleaseStep release;
    JogStep jog;
    // Both steps get the same call and differ only in type, yet the default rotation angle is 5
    // for the socket release and 30 for the jog.
    release.initDefaultValue(nullptr, true);
    jog.initDefaultValue(nullptr, true);
    EXPECT_DOUBLE_EQ(release.getItsJogMotorCtrl()->getRRotationAngle(), 5.0);
    EXPECT_DOUBLE_EQ(jog.getItsJogMotorCtrl()->getRRotationAngle(), 30.0);
    EXPECT_EQ(release.getMotorCtrl()->getTEnumSpindleAction(), 6);

    MonitoringRehit* rehit = new MonitoringRehit();
    rehit->setRRehitAngle(7);
    jog.setItsMonitoringRehit(rehit);
    // The copy is made before the original loses its monitor. Setting null destroys the original's
    // monitor, so reading 7 afterwards proves that the copy has its own.
    JogStep* copy = new JogStep(jog);
    jog.setItsMonitoringRehit(nullptr);
    ASSERT_NE(copy->getItsMonitoringRehit(), nullptr);
    EXPECT_DOUBLE_EQ(copy->getItsMonitoringRehit()->getRRehitAngle(), 7);
    // A step with a monitor and one without differ, so the comparison has to cope with null on one
    // side.
    EXPECT_FALSE(*copy == jog);
    delete copy;

    JogStep other;
    other.setESource(2);
    EXPECT_FALSE(other == JogStep());
}

TEST(StepClasses, ResidualStepLogsANullMonitor)
{
    ResidualTorqueAngleStep step(14);
    // A null condition is logged and dropped, so the count stays 0 and no null entry reaches the
    // list.
    expectCheckLog(loggedBy([&] { step.addItsAdditionalMonitoringCondition(nullptr); }),
                   "ResidualTorqueAngleStep", "addItsAdditionalMonitoringCondition",
                   "try to add MonitoringCondition NULL pointer", "null");
    EXPECT_EQ(step.getStrategy()->getItsStopCondition()->getNbAdditionalMonitoringCondition(), 0);
    // The step passes the condition on to the stop condition of its strategy, which is why the
    // count is read there. It goes from 0 to 1.
    step.addItsAdditionalMonitoringCondition(new MonitoringTime());
    EXPECT_EQ(step.getStrategy()->getItsStopCondition()->getNbAdditionalMonitoringCondition(), 1);
}
