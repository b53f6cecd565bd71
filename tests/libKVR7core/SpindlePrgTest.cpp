/*
 * Checks a spindle program, an ordered list of steps that the program owns once it has accepted
 * them. The number of steps is bounded by the registered controller characteristics, or by 15 when
 * there are none, and adding, checking and converting each apply a bound. The tests go on to the
 * steps the program adds by itself, queries on the list, comparison, copying and reading back, and
 * end with a full check of a program for two kinds of tool. SpindlePrgForBT is covered for its own
 * fields.
 */
#include "BrakeStep.h"
#include "ControlTorque.h"
#include "ControllerCharacteristics.h"
#include "ExternalToolStep.h"
#include "JogStep.h"
#include "LooseningOnNOKStep.h"
#include "LooseningStep.h"
#include "MonitoringRehit.h"
#include "MonitoringTime.h"
#include "ObjectTreeRecording.h"
#include "PrevailingStep.h"
#include "ProgramTestTools.h"
#include "QuenvardParameters.h"
#include "ResidualTorqueAngleStep.h"
#include "SelfTapStep.h"
#include "SocketRelaxationParameters.h"
#include "SocketReleaseStep.h"
#include "SpindlePrgForBT.h"
#include "TighteningStep.h"
#include "VibrationOnNOKStep.h"

#include <gtest/gtest.h>

#include <functional>

using namespace programtest;

namespace
{
// An accepted step belongs to the program, so nothing is deleted here. The helper returns void
// because ASSERT_TRUE needs that; a failure leaves this function and not the calling test.
void fill(SpindlePrg& prg, int count)
{
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(prg.addItsSpindleAction(new JogStep()));
}

// The controller characteristics of a controller that allows this many steps.
struct Controller
{
    explicit Controller(int nbMaxStep)
    {
        characteristics.getMergedCharacteristics()->setUiNbMaxStep(nbMaxStep);
    }
    // While this object lives, it is what IControllerCharacteristics::GetInstance() answers, so
    // its scope decides which bound a program sees. Tests without a Controller run with the bound
    // of 15.
    ControllerCharacteristics characteristics;
};
} // namespace

TEST(SpindlePrg, StepCapWithoutControllerCharacteristics)
{
    SpindlePrg prg;
    // No Controller exists in this test, so the bound falls back to 15 and the missing service is
    // logged.
    std::string out = loggedBy([&] { EXPECT_EQ(prg.getNbMaxStep(), 15u); });
    EXPECT_NE(out.find("SpindlePrg|L"), std::string::npos);
    EXPECT_NE(
        out.find("|getNbMaxStep|IControllerCharacteristics::GetInstance() is NULL ! --> set NbMaxStep as "
                 "15(NB_EXTREME_MAX_STEP_WITHOUT_ZUNO_3)"),
        std::string::npos);
    loggedBy([&] { fill(prg, 15); });
    // A local object may be passed here because the program is full: a refused step stays with the
    // caller. An accepted one would be deleted by the program.
    JogStep refused;
    out = loggedBy([&] { EXPECT_FALSE(prg.addItsSpindleAction(&refused)); });
    EXPECT_NE(out.find("|addItsSpindleAction|unable to add SpindleAction, max step number reached = 15"),
              std::string::npos);
    EXPECT_EQ(prg.getNbStep(), 15u);
    out = loggedBy([&] { EXPECT_FALSE(prg.addItsSpindleAction(nullptr)); });
    EXPECT_NE(out.find("|addItsSpindleAction|SpindleAction to add  is NULL"), std::string::npos);

    // The automatic steps refused by a full program are destroyed and reported.
    SocketRelaxationParameters relaxation;
    relaxation.setBSocketRelaxationEnabled(true);
    const int direction = 1;
    loggedBy(
        [&]
        {
            EXPECT_FALSE(prg.addVibrationOnNOKStep());
            EXPECT_FALSE(prg.addSocketReleaseStep(&relaxation, &direction, nullptr));
        });
    // The flag is set although both automatic steps were refused, so it does not prove that such a
    // step is in the list.
    EXPECT_TRUE(prg.getBIsSpindleInvolved());
    EXPECT_EQ(prg.getNbStep(), 15u);
}

