// The session's PSet conversion and step analysis, on PSets built here.
#include "ActionOnNOKMacStep.h"
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "ControlTorque.h"
#include "Cycle.h"
#include "CycleParameterPerSpindle.h"
#include "EndMacStep.h"
#include "IdBroche.h"
#include "JogStep.h"
#include "JumpMacStep.h"
#include "RemovableAccessoryForBT.h"
#include "RhpBinary.h"
#include "RotationMacStep.h"
#include "RunReverseParam.h"
#include "SessionTestDevices.h"
#include "StopCondition.h"
#include "TighteningStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;

namespace psetconversiontest
{

// The tool, its callback and the per-spindle parameters all use this number. A rotation built for
// another number is therefore not this tool's work.
constexpr int kSpindle = 1;

// A session of tool 1 on spindle 1, on scripted devices.
struct Converter
{
    Converter()
    {
        // Has to come before the session is constructed, and so before the cases that build a
        // Converter first and their PSet after it.
        sessiontest::ensureRuntime();
        session.reset(new BatteryToolManagerYarvSession(nullptr, &logger, &callback, &device, 1300, "", 0));
    }
    // The session holds raw pointers to the three members below, so they are declared ahead of it:
    // members are destroyed in reverse order, and the session goes first.
    sessiontest::RecordingLogger logger;
    sessiontest::NumberedCallback callback{kSpindle, kSpindle};
    sessiontest::ScriptedYarvSession device;
    std::unique_ptr<BatteryToolManagerYarvSession> session;
};

// A rotation macro step whose tightening runs on the spindle (or on another one).
RotationMacStep* rotation(double postStepDelay, int spindle = kSpindle)
{
    auto* step = new TighteningStep(Enum_CONTROL_TORQUE);
    // The cast is unchecked, so the enum given to the constructor above and the class named here
    // must agree.
    static_cast<ControlTorque*>(step->getItsTighteningStrategy()->getItsStopCondition())
        ->setRTargetTorque(12.5);
    auto* macStep = new RotationMacStep();
    auto* idBroche = new IdBroche(spindle);
    // The same action is entered twice, under the spindle's IdBroche and in the macro step's own
    // list, so both ways of reaching it give one object.
    idBroche->setItsSpindleAction(step);
    macStep->addItsSpindleAction(step);
    macStep->addItsIdBroche(idBroche);
    macStep->setRPostStepDelay(postStepDelay);
    macStep->setBContinueOnNok(true);
    // False differs from the action's own flag, which stays true, so a converted step that reads
    // false must have taken it from the macro step.
    macStep->setBStoreResults(false);
    return macStep;
}

JumpMacStep* jump(uint32_t to)
{
    // Step numbers count from 1 while positions count from 0: jump(4) leads to index 3.
    auto* step = new JumpMacStep();
    step->setUiStepNumber(to);
    return step;
}

// PSet 258 with the spindle's parameters and the given macro steps.
std::unique_ptr<Cycle> pset(std::initializer_list<MacStep*> steps)
{
    auto cycle = std::make_unique<Cycle>();
    cycle->setIId(258);
    cycle->setSDescription("Two steps");
    cycle->setBRejectOnCycleAbort(false);
    // Only the first and last parts are set, so the text form must show the two middle parts as
    // zeros in their places.
    cycle->getItsUniqueId()->setGuidPart1(0x11121314);
    cycle->getItsUniqueId()->setGuidPart4(0x41424344);
    cycle->getItsJogParameters()->setRPostJogDelay(0.25);
    for (MacStep* step : steps)
        cycle->addItsMacStep(step);
    auto* parameters = new CycleParameterPerSpindle();
    parameters->setUiSpindleNumber(kSpindle);
    parameters->getItsCalibrationFactorsParameters()->setTRunReverseDirection(0);
    cycle->addItsCycleParameterPerSpindle(parameters);
    return cycle;
}

CycleParameterPerSpindle& spindleOf(Cycle& cycle)
{
    // Dereferences the lookup, so the PSet must hold an entry for kSpindle, which pset() adds.
    return *cycle.getItsCycleParameterPerSpindle(kSpindle);
}

int rehitsOf(const SpindleAction* action)
{
    // An action without a strategy or stop condition counts as 0 instead of being dereferenced.
    const Strategy* strategy = action->getStrategy();
    return strategy != nullptr && strategy->getItsStopCondition() != nullptr
               ? strategy->getItsStopCondition()->getNbAdditionalMonitoringCondition()
               : 0;
}

// The PSet frame that the tool's adapter builds of the session's program.
std::string frameOf(BatteryToolManagerYarvSession& session, Cycle& cycle)
{
    RhpBinary buffer;
    RunReverseParam runReverse;
    // Needs the session's adapter, so instanciateBatteryToolAPIAdapter has to be called before
    // this helper.
    const int status = session.getItsBatteryToolAPIAdapter()->buildFramePSet(
        buffer, &session.getItsSpindlePrgForBT(), &runReverse, &spindleOf(cycle),
        &session.getItsToolParameters());
    // The size is passed explicitly so that zero bytes inside the frame do not cut the text short.
    // The status goes in front, which makes one string comparison cover both.
    return std::to_string(status) + ":" +
           std::string(reinterpret_cast<const char*>(buffer.getData()), buffer.getSize());
}

} // namespace psetconversiontest

