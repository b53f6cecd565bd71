/*
 * Exercises a Cycle of tightening steps: how it keeps its per-spindle bundles and its steps, how
 * it checks itself against a tool, and how it compares itself with another cycle. Helper functions
 * build small cycles by handing over bundles and steps made with new, and catch the log or the
 * standard output as text. A check gives its result twice, as bits in a status and as entries in a
 * CheckReport, and the tests look at both. The comparison gives just true or false, so there the
 * log tells which difference was met. One more case covers the criteria by which an action-on-NOK
 * parameter set judges a result.
 */
#include "ActOnNOKParametersPerSpin.h"
#include "ActionOnNOKMacStep.h"
#include "CheckMsg.h"
#include "CheckReport.h"
#include "ControlAngle.h"
#include "ControlTorque.h"
#include "Cycle.h"
#include "EndMacStep.h"
#include "LogThresholdScope.h"
#include "ObjectTreeRecording.h"
#include "ProgramTestTools.h"
#include "RotationMacStep.h"
#include "SpindleAction.h"
#include "SpindleActionResult.h"
#include "Strategy.h"
#include "SynchroMacStep.h"
#include "TighteningStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using programtest::BatteryPulse;
using programtest::Cabled;
using programtest::makeTool;

namespace
{
// The bundle comes back as a raw pointer and belongs to the caller until it is added to a cycle,
// which then owns it.
CycleParameterPerSpindle* bundleOf(std::uint32_t spindle, bool endFitting = false)
{
    auto* bundle = new CycleParameterPerSpindle();
    bundle->setUiSpindleNumber(spindle);
    bundle->setBEnableEndFitting(endFitting);
    return bundle;
}

// A rotation step whose one action of that type runs on the spindle, with
// the functional defaults of the tool.
RotationMacStep* rotationOf(int spindle, int actionType, const ToolParameters& tool, double amplitude = 100.0,
                            int controlCode = Enum_CONTROL_TORQUE)
{
    auto* step = new RotationMacStep(actionType, controlCode);
    // The spindle is entered twice, as a number in the step's spindle list and as text in its
    // enabled spindles; for spindle 5 that is 5 and "5".
    step->getItsIdBroche()[0]->setISpindleNb(spindle);
    step->setSEnabledSpindle(std::to_string(spindle));
    SpindleAction* action = step->getItsSpindleAction()[0].get();
    // The defaults come first, since they could otherwise overwrite the amplitude that the test
    // asks for.
    action->initDefaultValue(&tool, false);
    action->setRPulseAmplitude(amplitude);
    return step;
}

StopCondition* conditionOf(Cycle& cycle, std::uint32_t step, int spindle)
{
    return cycle.getStopCondition(step, spindle);
}
} // namespace

TEST(CycleBundles, ListLookupRemovalAndEndFitting)
{
    Cycle cycle;
    // Holds a value beforehand to show that the list is cleared and not appended to.
    std::vector<int> spindles{9};
    cycle.getListOfSpindles(spindles);
    EXPECT_TRUE(spindles.empty());
    EXPECT_FALSE(cycle.isEndFittingEnabled());

    CycleParameterPerSpindle* first = bundleOf(3);
    cycle.addItsCycleParameterPerSpindle(first);
    // Spindle 3 is given two bundles and a null pointer is offered as well. Duplicates are kept in
    // the order of adding, a lookup by number finds the first, and the null is ignored. One bundle
    // with end fitting is enough for the whole cycle to report it.
    cycle.addItsCycleParameterPerSpindle(bundleOf(1));
    cycle.addItsCycleParameterPerSpindle(bundleOf(3, true));
    cycle.addItsCycleParameterPerSpindle(nullptr);
    cycle.getListOfSpindles(spindles);
    EXPECT_EQ(spindles, (std::vector<int>{3, 1, 3}));
    EXPECT_EQ(cycle.getItsCycleParameterPerSpindle(3u), first);
    EXPECT_EQ(cycle.getItsCycleParameterPerSpindle(2u), nullptr);
    EXPECT_TRUE(cycle.isEndFittingEnabled());

    // Removing a bundle hands it back to the caller, so the unique_ptr must take it or it would
    // leak. The second removal gets a pointer the cycle no longer holds and must change nothing.
    // After that spindle 3 leads to the other bundle, the one with end fitting.
    cycle.removeItsCycleParameterPerSpindle(first);
    std::unique_ptr<CycleParameterPerSpindle> owned(first);
    cycle.removeItsCycleParameterPerSpindle(first);
    EXPECT_EQ(cycle.getItsCycleParameterPerSpindle().size(), 2u);
    EXPECT_TRUE(cycle.getItsCycleParameterPerSpindle(3u)->getBEnableEndFitting());

    // Gives its number to all the bundles, so the two that remain both report 6.
    cycle.setSpindleNumber(6);
    cycle.getListOfSpindles(spindles);
    EXPECT_EQ(spindles, (std::vector<int>{6, 6}));
}

