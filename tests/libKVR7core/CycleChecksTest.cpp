// Before the object-tree helpers: both name a roundTrip.
#include "ProgramTestTools.h"

#include "ObjectTreeRecording.h"

#include "ActOnNOKParametersPerSpin.h"
#include "ActionOnNOKMacStep.h"
#include "CheckMsg.h"
#include "CheckReport.h"
#include "ControlAngle.h"
#include "ControlTorque.h"
#include "Cycle.h"
#include "EndMacStep.h"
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
class ThresholdScope
{
public:
    explicit ThresholdScope(int level) : saved(Loggable::getLogLevel()) { Loggable::setLogLevel(level); }
    ~ThresholdScope() { Loggable::setLogLevel(saved); }

private:
    int saved;
};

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
    step->getItsIdBroche()[0]->setISpindleNb(spindle);
    step->setSEnabledSpindle(std::to_string(spindle));
    SpindleAction* action = step->getItsSpindleAction()[0].get();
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
    std::vector<int> spindles{9};
    cycle.getListOfSpindles(spindles);
    EXPECT_TRUE(spindles.empty());
    EXPECT_FALSE(cycle.isEndFittingEnabled());

    CycleParameterPerSpindle* first = bundleOf(3);
    cycle.addItsCycleParameterPerSpindle(first);
    cycle.addItsCycleParameterPerSpindle(bundleOf(1));
    cycle.addItsCycleParameterPerSpindle(bundleOf(3, true));
    cycle.addItsCycleParameterPerSpindle(nullptr);
    cycle.getListOfSpindles(spindles);
    EXPECT_EQ(spindles, (std::vector<int>{3, 1, 3}));
    EXPECT_EQ(cycle.getItsCycleParameterPerSpindle(3u), first);
    EXPECT_EQ(cycle.getItsCycleParameterPerSpindle(2u), nullptr);
    EXPECT_TRUE(cycle.isEndFittingEnabled());

    cycle.removeItsCycleParameterPerSpindle(first);
    std::unique_ptr<CycleParameterPerSpindle> owned(first);
    cycle.removeItsCycleParameterPerSpindle(first);
    EXPECT_EQ(cycle.getItsCycleParameterPerSpindle().size(), 2u);
    EXPECT_TRUE(cycle.getItsCycleParameterPerSpindle(3u)->getBEnableEndFitting());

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

    Cycle b;
    b.addItsCycleParameterPerSpindle(bundleOf(2, true));
    b.addItsCycleParameterPerSpindle(bundleOf(1));
    b.getItsJogParameters()->setRPostJogDelay(0.3);
    b.getItsSpindleCheckParameters()->setTorqueCheck(1);
    EXPECT_EQ(a, b);

    Cycle copy(a);
    EXPECT_EQ(copy, a);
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
    a.serializeRelations(relations);
    std::vector<std::string> roles;
    for (const auto& relation : relations.relations)
        roles.push_back(relation.first);
    EXPECT_EQ(roles, (std::vector<std::string>{"itsJogParameters", "itsSpindleCheckParameters",
                                               "itsCycleParameterPerSpindle", "itsGroupOfTools", "itsMacStep",
                                               "itsUniqueId", "itsFeatureManagementMetaData"}));
    Cycle back;
    roundTrip(a, back);
    EXPECT_EQ(back, a);
    std::vector<int> spindles;
    back.getListOfSpindles(spindles);
    EXPECT_EQ(spindles, (std::vector<int>{1, 2}));

    bool created = true;
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsCycleParameterPerSpindle", "Other", 0, created), nullptr);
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
    Serializable* step = cycle.unserializeGetCompositionPointer("itsMacStep", "EndMacStep", 0, created);
    ASSERT_TRUE(created);
    EXPECT_TRUE(cycle.unserializeFillMap("itsMacStep", step));
    // An object of another class handed over for the map is not taken as a step.
    EXPECT_TRUE(cycle.unserializeFillMap("itsMacStep", new JogParameters()));
    EXPECT_FALSE(cycle.unserializeFillMap("itsGroupOfTools", nullptr));
    EXPECT_EQ(cycle.getNbMacStep(), 1u);
    EXPECT_EQ(cycle.getItsMacStep(0u)->getMacStepType(), tyEND_MAC_STEP);
}

TEST(CycleBundles, LastStepForAllToolsAsksEverySpindleInOrder)
{
    ToolParameters tool = makeTool(Cabled);
    Cycle cycle;
    EXPECT_TRUE(cycle.isStepLastStepForAllTools(0));
    cycle.addItsMacStep(rotationOf(5, 0, tool));
    cycle.addItsMacStep(rotationOf(6, 0, tool));
    cycle.addItsMacStep(new EndMacStep);
    cycle.addItsCycleParameterPerSpindle(bundleOf(5));
    EXPECT_TRUE(cycle.isStepLastStepForAllTools(0));
    cycle.addItsCycleParameterPerSpindle(bundleOf(6));
    EXPECT_FALSE(cycle.isStepLastStepForAllTools(0));
    EXPECT_TRUE(cycle.isStepLastStepForAllTools(1));
    ThresholdScope all(Loggable::ERROR);
    std::string log = loggedBy([&] { EXPECT_FALSE(cycle.isStepLastStepForAllTools(2)); });
    EXPECT_TRUE(mentions(log, "pLocalMacStep is NULL - No way to check last step")) << log;
}