using namespace psetconversiontest;

// Converts one PSet twice in the same session. The first pass checks each converted value, the
// second that nothing piles up in the program or leaks into the caller's PSet.
TEST(PSetConversion, ConvertsTwoStepsWithJogRehitAndCurveStartAndLeavesThePSetAsItWas)
{
    Converter c;
    std::unique_ptr<Cycle> cycle = pset({rotation(0.5), rotation(0.7), new EndMacStep()});
    CycleParameterPerSpindle& parameters = spindleOf(*cycle);
    parameters.getItsJogParametersPerSpindle()->setBJogEnabled(true);
    parameters.getItsJogParametersPerSpindle()->setRSpeed(77);
    parameters.getItsRehitMonitoringParameters()->setBRehitEnabled(true);
    parameters.getItsRehitMonitoringParameters()->setRRehitTorque(4.5);
    parameters.getItsCurveParameters()->setIStartStep(2);
    parameters.getItsRemovableAccessoryGuid()->setGuidPart2(7);
    // A copy taken after the last change to the parameters, as the reference for the later
    // comparisons.
    const Cycle before(*cycle);

    ASSERT_EQ(c.session->convertPSet(cycle.get(), nullptr, nullptr), 1);
    EXPECT_EQ(c.session->getIPsetAnalysisResult(), 1);
    SpindlePrgForBT& program = c.session->getItsSpindlePrgForBT();
    // One jog step placed in front plus two rotations; the end step adds none. The rotations are
    // therefore at indexes 1 and 2.
    ASSERT_EQ(program.getNbStep(), 3u);
    const auto& steps = program.getItsSpindleAction();
    EXPECT_EQ(steps[0]->getSpindleActionType(), JOG_STEP);
    double speed = 0;
    EXPECT_TRUE(steps[0]->getParameterValue(204u, speed));
    EXPECT_EQ(speed, 77);
    // The macro step's flags, its delay while another rotation follows, none before the end.
    EXPECT_TRUE(steps[1]->getBContinueOnNok());
    EXPECT_FALSE(steps[1]->getBStoreResults());
    EXPECT_EQ(steps[1]->getRPostStepDelay(), 0.5);
    // This rotation was built with 0.7, so 0.0 shows that the delay was dropped and not copied.
    EXPECT_EQ(steps[2]->getRPostStepDelay(), 0.0);
    // One rehit monitoring, on the first tightening only.
    EXPECT_EQ(rehitsOf(steps[1]), 1);
    EXPECT_EQ(rehitsOf(steps[2]), 0);
    // Start step 2 of the PSet is held as 1 in the program.
    EXPECT_EQ(program.getICurveStartStep(), 1);
    EXPECT_EQ(program.getIPsetId(), 258);
    EXPECT_EQ(program.getSPsetGUID(), "11121314000000000000000041424344");
    EXPECT_EQ(program.getSDescription(), "Two steps");
    EXPECT_FALSE(program.getBRejectOnCycleAbort());
    EXPECT_EQ(program.getTRunReverseDirection(), 0);
    EXPECT_TRUE(program.getBLastSpindlePrg());
    // An accessory named by the PSet but not handed over.
    EXPECT_EQ(program.getSAccessoryGUID(), std::string(32, 'F'));
    EXPECT_EQ(program.getUiAccessoryID(), -1);

    // The caller's PSet keeps its own flags, delays and monitorings.
    EXPECT_TRUE(*cycle == before);
    // Index 0 is the first rotation here, since the jog step exists in the program only.
    const auto* first = static_cast<const RotationMacStep*>(cycle->getItsMacStep(0));
    EXPECT_EQ(rehitsOf(first->getItsIdBroche(kSpindle)->getItsSpindleAction()), 0);
    EXPECT_TRUE(first->getItsIdBroche(kSpindle)->getItsSpindleAction()->getBStoreResults());

    // A second conversion of the same PSet gives the same program and the same frame.
    c.session->instanciateBatteryToolAPIAdapter(57);
    c.session->getItsToolParameters().getItsToolCharacteristics()->setTToolFamily(4);
    // The name program refers to the session's own object, which the next conversion fills again,
    // so the comparison needs a copy.
    const SpindlePrgForBT firstProgram(program);
    const std::string firstFrame = frameOf(*c.session, *cycle);
    EXPECT_EQ(firstFrame.substr(0, 2), "0:");
    // More than the two characters of the prefix, so the later equality compares real frame bytes
    // and not two empty frames.
    EXPECT_GT(firstFrame.size(), 2u);
    ASSERT_EQ(c.session->convertPSet(cycle.get(), nullptr, nullptr), 1);
    EXPECT_TRUE(program == firstProgram);
    // Still 1 after two passes; a rehit added to the caller's action would have been copied along
    // and counted again.
    EXPECT_EQ(rehitsOf(program.getItsSpindleAction()[1]), 1);
    EXPECT_EQ(frameOf(*c.session, *cycle), firstFrame);
    EXPECT_TRUE(*cycle == before);
}