TEST(CycleBundles, CopiedComparedWithoutOrderAndRoundTripped)
{
    Cycle a;
    a.addItsCycleParameterPerSpindle(bundleOf(1));
    a.addItsCycleParameterPerSpindle(bundleOf(2, true));
    a.getItsJogParameters()->setRPostJogDelay(0.3);
    a.getItsSpindleCheckParameters()->setTorqueCheck(1);

    // Built like a but with the bundles in the opposite order; the comparison has to match them by
    // content and not by position.
    Cycle b;
    b.addItsCycleParameterPerSpindle(bundleOf(2, true));
    b.addItsCycleParameterPerSpindle(bundleOf(1));
    b.getItsJogParameters()->setRPostJogDelay(0.3);
    b.getItsSpindleCheckParameters()->setTorqueCheck(1);
    EXPECT_EQ(a, b);

    Cycle copy(a);
    EXPECT_EQ(copy, a);
    // Different addresses show that the copy owns bundles of its own. If they were shared, the
    // change on the next line would reach a as well and the two would stay equal.
    EXPECT_NE(copy.getItsCycleParameterPerSpindle()[0].get(), a.getItsCycleParameterPerSpindle()[0].get());
    copy.getItsCycleParameterPerSpindle(2u)->getItsQuenvardParameters()->setRQuenvardTime(0.7);
    EXPECT_NE(copy, a);
    copy = a;
    copy.getItsJogParameters()->setRPostJogDelay(0.4);
    EXPECT_NE(copy, a);
    copy = a;
    copy.getItsSpindleCheckParameters()->setTorqueCheck(0);
    EXPECT_NE(copy, a);

    RecordingSerializer relations;
    // Pins the order in which the relations are written, with the single parts before the bundles,
    // tools and steps.
    a.serializeRelations(relations);
    std::vector<std::string> roles;
    for (const auto& relation : relations.relations)
        roles.push_back(relation.first);
    EXPECT_EQ(roles, (std::vector<std::string>{"itsJogParameters", "itsSpindleCheckParameters",
                                               "itsCycleParameterPerSpindle", "itsGroupOfTools", "itsMacStep",
                                               "itsUniqueId", "itsFeatureManagementMetaData"}));
    Cycle back;
    treeRoundTrip(a, back);
    EXPECT_EQ(back, a);
    std::vector<int> spindles;
    back.getListOfSpindles(spindles);
    EXPECT_EQ(spindles, (std::vector<int>{1, 2}));

    // Preset to true, so that the false expected further down must come from the call: for a part
    // the cycle already has, the existing object is returned and nothing is created. A class name
    // that does not fit the role gives a null pointer.
    bool created = true;
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsCycleParameterPerSpindle", "Other", 0, created),
              nullptr);
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsJogParameters", "JogParameters", 0, created),
              back.getItsJogParameters());
    EXPECT_FALSE(created);

    back.resetToDefaults();
    EXPECT_TRUE(back.getItsCycleParameterPerSpindle().empty());
    EXPECT_EQ(back, Cycle());
}