TEST(SpindlePrg, ConvertKeepsTheFixedBoundWhereTheCheckTakesTheControllers)
{
    ToolParameters tool = makeTool(Battery);
    CycleParameterPerSpindle spindle = makeSpindle();
    SpindlePrg empty;
    std::string out;
    // The three findings are gathered and not cut short at the first: 0x2000 for the tool, 0x20
    // for the spindle parameters and 0x40 for the empty list make 0x2060.
    out = loggedBy([&] { EXPECT_EQ(empty.convert(nullptr, nullptr, nullptr, nullptr), 0x2060); });
    EXPECT_NE(out.find("|convert| Bad tool parameter"), std::string::npos);
    EXPECT_NE(out.find("|convert| Bad cycle per spindle parameter"), std::string::npos);
    EXPECT_NE(out.find("|convert| No action found"), std::string::npos);
    CheckReport report;
    // With tool and spindle given, 0x40 is left alone. It comes back as a flag without an entry in
    // the report, so a caller must look at the result and not just count messages.
    loggedBy([&] { EXPECT_EQ(empty.check(&tool, &spindle, &report, true), 0x40); });
    EXPECT_EQ(report.getMsgCount(), 0);

    {
        // A controller whose maximum is unset bounds the program as none
        // does, but a registered service is no missing one.
        Controller unset(-1);
        SpindlePrg bounded;
        EXPECT_EQ(IControllerCharacteristics::GetInstance()->getUiNbMaxStep(), 15u);
        EXPECT_EQ(loggedBy([&] { EXPECT_EQ(bounded.getNbMaxStep(), 15u); }), "");
    }
    Controller controller(20);
    EXPECT_EQ(IControllerCharacteristics::GetInstance()->getUiNbMaxStep(), 20u);
    SpindlePrg prg;
    fill(prg, 16);
    // The steps get their defaults from the tool, so the number of steps is the one thing left to
    // find fault with.
    for (SpindleAction* step : prg.getItsSpindleAction())
        step->initDefaultValue(&tool, false);
    // 16 steps: within the controller's 20, beyond the fixed 15 that a conversion keeps.
    out = loggedBy([&] { EXPECT_EQ(prg.convert(&tool, &spindle, nullptr, nullptr), 0x80); });
    EXPECT_NE(out.find("|convert| Step Number: 16 >= Max Number : 20"), std::string::npos) << out;
    CheckReport checked;
    EXPECT_EQ(prg.check(&tool, &spindle, &checked, false), 0);
    // Fifteen steps sit exactly on the fixed bound of the conversion and are still converted.
    SpindlePrg fifteen;
    fill(fifteen, 15);
    for (SpindleAction* step : fifteen.getItsSpindleAction())
        step->initDefaultValue(&tool, false);
    EXPECT_EQ(fifteen.convert(&tool, &spindle, nullptr, nullptr), 0);

    Controller second(20); // a second registration does not replace the first
    // The bound is read at the time of the call. Lowering it to 10 in the first controller at once
    // makes the existing 16 steps too many for check, although they were added under a bound of
    // 20.
    controller.characteristics.getMergedCharacteristics()->setUiNbMaxStep(10);
    out = loggedBy([&] { EXPECT_EQ(prg.convert(&tool, &spindle, nullptr, nullptr), 0x80); });
    EXPECT_NE(out.find("|convert| Step Number: 16 >= Max Number : 10"), std::string::npos);
    out = loggedBy([&] { EXPECT_EQ(prg.check(&tool, &spindle, &checked, false), 0x80); });
    EXPECT_NE(out.find("|check| Step Number:16 > Max Number : 10"), std::string::npos);
}

TEST(SpindlePrg, CheckAddsTheFindingsOfTheSpindlesParameters)
{
    ToolParameters tool = makeTool(Battery);
    CycleParameterPerSpindle spindle = makeSpindle();
    SpindlePrg prg;
    fill(prg, 2);
    for (SpindleAction* step : prg.getItsSpindleAction())
        step->initDefaultValue(&tool, false);
    // A run without findings first, so the 0x20 further down can come from nothing but the two
    // switches.
    CheckReport clean;
    loggedBy([&] { EXPECT_EQ(prg.check(&tool, &spindle, &clean, false), 0); });

    // Rehit and cross-thread prevention exclude each other: the bundle's bit and message.
    spindle.getItsRehitMonitoringParameters()->setBRehitEnabled(true);
    spindle.getItsCrossThreadPreventionParameters()->setBCrossThreadPreventionEnabled(true);
    CheckReport report;
    loggedBy([&] { EXPECT_EQ(prg.check(&tool, &spindle, &report, false), 0x20); });
    const std::vector<const CheckMsg*> found = messages(report);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->getParameter(), 10900);
}