TEST(PSetConversion, TakesTheAccessoryGivenAndNoJogForATubeNutTool)
{
    Converter c;
    std::unique_ptr<Cycle> cycle = pset({rotation(0.5)});
    spindleOf(*cycle).getItsJogParametersPerSpindle()->setBJogEnabled(true);
    // Overrides the jog enabled just above: the program then has one step, the tightening, at
    // index 0.
    c.session->getItsToolParameters().getItsToolAccessoryConfiguration()->setIsToolEquippedOfATubeNut(true);
    RemovableAccessoryForBT accessory;
    accessory.getUniqueIdentifierDependingTool().setGuidPart3(0xABCDEF01);
    accessory.setUiID(9);

    ASSERT_EQ(c.session->convertPSet(cycle.get(), nullptr, &accessory), 1);
    SpindlePrgForBT& program = c.session->getItsSpindlePrgForBT();
    ASSERT_EQ(program.getNbStep(), 1u);
    EXPECT_EQ(program.getItsSpindleAction()[0]->getSpindleActionType(), TIGHTENING_STEP);
    // The last macro step with no end step after it: complete, no delay after it.
    EXPECT_EQ(program.getItsSpindleAction()[0]->getRPostStepDelay(), 0.0);
    EXPECT_EQ(program.getICurveStartStep(), 0);
    // Part 3 fills the third group of eight digits, and the other parts read as zeros.
    EXPECT_EQ(program.getSAccessoryGUID(), "0000000000000000ABCDEF0100000000");
    EXPECT_EQ(program.getUiAccessoryID(), 9);
}

// Runs a table of step sequences and compares the analysis result, the number of steps converted
// before the analysis ended, and the log. In this table convertPSet answers 1 for analysis result
// 1 and 0 for the others, including the positive 3.
TEST(PSetConversion, AnalysisResultsOfJumpsEndsAndStepsWithoutTheTool)
{
    struct Case
    {
        const char* name;
        // A function rather than a finished PSet, so each case builds its steps after its
        // Converter has started the runtime.
        std::function<std::unique_ptr<Cycle>()> make;
        int analysis;
        unsigned steps;
        const char* logged;
    };
    const Case cases[] = {
        // Index 1 jumps to step number 4 (index 3), over the rotation of index 2.
        {"forward jump",
         [] {
             return pset({rotation(0.1), jump(4), rotation(0.2), rotation(0.3)});
         },
         1, 2, ""},
        {"jump to step 1",
         [] {
             return pset({rotation(0.1), jump(1), rotation(0.2)});
         },
         -1, 1, "1 iCurrentStepIdent < 0"},
        {"jump past the last step",
         [] {
             return pset({rotation(0.1), jump(4), rotation(0.2)});
         },
         -1, 1, "1 pLocalJumpMacStep is NULL"},
        // Index 3 jumps back to step number 3 (index 2), which jumps to step number 4 again.
        {"jumps round in a loop",
         [] {
             // Path by index: 0, then 1 jumps to 3, 3 jumps to 2, and 2 jumps to 3 again. The
             // message names index 3, and only the first rotation was converted.
             return pset({rotation(0.1), jump(4), jump(4), jump(3), rotation(0.2)});
         },
         -1, 1, "1 Pset Id258 macro step 3 reached again: the jumps loop without end"},
        {"backward jump over a rotation",
         [] {
             // The jump at index 2 returns to index 1, already converted. Both rotations count
             // once, which gives 2 steps, and index 3 is not reached.
             return pset({rotation(0.1), rotation(0.2), jump(2), rotation(0.3)});
         },
         -1, 2, "macro step 1 reached again"},
        {"action on NOK before the end",
         [] {
             return pset({rotation(0.1), new ActionOnNOKMacStep(), new EndMacStep()});
         },
         3, 1, "1 Unknown mac step"},
        {"rotation without the tool",
         [] {
             // The rotation belongs to spindle 2 and the tool is on 1, so no step is converted and
             // the result is -2 instead of -1.
             return pset({rotation(0.1, 2), new EndMacStep()});
         },
         -2, 0, ""},
        {"PSet number 0",
         []
         {
             auto cycle = pset({rotation(0.1)});
             cycle->setIId(0);
             return cycle;
         },
         -1, 0, "1 Pset Id <= 0"},
    };
    for (const Case& test : cases)
    {
        // A new session for each case, so no step count or analysis result carries over from the
        // one before.
        Converter c;
        std::unique_ptr<Cycle> cycle = test.make();
        // Started after the session and PSet are built, so the captured text comes from the
        // conversion alone.
        testing::internal::CaptureStdout();
        const int converted = c.session->convertPSet(cycle.get(), nullptr, nullptr);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.session->getIPsetAnalysisResult(), test.analysis) << test.name;
        EXPECT_EQ(converted, test.analysis == 1 ? 1 : 0) << test.name;
        EXPECT_EQ(c.session->getItsSpindlePrgForBT().getNbStep(), test.steps) << test.name;
        EXPECT_NE(log.find(test.logged), std::string::npos) << test.name << "\n" << log;
    }
}