TEST(CycleBundles, FillMapTakesOnlyMacroSteps)
{
    Cycle cycle;
    bool created = false;
    // Reading a step takes two calls: this one makes the object, and unserializeFillMap then puts
    // it into the cycle.
    Serializable* step = cycle.unserializeGetCompositionPointer("itsMacStep", "EndMacStep", 0, created);
    ASSERT_TRUE(created);
    EXPECT_TRUE(cycle.unserializeFillMap("itsMacStep", step));
    // An object of another class handed over for the map is not taken as a step.
    EXPECT_TRUE(cycle.unserializeFillMap("itsMacStep", new JogParameters()));
    EXPECT_FALSE(cycle.unserializeFillMap("itsGroupOfTools", nullptr));
    // The return value does not tell whether a step was taken. The call with JogParameters gave
    // true, yet the cycle still holds just the one step from before.
    EXPECT_EQ(cycle.getNbMacStep(), 1u);
    EXPECT_EQ(cycle.getItsMacStep(0u)->getMacStepType(), tyEND_MAC_STEP);
}

TEST(CycleBundles, LastStepForAllToolsAsksEverySpindleInOrder)
{
    ToolParameters tool = makeTool(Cabled);
    Cycle cycle;
    // Without bundles there is no spindle that could have a later step, so the answer is true even
    // in a cycle without steps.
    EXPECT_TRUE(cycle.isStepLastStepForAllTools(0));
    // Step 0 runs on spindle 5, step 1 on spindle 6 and step 2 is the end. The answer depends on
    // the bundles: with spindle 5 alone step 0 is the last, but once spindle 6 has a bundle its
    // step 1 is still to come.
    cycle.addItsMacStep(rotationOf(5, 0, tool));
    cycle.addItsMacStep(rotationOf(6, 0, tool));
    cycle.addItsMacStep(new EndMacStep);
    cycle.addItsCycleParameterPerSpindle(bundleOf(5));
    EXPECT_TRUE(cycle.isStepLastStepForAllTools(0));
    cycle.addItsCycleParameterPerSpindle(bundleOf(6));
    EXPECT_FALSE(cycle.isStepLastStepForAllTools(0));
    EXPECT_TRUE(cycle.isStepLastStepForAllTools(1));
    ThresholdScope all(Loggable::ERROR);
    // Step 2 is an EndMacStep and not a rotation, so the question cannot be answered for it: the
    // result is false and the reason is logged.
    std::string log = loggedBy([&] { EXPECT_FALSE(cycle.isStepLastStepForAllTools(2)); });
    EXPECT_TRUE(mentions(log, "pLocalMacStep is NULL - No way to check last step")) << log;
}

namespace
{
// Gathers what one check gives back. The jog flag starts as true, so a check that clears it can be
// told from one that leaves it alone.
struct CycleCheckRun
{
    int status = 0;
    bool jog = true;
    CheckReport report;
    std::string out;
};

void checkOf(Cycle& cycle, CycleCheckRun& run, std::uint32_t spindle, const ToolParameters* tool,
             bool reportAll)
{
    // Google Test allows one capture of the standard output at a time, so checkOf must not be
    // called while another capture is open.
    testing::internal::CaptureStdout();
    run.status = cycle.checkToolCharacteristics(spindle, tool, &run.report, run.jog, reportAll);
    run.out = testing::internal::GetCapturedStdout();
}

// The cycle's entries for the order of the pulse amplitudes (a spindle
// action's own amplitude findings carry 0x20).
std::vector<const CheckMsg*> pulseEntries(const CheckReport& report)
{
    // The entries stay in the order of the report, which lets a test compare their minimums as a
    // list.
    std::vector<const CheckMsg*> found;
    for (const CheckMsg* m : programtest::messages(report))
        if (m->getParameter() == 116 && m->getInformation() == 18 && (m->getStatus() & 0x20) == 0)
            found.push_back(m);
    return found;
}

// A cycle for spindle 4 whose bundle passes its checks on the tool.
Cycle pulseCycle(const ToolParameters& tool, const std::vector<std::pair<int, double>>& steps)
{
    Cycle cycle;
    auto* bundle = new CycleParameterPerSpindle();
    // Defaults first, then the spindle number, so that the number 4 is what the bundle ends up
    // with.
    bundle->initDefaultValue();
    bundle->setUiSpindleNumber(4);
    cycle.addItsCycleParameterPerSpindle(bundle);
    for (const auto& [type, amplitude] : steps)
    {
        // A negative type asks for an action on NOK, and its amplitude is not used. createMacStep
        // adds the new step to the cycle by itself, whereas a rotation step is built outside and
        // then handed over.
        if (type < 0)
            static_cast<ActionOnNOKMacStep*>(cycle.createMacStep(tyACTION_ON_NOK_MAC_STEP))
                ->getItsActOnNOKParametersPerSpin()[0]
                ->setRRunReverseSpeed(100);
        else
            cycle.addItsMacStep(rotationOf(4, type, tool, amplitude));
    }
    return cycle;
}
} // namespace