TEST(SpindlePrg, AutomaticStepsAndQuenvardTime)
{
    SpindlePrg prg;
    SocketRelaxationParameters relaxation;
    const int direction = 1;
    // With relaxation switched off the call adds nothing and leaves the flag of the spindle's
    // involvement unset.
    EXPECT_FALSE(prg.addSocketReleaseStep(&relaxation, &direction, nullptr));
    EXPECT_FALSE(prg.getBIsSpindleInvolved());

    relaxation.setBSocketRelaxationEnabled(true);
    // Each setting has a different value, so a mix-up on the way into the release step's motor
    // control would show below. The timeout of 7 becomes the maximum time of the step.
    relaxation.setRReleaseAngle(12);
    relaxation.setRTorqueLimit(3);
    relaxation.setRSpeed(40);
    relaxation.setRAccelerationTime(0.3);
    relaxation.setRReleaseThreshold(0.5);
    relaxation.setRReleaseTimeout(7);
    ToolParameters winch = makeTool(Cabled);
    winch.getItsToolCharacteristics()->setIsToolKVR2WithWinch(true);
    prg.addItsSpindleAction(new TighteningStep(0));
    EXPECT_TRUE(prg.addSocketReleaseStep(&relaxation, &direction, &winch));
    EXPECT_TRUE(prg.getBIsSpindleInvolved());
    ASSERT_EQ(prg.getNbStep(), 2u);
    auto* release = dynamic_cast<SocketReleaseStep*>(prg.getItsSpindleAction()[1]);
    ASSERT_NE(release, nullptr);
    EXPECT_DOUBLE_EQ(release->getRMaximumTime(), 7);
    const JogMotorCtrl* m = release->getItsJogMotorCtrl();
    EXPECT_DOUBLE_EQ(m->getRRotationAngle(), 12);
    EXPECT_DOUBLE_EQ(m->getRStopTorque(), 3);
    EXPECT_DOUBLE_EQ(m->getRSpeed(), 40);
    EXPECT_DOUBLE_EQ(m->getRTransitionTime(), 0.3);
    EXPECT_DOUBLE_EQ(m->getRReleaseThreshold(), 0.5);
    EXPECT_EQ(m->getTEnumRotationDirection(), 1);
    // The release step is now the last in the list, but the tightening step before it, which has
    // no number yet, is still what counts as the last step.
    EXPECT_EQ(prg.getLastStepNumber(), 0);
    // This puts a third step at the end, so the tightening step is no longer last and the next
    // call finds no step to apply its time to.
    EXPECT_TRUE(prg.addVibrationOnNOKStep());

    // The last step is not a tightening step: nothing changes.
    QuenvardParameters quenvard;
    quenvard.setBQuenvardEnabled(true);
    quenvard.setRQuenvardTime(0.8);
    prg.applyQuenvardParameters(&quenvard);
    EXPECT_DOUBLE_EQ(prg.getItsSpindleAction()[0]->getRQuenvardTime(), 0.0);
    SpindlePrg tightening;
    tightening.addItsSpindleAction(new TighteningStep(0));
    // Switched off, the time of 0.8 is not applied even though the step is of the right kind. Both
    // conditions are needed: the switch, and a tightening step at the end.
    quenvard.setBQuenvardEnabled(false);
    tightening.applyQuenvardParameters(&quenvard);
    EXPECT_DOUBLE_EQ(tightening.getItsSpindleAction()[0]->getRQuenvardTime(), 0.0);
    quenvard.setBQuenvardEnabled(true);
    tightening.applyQuenvardParameters(&quenvard);
    EXPECT_DOUBLE_EQ(tightening.getItsSpindleAction()[0]->getRQuenvardTime(), 0.8);
    // The time goes into the step; the program's field of the same name keeps its initial -1.
    EXPECT_DOUBLE_EQ(tightening.getRQuenvardTime(), -1.0);
}

TEST(SpindlePrg, StepListQueries)
{
    SpindlePrg prg;
    EXPECT_DOUBLE_EQ(prg.getTotalMaximumTime(), 0.0);
    SocketReleaseStep* release = new SocketReleaseStep();
    // A number above the others, which shows that a release step is passed over when the last step
    // number is looked up: the answer stays 0, and becomes 3 with the loosening step.
    release->setStepNumber(9);
    prg.addItsSpindleAction(release);
    EXPECT_EQ(prg.getLastStepNumber(), 0);
    LooseningStep* loosening = new LooseningStep(0);
    loosening->setStepNumber(3);
    loosening->setRPostStepDelay(0.5);
    prg.addItsSpindleAction(loosening);
    prg.addItsSpindleAction(new JogStep());
    EXPECT_EQ(prg.getLastStepNumber(), 3);
    // The delay after a step counts on top of the maximum times: these make up 30 for the three
    // steps, and the loosening step adds its 0.5.
    EXPECT_DOUBLE_EQ(prg.getTotalMaximumTime(), 30.5);
    EXPECT_EQ(prg.getSpindleActionByStepNumber(3), loosening);
    EXPECT_EQ(prg.getSpindleActionByStepNumber(4), nullptr);
    // Removal takes the step out of the list without destroying it, so it belongs to the caller
    // again and is deleted below. The second removal finds no such address in the list and leaves
    // the list alone.
    prg.removeItsSpindleAction(loosening);
    EXPECT_EQ(prg.getNbStep(), 2u);
    delete loosening;
    prg.removeItsSpindleAction(loosening); // not in the list: nothing
    prg.reset();
    EXPECT_EQ(prg.getNbStep(), 0u);
    EXPECT_EQ(prg.getICurveStartStep(), -1);
}

TEST(SpindlePrg, EqualityComparesTheStepsInOrder)
{
    // Builds a program whose steps differ just in their maximum time, so a comparison turns on
    // that value, its position and the number of steps.
    auto program = [](std::vector<double> times)
    {
        SpindlePrg prg;
        for (double t : times)
        {
            TighteningStep* step = new TighteningStep(0);
            step->setRMaximumTime(t);
            prg.addItsSpindleAction(step);
        }
        return prg;
    };
    EXPECT_TRUE(program({1, 1, 2}) == program({1, 1, 2}));
    // Both lists have three steps and hold the same times, 1 and 2, but differ at the second
    // position. A comparison that merely looked for each step somewhere in the other list would
    // call them equal.
    EXPECT_FALSE(program({1, 1, 2}) == program({1, 2, 2}));
    EXPECT_FALSE(program({1, 2}) == program({2, 1}));
    EXPECT_FALSE(program({1, 2}) == program({1, 2, 2}));
    SpindlePrg a = program({1});
    SpindlePrg b = program({1});
    // NaN is not equal to itself, so two programs that agree in everything else now differ. A
    // program with such a time is therefore not even equal to its own copy.
    b.setRQuenvardTime(std::nan(""));
    a.setRQuenvardTime(std::nan(""));
    EXPECT_FALSE(a == b);
}