TEST(CycleCheck, WithoutToolOrReportNothingIsExamined)
{
    ThresholdScope all(Loggable::ERROR);
    ToolParameters tool = makeTool(Cabled);
    Cycle cycle;
    CycleCheckRun run;
    // Without a tool the check ends with status 0x2000, enters nothing in the report and clears
    // the jog flag. A missing report leads to the same status further down.
    checkOf(cycle, run, 1, nullptr, true);
    EXPECT_EQ(run.status, 0x2000);
    EXPECT_FALSE(run.jog);
    EXPECT_EQ(run.report.getMsgCount(), 0);
    EXPECT_TRUE(mentions(run.out, "Bad tool parameter")) << run.out;
    bool jog = true;
    EXPECT_EQ(cycle.checkToolCharacteristics(1, &tool, nullptr, jog, false), 0x2000);
}

TEST(CycleCheck, PulseAmplitudesMustNotFallBelowTheStepBefore)
{
    ThresholdScope all(Loggable::ERROR);
    const ToolParameters tool = makeTool(BatteryPulse);
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, double>> steps; // (spindle-action type, amplitude); -1 an action on NOK
        std::vector<double> failingMinimums;       // the references of the 0x200000 entries
    };
    // The first row fails once: 90 follows 80 and is fine, 70 is below 90, so the entry names 90
    // as its minimum. A prevailing step, type 4, is compared with the reference but does not raise
    // it: 60, 90, 70 passes, while in 60, 50, 70 the 50 falls below 60. After an action on NOK the
    // reference is 100, so the second 60 fails.
    const Case cases[] = {
        {"80 90 70", {{0, 80}, {0, 90}, {0, 70}}, {90}},
        {"60 prevailing 90, 70", {{0, 60}, {4, 90}, {0, 70}}, {}},
        {"60 prevailing 50, 70", {{0, 60}, {4, 50}, {0, 70}}, {60}},
        {"60, action on NOK, 60", {{0, 60}, {-1, 0}, {0, 60}}, {100}},
        {"equal amplitudes pass", {{0, 70}, {0, 70}}, {}},
        {"prevailing first: nothing to compare", {{4, 60}, {0, 50}}, {}},
    };
    for (const Case& c : cases)
    {
        Cycle cycle = pulseCycle(tool, c.steps);
        CycleCheckRun run;
        checkOf(cycle, run, 4, &tool, false);
        std::vector<double> minimums;
        for (const CheckMsg* m : pulseEntries(run.report))
        {
            // With reportAll false, amplitudes that pass leave no entry, so what is found here
            // must be a failure.
            EXPECT_EQ(m->getStatus(), 0x200000) << c.name;
            EXPECT_EQ(m->getMax(), 100.0) << c.name;
            minimums.push_back(m->getMin());
        }
        // Comparing whole lists also catches an entry too many, not just a missing one.
        EXPECT_EQ(minimums, c.failingMinimums) << c.name << ": " << run.out;
        EXPECT_EQ((run.status & 0x200000) != 0, !c.failingMinimums.empty()) << c.name;
        // Warnings of the steps do not stop the walk.
        EXPECT_LE(run.status & ~0x200000, 0x20) << c.name << ": " << run.out;
    }

    Cycle cycle = pulseCycle(tool, {{0, 80}, {0, 90}, {0, 70}});
    CycleCheckRun run;
    checkOf(cycle, run, 4, &tool, false);
    EXPECT_TRUE(mentions(run.out, "PulseAmplitude: 70 should be >= 90")) << run.out;

    // A NaN amplitude is out of order too (and out of its own range).
    Cycle withNaN = pulseCycle(tool, {{0, 60}, {0, std::nan("")}});
    CycleCheckRun nan;
    checkOf(withNaN, nan, 4, &tool, false);
    // Any ordered comparison with NaN is false, so a check that just asks whether the value is
    // below the minimum would let it pass. Two findings are expected, 0x200000 for the order and
    // 0x20 for the range of the amplitude itself.
    EXPECT_EQ(nan.status & 0x200020, 0x200020) << nan.out;
    ASSERT_EQ(pulseEntries(nan.report).size(), 1u);
    EXPECT_EQ(pulseEntries(nan.report)[0]->getMin(), 60.0);
}