TEST(SpindlePrg, BattteryToolProgramIdentity)
{
    SpindlePrgForBT prg;
    // This class answers 0 without looking at its arguments, where SpindlePrg reports 0x2060 for
    // the same call.
    EXPECT_EQ(prg.convert(nullptr, nullptr, nullptr, nullptr), 0);
    prg.setTLastChangeDate(TimeValue(1000));
    // The setter is given the object's own stored date, so it must not release or clear the old
    // value before it has read the new one.
    prg.setTLastChangeDate(*prg.getTLastChangeDate());
    EXPECT_EQ(prg.getTLastChangeDate()->getSeconds(), 1000);
    prg.setIPsetId(4);
    prg.setSAccessoryGUID("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
    prg.setUiAccessoryID(-1);
    prg.setTRunReverseDirection(0);
    prg.addItsSpindleAction(new TighteningStep(0));

    SpindlePrgForBT copy(prg);
    EXPECT_TRUE(copy == prg);
    copy.setSAccessoryGUID("");
    EXPECT_TRUE(copy != prg);
    SpindlePrg plain;
    plain.addItsSpindleAction(new TighteningStep(0));
    SpindlePrgForBT bare;
    bare.addItsSpindleAction(new TighteningStep(0));
    // The steps are the same, yet the kinds of program differ. Both directions are compared, since
    // an override on one side alone could give two different answers.
    EXPECT_FALSE(bare == plain);
    EXPECT_FALSE(plain == bare);

    prg.reset();
    // reset clears the steps and the identity but leaves the date of the last change.
    // resetToDefaults, called on the copy below, takes the date back to 0 as well.
    EXPECT_EQ(prg.getTLastChangeDate()->getSeconds(), 1000);
    EXPECT_EQ(prg.getIPsetId(), 0);
    EXPECT_EQ(prg.getUiAccessoryID(), 0);
    EXPECT_EQ(prg.getTRunReverseDirection(), 1);
    EXPECT_EQ(prg.getSAccessoryGUID(), "");
    EXPECT_EQ(prg.getNbStep(), 0u);
    copy.resetToDefaults();
    EXPECT_EQ(copy.getTLastChangeDate()->getSeconds(), 0);
    EXPECT_EQ(copy.getNbStep(), 0u);
    EXPECT_EQ(copy.getClassName(), "SpindlePrgForBT");
}

namespace
{
// One step of every class, with values away from their defaults.
void fillEveryKind(SpindlePrg& prg, const ToolParameters& tool)
{
    TighteningStep* tightening = new TighteningStep(0);
    // Optional parts are attached to some steps, so copying and reading also have to follow
    // objects nested inside a step.
    tightening->addItsAdditionalMonitoringCondition(new MonitoringTime());
    SelfTapStep* selfTap = new SelfTapStep(1);
    LooseningStep* loosening = new LooseningStep(0);
    JogStep* jog = new JogStep();
    jog->setItsMonitoringRehit(new MonitoringRehit());
    PrevailingStep* prevailing = new PrevailingStep(7);
    prevailing->setItsPrevailingStrategy(new PrevailingControlTorqueStrategy());
    // The order matters to the test that uses this list: it expects the classes to be written in
    // this sequence and finds the tightening step at 0 and the brake step at 7.
    std::vector<SpindleAction*> steps = {tightening,
                                         selfTap,
                                         loosening,
                                         jog,
                                         prevailing,
                                         new LooseningOnNOKStep(),
                                         new ExternalToolStep(0),
                                         new BrakeStep(13),
                                         new ResidualTorqueAngleStep(14),
                                         new SocketReleaseStep(),
                                         new VibrationOnNOKStep()};
    int number = 1;
    for (SpindleAction* step : steps)
    {
        // The defaults come first; done later, they could replace the values set in the next
        // lines.
        loggedBy([&] { step->initDefaultValue(&tool, false); });
        // The number is raised one line further down, so the first step gets a time of 11 and the
        // number 1, and the eleventh gets 21 and 11. Different times make swapped steps show up.
        step->setRMaximumTime(10 + number);
        step->setStepNumber(number++);
        ASSERT_TRUE(prg.addItsSpindleAction(step));
    }
    // Values for the program itself, so its own fields are compared as well as its steps.
    prg.setICurveStartStep(2);
    prg.setBLastSpindlePrg(true);
    prg.setUiToolId(7);
    prg.setRQuenvardTime(0.25);
}
} // namespace

TEST(SpindlePrg, EveryStepKindSurvivesCopyAndReading)
{
    ToolParameters tool = makeTool(Battery);
    SpindlePrg prg;
    fillEveryKind(prg, tool);

    SpindlePrg copy(prg);
    EXPECT_TRUE(copy == prg);
    SpindlePrg target;
    // Filled beforehand with defaults of another tool, so the assignment meets steps it has to
    // replace and not an empty list.
    fillEveryKind(target, makeTool(Cabled));
    target = prg; // the target's steps are destroyed, clones take their place
    EXPECT_TRUE(target == prg);
    // Equal content at different addresses: each program deletes its own steps, and a shared one
    // would be deleted twice.
    for (size_t i = 0; i < prg.getNbStep(); ++i)
        EXPECT_NE(target.getItsSpindleAction()[i], prg.getItsSpindleAction()[i]);

    SpindlePrg read;
    const std::vector<std::string> written = roundTrip(prg, read);
    const std::vector<std::string> steps = {
        "itsSpindleAction/TighteningStep",          "itsSpindleAction/SelfTapStep",
        "itsSpindleAction/LooseningStep",           "itsSpindleAction/JogStep",
        "itsSpindleAction/PrevailingStep",          "itsSpindleAction/LooseningOnNOKStep",
        "itsSpindleAction/ExternalToolStep",        "itsSpindleAction/BrakeStep",
        "itsSpindleAction/ResidualTorqueAngleStep", "itsSpindleAction/SocketReleaseStep",
        "itsSpindleAction/VibrationOnNOKStep"};
    // The class name is written beside the role, because the reader has one role for all steps and
    // needs the name to create the right kind.
    EXPECT_EQ(written, steps);
    ASSERT_EQ(read.getNbStep(), prg.getNbStep());
    for (size_t i = 0; i < prg.getNbStep(); ++i)
    {
        // The step numbers belong to the macro step, not to the document.
        read.getItsSpindleAction()[i]->setStepNumber(prg.getItsSpindleAction()[i]->getStepNumber());
        // The steps are compared one by one here, so a failure names the class that did not
        // survive.
        EXPECT_TRUE(*read.getItsSpindleAction()[i] == *prg.getItsSpindleAction()[i])
            << prg.getItsSpindleAction()[i]->getClassName();
    }
    EXPECT_EQ(read.getICurveStartStep(), 2);
    EXPECT_DOUBLE_EQ(read.getRQuenvardTime(), 0.25);
    EXPECT_EQ(read.getUiToolId(), 7u);
    auto* tightening = static_cast<TighteningStep*>(read.getItsSpindleAction()[0]);
    // The motor control must point to the very strategy the step holds. A second object with the
    // same values would drift apart from it at the next change.
    EXPECT_EQ(tightening->getItsTighteningMotorCtrl()->getItsTighteningStrategy(),
              tightening->getItsTighteningStrategy());
    auto* brake = static_cast<BrakeStep*>(read.getItsSpindleAction()[7]);
    EXPECT_EQ(brake->getItsTighteningMotorCtrl()->getItsBrakeStrategy(), brake->getItsBrakeStrategy());

    RecordingSerializer keys;
    prg.serializeAttributes(keys);
    // Each key goes with its position from 0 to 5, and the names are in alphabetical order. A new
    // attribute in between shifts the numbers after it.
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "bIsSpindleInvolved"}, {1, "bLastSpindlePrg"}, {2, "bPsetStart"},
        {3, "iCurveStartStep"},    {4, "rQuenvardTime"},   {5, "uiToolId"}};
    EXPECT_EQ(keys.written, expected);

    // An unknown class or role creates nothing; a full program refuses more.
    bool created = true;
    EXPECT_EQ(read.unserializeGetCompositionPointer("itsSpindleAction", "Unknown", 0, created), nullptr);
    EXPECT_FALSE(created);
    EXPECT_EQ(read.unserializeGetCompositionPointer("itsOther", "JogStep", 0, created), nullptr);
    // The eleven steps read so far and these four make 15, the bound without a controller, so the
    // next step asked for has to be refused.
    fill(read, 4);
    loggedBy(
        [&] {
            EXPECT_EQ(read.unserializeGetCompositionPointer("itsSpindleAction", "JogStep", 0, created),
                      nullptr);
        });
    EXPECT_EQ(read.getNbStep(), 15u);
}