TEST(CycleCheck, ReportAllEntersTheAmplitudesInOrderOnPulseToolsOnly)
{
    const ToolParameters pulse = makeTool(BatteryPulse);
    // All three amplitudes are in order. With reportAll true they are entered all the same, with
    // status 0.
    Cycle cycle = pulseCycle(pulse, {{0, 80}, {4, 90}, {0, 85}});
    CycleCheckRun run;
    checkOf(cycle, run, 4, &pulse, true);
    std::vector<double> minimums;
    for (const CheckMsg* m : pulseEntries(run.report))
    {
        EXPECT_EQ(m->getStatus(), 0);
        minimums.push_back(m->getMin());
    }
    // The first step is entered with 100 as its reference. The next two both show 80, because the
    // type 4 step with 90 does not raise the reference; if it did, 85 would be out of order.
    EXPECT_EQ(minimums, (std::vector<double>{100, 80, 80}));

    const ToolParameters cabled = makeTool(Cabled);
    // The amplitude falls from 80 to 70, which a pulse tool would be told about. On a cabled tool
    // the order is not examined, so there is neither an entry nor the status bit.
    Cycle plain = pulseCycle(cabled, {{0, 80}, {0, 70}});
    CycleCheckRun notPulse;
    checkOf(plain, notPulse, 4, &cabled, true);
    EXPECT_TRUE(pulseEntries(notPulse.report).empty());
    EXPECT_EQ(notPulse.status & 0x200000, 0);
}

TEST(CycleCheck, SpindleWithoutBundleSkipsRecordsAndRotationsButNotTheExternalRule)
{
    ThresholdScope all(Loggable::ERROR);
    const ToolParameters tool = makeTool(BatteryPulse);
    // The cycle has a bundle for spindle 4 but the check asks for spindle 9, so the drop from 80
    // to 70 goes unmentioned and the status is 0.
    Cycle cycle = pulseCycle(tool, {{0, 80}, {0, 70}});
    CycleCheckRun run;
    checkOf(cycle, run, 9, &tool, true);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(pulseEntries(run.report).empty());

    // An external-tool action in a cycle of two steps breaks the rule.
    auto* group = new GroupOfTools();
    // Lists tool 9 in a group of the cycle but still gives it no bundle, so the finding below does
    // not depend on one.
    group->setListOfTools({9});
    cycle.addItsGroupOfTools(group);
    cycle.addItsMacStep(rotationOf(9, 8, tool));
    CycleCheckRun external;
    checkOf(cycle, external, 9, &tool, false);
    EXPECT_EQ(external.status, 0x40000);
    // The external rule must be the single finding; the ASSERT also guards the access to the first
    // message.
    ASSERT_EQ(external.report.getMsgCount(), 1);
    const CheckMsg* m = programtest::messages(external.report)[0];
    EXPECT_EQ(m->getStatus(), 0x40000);
    EXPECT_EQ(m->getParameter(), -1);
    EXPECT_TRUE(mentions(external.out, "external tool step found, check cycle invalid")) << external.out;
}