// A program defaulted from a battery and from a cabled tool, checked, copied
// and read back. The tightening step's maximum time of 120 s is above the
// 99 s of a battery tool only; a jog of 11 repetitions is above the
// recommended 10 on both. The torque stop conditions' own messages (their
// defaults against a tool of 50 Nm) are the same on both tools.
TEST(SpindlePrg, FullProgramForABatteryAndACabledTool)
{
    // Each entry is a flag, a parameter number and the two limits. A limit pair may be reversed,
    // as in 25 to 0, and is compared just as it is reported.
    const std::vector<Msg> conditions = {{0x1, 512, 7.5, 15}, {0x1, 542, 25, 28.75}, {0x1, 543, 21.25, 25}};
    const std::vector<Msg> looseningConditions = {{0x1, 414, 0, 0}, {0x1, 423, 50, 50}, {0x1, 542, 25, 0}};
    struct Case
    {
        const char* name;
        Kind kind;
        // The battery result 0x109 is 0x100 for the maximum time, 0x8 for the repetitions and 0x1
        // for the torque conditions. The cabled tool lacks the 0x100, which leaves 0x9.
        int flags;
        std::vector<Msg> tighteningBase;
    } cases[] = {
        {"battery", Battery, 0x109, {{0x100, 100, 0, 99}}},
        {"cabled", Cabled, 0x9, {}},
    };
    for (const Case& c : cases)
    {
        ToolParameters tool = makeTool(c.kind);
        CycleParameterPerSpindle spindle = makeSpindle();
        SpindlePrg prg;
        prg.addItsSpindleAction(new TighteningStep(0));
        prg.addItsSpindleAction(new LooseningStep(0));
        prg.addItsSpindleAction(new JogStep());
        prg.addItsSpindleAction(new SocketReleaseStep());
        loggedBy(
            [&]
            {
                for (SpindleAction* step : prg.getItsSpindleAction())
                    step->initDefaultValue(&tool, false);
            });
        // Changed after the defaults have been set, which would otherwise replace the two values
        // under test.
        prg.getItsSpindleAction()[0]->setRMaximumTime(120);
        static_cast<JogStep*>(prg.getItsSpindleAction()[2])->getItsJogMotorCtrl()->setUiRepetitions(11);

        CheckReport report;
        const std::string out =
            loggedBy([&] { EXPECT_EQ(prg.check(&tool, &spindle, &report, false), c.flags) << c.name; });
        std::vector<const CheckMsg*> got = messages(report);
        // The number in front is the step type the message must carry: 0 for the tightening step,
        // 2 for the loosening step and 3 for the jog step. The release step adds no message, so a
        // battery tool gives 1 + 3 + 3 + 1 = 8 and a cabled one 7.
        std::vector<std::pair<int, Msg>> expected;
        for (const Msg& m : c.tighteningBase)
            expected.push_back({0, m});
        for (const Msg& m : conditions)
            expected.push_back({0, m});
        for (const Msg& m : looseningConditions)
            expected.push_back({2, m});
        expected.push_back({3, {0x8, 203, 1, 10}});
        // An assertion and not an expectation, because the loop below reads both lists by the same
        // index.
        ASSERT_EQ(got.size(), expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i)
        {
            EXPECT_EQ(got[i]->getStepType(), expected[i].first) << c.name << " #" << i;
            EXPECT_EQ(got[i]->getStatus(), expected[i].second.flags) << c.name << " #" << i;
            EXPECT_EQ(got[i]->getParameter(), expected[i].second.parameter) << c.name << " #" << i;
            EXPECT_DOUBLE_EQ(got[i]->getMin(), expected[i].second.min) << c.name << " #" << i;
            EXPECT_DOUBLE_EQ(got[i]->getMax(), expected[i].second.max) << c.name << " #" << i;
        }
        if (c.kind == Battery)
        {
            EXPECT_NE(out.find("|check|MaximumTime: 120 should be <= 99"), std::string::npos);
        }
        EXPECT_NE(out.find("|check|Repetitions: 11 should be <= 10"), std::string::npos) << c.name;

        // A checked program equals its copy and its reading.
        SpindlePrg copy(prg);
        EXPECT_TRUE(copy == prg) << c.name;
        SpindlePrg read;
        roundTrip(prg, read);
        // No step numbers were assigned in this test, so the program read back is equal as a
        // whole, without the numbers being restored first.
        EXPECT_TRUE(read == prg) << c.name;
        CheckReport again;
        // Checking the program read back must give the same flags and the same number of messages,
        // which shows that the values at fault came through the writing as well.
        EXPECT_EQ(read.check(&tool, &spindle, &again, false), c.flags) << c.name;
        EXPECT_EQ(again.getMsgCount(), report.getMsgCount()) << c.name;
    }
}