TEST(CycleCheck, ARecordFindingAboveWarningsStopsTheStepWalkAndJogIsTold)
{
    const ToolParameters tool = makeTool(BatteryPulse);
    Cycle cycle = pulseCycle(tool, {{0, 80}, {0, 70}});
    CycleParameterPerSpindle* bundle = cycle.getItsCycleParameterPerSpindle(4u);
    // Enabled on the bundle so that the check has a true value to report. The pointer remains
    // owned by the cycle, so the setting takes effect there.
    bundle->getItsJogParametersPerSpindle()->setBJogEnabled(true);
    CycleCheckRun clean;
    checkOf(cycle, clean, 4, &tool, false);
    EXPECT_TRUE(clean.jog);

    // A gyroscope monitoring on a tool without gyroscope.
    bundle->getItsGyroMonitoringParameters()->setBECompassEnabled(true);
    // The finding 0x400000 comes from a record of the bundle and is more than a warning. The steps
    // are therefore not visited, and the drop from 80 to 70 leaves no trace in the status or the
    // report.
    CycleCheckRun run;
    checkOf(cycle, run, 4, &tool, false);
    EXPECT_NE(run.status & 0x400000, 0) << run.out;
    EXPECT_EQ(run.status & 0x200000, 0) << "no step is examined";
    EXPECT_TRUE(pulseEntries(run.report).empty());
}

namespace
{
// Spindles 1 and 2, each with one tightening to a torque, then one to an angle, then an end.
Cycle advancedCycle(bool reversedBundles = false)
{
    const ToolParameters tool = makeTool(Cabled);
    Cycle cycle;
    // The flag changes just the order in which the bundles are added; the content of the cycle
    // stays the same, which the test of the bundle order relies on.
    for (std::uint32_t spindle :
         reversedBundles ? std::vector<std::uint32_t>{2, 1} : std::vector<std::uint32_t>{1, 2})
    {
        CycleParameterPerSpindle* bundle = bundleOf(spindle);
        bundle->getItsMeasurementControl()->setRPulseThreshold(0.5);
        cycle.addItsCycleParameterPerSpindle(bundle);
    }
    // The step numbers used by the tests follow from here: 0 is controlled by torque, 1 by angle,
    // and 2 is the end.
    for (int code : {Enum_CONTROL_TORQUE, Enum_CONTROL_ANGLE})
    {
        auto* step = new RotationMacStep();
        step->createSpindleAction("1,2", 0, code);
        step->getItsSpindleAction()[0]->initDefaultValue(&tool, false);
        cycle.addItsMacStep(step);
    }
    cycle.addItsMacStep(new EndMacStep);
    return cycle;
}

std::string compared(Cycle& a, const Cycle& b, bool expected)
{
    ThresholdScope all(Loggable::WARNING);
    // Starts as the opposite of what is expected, so the check cannot pass unless the comparison
    // really sets it.
    bool result = !expected;
    std::string log = loggedBy([&] { result = a.compareHALQAdvancedParameters(b); });
    EXPECT_EQ(result, expected) << log;
    return log;
}
} // namespace

TEST(CycleAdvancedComparison, EqualCyclesInEitherDirectionAndInAnyBundleOrder)
{
    // Two cycles without bundles and steps count as equal.
    Cycle empty, other;
    compared(empty, other, true);
    Cycle a = advancedCycle();
    Cycle b = advancedCycle(true);
    compared(a, b, true);
    compared(b, a, true);
    // Values the advanced tools do not hold are not compared.
    b.getItsCycleParameterPerSpindle(1u)->getItsCalibrationFactorsParameters()->setRTorqueCoefficient(0.9);
    b.getItsJogParameters()->setRPostJogDelay(1.0);
    b.getItsMacStep(2u)->setSComment("other");
    compared(a, b, true);
}

TEST(CycleAdvancedComparison, TheFirstDifferenceIsLoggedWithItsSpindle)
{
    struct Case
    {
        // A case names the change made to the second cycle, the message it must cause, and whether
        // that message carries the "[TU:" mark of a spindle. Differences of the whole cycle, such
        // as the number of bundles or steps, have no mark.
        const char* name;
        void (*change)(Cycle&);
        const char* message;
        bool marked;
    };
    // Changing one thing at a time makes the logged message tell which value was compared. In the
    // case "bundle spindle" number 2 becomes 3, so the count still agrees and it is the lookup of
    // spindle 2 that finds nothing. NaN differs from any number and must be reported like an
    // ordinary difference.
    const Case cases[] = {
        {"pulse threshold",
         [](Cycle& c)
         { c.getItsCycleParameterPerSpindle(2u)->getItsMeasurementControl()->setRPulseThreshold(0.6); },
         "MeasurementControl:PulseThreshold differents", true},
        {"run-reverse direction",
         [](Cycle& c) {
             c.getItsCycleParameterPerSpindle(2u)
                 ->getItsCalibrationFactorsParameters()
                 ->setTRunReverseDirection(0);
         },
         "CycleParameterPerSpindle:RunReverseDirection differents", true},
        {"quenvard time",
         [](Cycle& c)
         { c.getItsCycleParameterPerSpindle(1u)->getItsQuenvardParameters()->setRQuenvardTime(0.2); },
         "QuenvardTime differents", true},
        {"NaN start torque",
         [](Cycle& c) {
             c.getItsCycleParameterPerSpindle(1u)->getItsMeasurementControl()->setRCycleStartTorque(
                 std::nan(""));
         },
         "MeasurementControl:CycleStartTorque differents", true},
        {"bundle count", [](Cycle& c) { c.addItsCycleParameterPerSpindle(bundleOf(3)); },
         "NbCycleParameterPerSpindle differents", false},
        {"bundle spindle", [](Cycle& c) { c.getItsCycleParameterPerSpindle(2u)->setUiSpindleNumber(3); },
         "CycleParameterPerSpindle for comparison NULL", true},
        {"step count", [](Cycle& c) { c.addItsMacStep(new SynchroMacStep); }, "NbMacStep differents", false},
        {"target torque",
         [](Cycle& c) { static_cast<ControlTorque*>(conditionOf(c, 0, 2))->setRTargetTorque(12.5); },
         "TargetTorque differents", true},
        {"max angle of the torque control",
         [](Cycle& c) { conditionOf(c, 0, 1)->getItsMonitoringAngle()->setRMaxAngle(999); },
         "MaxAngle differents", true},
        {"target angle",
         [](Cycle& c) { static_cast<ControlAngle*>(conditionOf(c, 1, 1))->setRTargetAngle(33); },
         "TargetAngle differents", true},
        {"abort torque of the angle control", [](Cycle& c) { conditionOf(c, 1, 2)->setRAbortTorque(3); },
         "AbortTorque differents", true},
        {"a step that is no rotation",
         [](Cycle& c)
         {
             // Swaps the kind of step 1 and keeps the count at three: the erase leaves two steps,
             // the new one is added at index 2 and then moved to 1. Without the move and the equal
             // count another difference would be met first.
             c.eraseAMacStep(1);
             c.createMacStep(tySYNCHRO_MAC_STEP);
             c.moveMacStep(2, 1);
         },
         "RotationMacStep for comparison NULL for index 1", false},
    };
    for (const Case& c : cases)
    {
        // A new pair for each case, so that changes do not add up from one case to the next.
        Cycle mine = advancedCycle();
        Cycle theirs = advancedCycle();
        c.change(theirs);
        std::string log = compared(mine, theirs, false);
        EXPECT_TRUE(mentions(log, c.message)) << c.name << ": " << log;
        EXPECT_EQ(mentions(log, "[TU:"), c.marked) << c.name << ": " << log;
    }
}

TEST(CycleAdvancedComparison, MissingPartsAndUnexpectedControls)
{
    // Only this cycle's spindles are looked up.
    Cycle mine = advancedCycle();
    Cycle theirs = advancedCycle();
    // Spindle 7 exists in the other cycle alone and goes unnoticed. Spindle 8 in this cycle is
    // looked up in the other one, is not found there, and makes the result false.
    static_cast<RotationMacStep*>(theirs.getItsMacStep(0u))->newItsIdBroche()->setISpindleNb(7);
    compared(mine, theirs, true);
    static_cast<RotationMacStep*>(mine.getItsMacStep(0u))->newItsIdBroche()->setISpindleNb(8);
    std::string log = compared(mine, theirs, false);
    EXPECT_TRUE(mentions(log, "[TU:8]")) << log;
    EXPECT_TRUE(mentions(log, "IdBroche for comparison NULL")) << log;

    // Steps numbered 0, 1 and 3: the count says three, step 2 is missing.
    Cycle gap = advancedCycle();
    gap.addItsMacStep(new EndMacStep);
    // Takes the step out without renumbering the ones behind it and hands it to the caller, who
    // must delete it.
    std::unique_ptr<MacStep> taken(gap.removeItsMacStep(2u));
    // Compared with itself, so no value can differ. The walk goes by number up to the count of
    // three and meets the gap at 2 before it could reach step 3.
    log = compared(gap, gap, false);
    EXPECT_TRUE(mentions(log, "MacStep NULL for index 2")) << log;

    // A torque-or-angle control on both sides.
    Cycle orA, orB;
    // Both cycles are built alike, so the false below comes from the kind of control, which the
    // comparison does not handle, and not from a difference.
    for (Cycle* c : {&orA, &orB})
    {
        c->addItsCycleParameterPerSpindle(bundleOf(1));
        auto* step = new RotationMacStep(0, Enum_CONTROL_TORQUE_OR_ANGLE);
        step->getItsIdBroche()[0]->setISpindleNb(1);
        c->addItsMacStep(step);
    }
    log = compared(orA, orB, false);
    EXPECT_TRUE(mentions(log, "Unexpected StopCondition: 2")) << log;
}

TEST(ActOnNOKParametersPerSpin, ResultIsOKUnlessASetCriterionMarksIt)
{
    SpindleActionResult result;
    ActOnNOKParametersPerSpin parameters;
    SpindleActionTrend* trend = result.getItsSpindleActionTrend();
    // Torque trend 1 is what the minimum criterion reacts to, and trend 3 what the maximum
    // criterion reacts to, as the steps below show.
    trend->setTEnumTorqueTrend(1);
    trend->setTEnumAngleTrend(3);
    // Both trends are off, yet the result is OK because no criterion has been set to look at them.
    EXPECT_TRUE(parameters.isResultOK(false, result));
    // With the step report set, the first argument decides: false gives not OK, true gives OK. The
    // later calls pass true, so that from there on the trends alone matter.
    parameters.setBStepReport(true);
    EXPECT_FALSE(parameters.isResultOK(false, result));
    EXPECT_TRUE(parameters.isResultOK(true, result));
    // These criteria are set but do not fit the result: the torque trend is 1 and not 3, the angle
    // trend is 3 and not 1, and no yield point was detected. The result stays OK.
    parameters.setBTorqueMax(true);
    parameters.setBAngleMin(true);
    parameters.setBYieldPointDetected(true);
    EXPECT_TRUE(parameters.isResultOK(true, result));
    parameters.setBTorqueMin(true);
    EXPECT_FALSE(parameters.isResultOK(true, result));
    // Cleared before the next criterion is set, since otherwise the torque minimum alone would
    // keep the result from being OK and hide what the angle maximum does.
    parameters.setBTorqueMin(false);
    parameters.setBAngleMax(true);
    EXPECT_FALSE(parameters.isResultOK(true, result));
    parameters.setBAngleMax(false);
    // The same pattern for the torque rate: trend 3 passes with the minimum criterion and fails
    // once the maximum one is set.
    trend->setTEnumTorqueRateTrend(3);
    parameters.setBTorqueRateMin(true);
    EXPECT_TRUE(parameters.isResultOK(true, result));
    parameters.setBTorqueRateMax(true);
    EXPECT_FALSE(parameters.isResultOK(true, result));
}

TEST(CycleCheck, TheFindingsOfARotationStepReachTheReport)
{
    ThresholdScope quiet(Loggable::CRITICAL);
    const ToolParameters tool = makeTool(Cabled);
    Cycle cycle = pulseCycle(tool, {{0, 100}});
    auto* control = static_cast<ControlTorque*>(cycle.getStopCondition(0, 4));
    // An ASSERT, because the pointer is used on the next line and would be null if step 0 had no
    // stop condition for spindle 4.
    ASSERT_NE(control, nullptr);
    control->setRTargetTorque(1000); // far above the tool
    CycleCheckRun run;
    checkOf(cycle, run, 4, &tool, false);
    EXPECT_NE(run.status & 0x100, 0);
    bool targetEntry = false;
    // Searches all the entries, since the report may hold others and the place of this one is not
    // fixed. Parameter and status bit must match in the same entry; two separate entries would not
    // do.
    for (const CheckMsg* m : programtest::messages(run.report))
        targetEntry = targetEntry || (m->getParameter() == 414 && (m->getStatus() & 0x100));
    EXPECT_TRUE(targetEntry) << run.report.display();
}
