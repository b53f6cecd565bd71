// Roads through the facade as the program takes them, against the simulated tool of an
// API version with the installed reference table of that version: a local program written
// and read back, and the tool's clock set and read back.
#include "ManagerOverSimulator.h"
#include "OperationTableSupport.h"

#include "CheckReport.h"
#include "ControlTorque.h"
#include "Cycle.h"
#include "CycleParameterPerSpindle.h"
#include "EndMacStep.h"
#include "IdBroche.h"
#include "RotationMacStep.h"
#include "RunReverseParam.h"
#include "TighteningStep.h"
#include "TimeValue.h"
#include "ToolCharacteristics.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <memory>

using namespace batmgrtest;

#ifdef OVIK_DOCK_SIM

namespace
{

// The manager over the simulated tool of that API version, its version read (which loads
// the table of that version), and the facade over the manager.
struct FacadeOverSimulator
{
    explicit FacadeOverSimulator(int api, const char* name)
        : sim(name, 1, 0x8003, "", {"--api", std::to_string(api)})
    {
        facade.setItsIBatteryToolManager(sim.manager);
        std::string version, option;
        ready = sim.callback.waitStates(1) && sim.manager->getItsBatteryToolManagerYarvSession() != nullptr &&
                sim.manager->readAPIVersion(version, option) == 0 && version == std::to_string(api);
    }
    ~FacadeOverSimulator() { facade.setItsIBatteryToolManager(nullptr); }
    BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession& session()
    {
        return *sim.manager->getItsBatteryToolManagerYarvSession();
    }

    ManagerOverSimulator sim;
    facadetest::TestFacade facade;
    bool ready = false;
};

// A torque-controlled local program on the spindle, with values every version carries;
// its step and parameters are also under the tool's identifier, by which the step
// analysis looks them up.
std::unique_ptr<Cycle> localProgram(int spindle, int toolId)
{
    auto cycle = std::make_unique<Cycle>();
    cycle->setIId(258);
    cycle->setSDescription("Wheel nut");
    cycle->setBEnabled(true);
    cycle->getItsUniqueId()->setGuidPart1(0x11121314);
    cycle->getItsUniqueId()->setGuidPart4(0x41424344);
    auto* step = new TighteningStep(Enum_CONTROL_TORQUE);
    StopCondition* stop = step->getItsTighteningStrategy()->getItsStopCondition();
    static_cast<ControlTorque*>(stop)->setRTargetTorque(12.5);
    stop->setRAbortAngle(360);
    stop->getItsMonitoringTorque()->setRMinTorque(10);
    stop->getItsMonitoringTorque()->setRMaxTorque(15);
    stop->getItsMonitoringAngle()->setRMinAngle(10);
    stop->getItsMonitoringAngle()->setRMaxAngle(720);
    stop->getItsMonitoringAngle()->setRAngleThreshold(2);
    TighteningMotorCtrl* motor = step->getItsTighteningMotorCtrl();
    motor->setRRundownSpeed(500);
    motor->setRDownshiftSpeed(100);
    motor->setRDownshiftTorque(5);
    motor->setRTransitionTime(0.4);
    step->setRMaximumTime(10);
    auto* rotation = new RotationMacStep();
    auto* idBroche = new IdBroche(spindle);
    idBroche->setItsSpindleAction(step);
    rotation->addItsSpindleAction(step);
    rotation->addItsIdBroche(idBroche);
    if (toolId != spindle)
    {
        auto* identified = new IdBroche(toolId);
        identified->setItsSpindleAction(step);
        rotation->addItsIdBroche(identified);
    }
    rotation->setSEnabledSpindle(std::to_string(spindle));
    cycle->addItsMacStep(rotation);
    cycle->addItsMacStep(new EndMacStep());
    auto* parameters = new CycleParameterPerSpindle();
    parameters->setUiSpindleNumber(static_cast<uint32_t>(spindle));
    parameters->getItsCalibrationFactorsParameters()->setTRunReverseDirection(0);
    parameters->getItsMeasurementControl()->setRRemoveFastenerTorqueLimit(20);
    parameters->getItsMeasurementControl()->setRCycleStartTorque(1);
    parameters->getItsMeasurementControl()->setRPulseThreshold(3);
    cycle->addItsCycleParameterPerSpindle(parameters);
    if (toolId != spindle)
    {
        auto* identified = new CycleParameterPerSpindle();
        identified->setUiSpindleNumber(static_cast<uint32_t>(toolId));
        cycle->addItsCycleParameterPerSpindle(identified);
    }
    return cycle;
}

class LocalProgramOverFacade : public ::testing::TestWithParam<int>
{
};

} // namespace

// Written with sendPSetForHalqAdvanced and read back with readPSetFromHalqAdvanced: the
// block of the version's local-program frame fills the version's stored-data window, and
// the values come back.
TEST_P(LocalProgramOverFacade, AWrittenLocalProgramIsReadBack)
{
    const int api = GetParam();
    FacadeOverSimulator f(api, "localprogram");
    ASSERT_TRUE(f.ready);
    const int spindle = f.session().getMToolNumber();
    ToolParameters tool;
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(80);
    tool.getItsToolCharacteristics()->setRToolMaximumSpeed(1000);
    RunReverseParam runReverse;
    runReverse.setRRunReverseSpeed(40);
    std::unique_ptr<Cycle> written = localProgram(spindle, f.session().getMToolId());
    CheckReport report;
    ASSERT_EQ(f.facade.sendPSetForHalqAdvanced(written.get(), &runReverse, &tool, nullptr, &report), 0);

    Cycle* read = nullptr;
    RunReverseParam* readRunReverse = nullptr;
    ASSERT_EQ(f.facade.readPSetFromHalqAdvanced(258, read, tool, readRunReverse), 0);
    std::unique_ptr<Cycle> owned(read);
    std::unique_ptr<RunReverseParam> ownedRunReverse(readRunReverse);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getIId(), 258);
    EXPECT_EQ(read->getSDescription(), "Wheel nut");
    EXPECT_TRUE(read->getBEnabled());
    EXPECT_EQ(read->getItsUniqueId()->getGuidPart1(), 0x11121314u);
    EXPECT_EQ(read->getItsUniqueId()->getGuidPart4(), 0x41424344u);
    auto* rotation = dynamic_cast<RotationMacStep*>(read->getItsMacStep(0));
    ASSERT_NE(rotation, nullptr);
    ASSERT_NE(rotation->getItsIdBroche(spindle), nullptr);
    auto* step = dynamic_cast<TighteningStep*>(rotation->getItsIdBroche(spindle)->getItsSpindleAction());
    ASSERT_NE(step, nullptr);
    auto* stop = dynamic_cast<ControlTorque*>(step->getItsTighteningStrategy()->getItsStopCondition());
    ASSERT_NE(stop, nullptr);
    EXPECT_DOUBLE_EQ(stop->getRTargetTorque(), 12.5);
    EXPECT_DOUBLE_EQ(stop->getRAbortAngle(), 360);
    EXPECT_DOUBLE_EQ(stop->getItsMonitoringTorque()->getRMinTorque(), 10);
    EXPECT_DOUBLE_EQ(stop->getItsMonitoringTorque()->getRMaxTorque(), 15);
    EXPECT_DOUBLE_EQ(stop->getItsMonitoringAngle()->getRMaxAngle(), 720);
    EXPECT_DOUBLE_EQ(step->getItsTighteningMotorCtrl()->getRRundownSpeed(), 500);
    EXPECT_DOUBLE_EQ(step->getItsTighteningMotorCtrl()->getRDownshiftSpeed(), 100);
    EXPECT_DOUBLE_EQ(step->getRMaximumTime(), 10);
    const CycleParameterPerSpindle* parameters =
        read->getItsCycleParameterPerSpindle(static_cast<uint32_t>(spindle));
    ASSERT_NE(parameters, nullptr);
    EXPECT_DOUBLE_EQ(parameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit(), 20);
    // Only the version 58 block carries the run-reverse speed.
    if (api >= 58)
    {
        ASSERT_NE(readRunReverse, nullptr);
        EXPECT_DOUBLE_EQ(readRunReverse->getRRunReverseSpeed(), 40);
    }
    else
    {
        EXPECT_EQ(readRunReverse, nullptr);
    }
    EXPECT_TRUE(f.sim.end());
}

// One tool version of each local-program frame (40, 48, 49, 54, 58), and 57, the last of
// the 134-byte block, beside 58.
INSTANTIATE_TEST_SUITE_P(EveryLocalProgramFrame, LocalProgramOverFacade,
                         ::testing::Values(40, 48, 49, 54, 57, 58),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Api" + std::to_string(info.param); });

namespace
{

class ClockOverFacade : public ::testing::TestWithParam<int>
{
};

// The tool's clock as the tool side reads it: its registers copied from the chip, then
// read, in the session's byte order.
bool readToolClock(BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession& session,
                   TimeValue& clock)
{
    const uint8_t zero[2] = {0, 0};
    OctetData get(zero, 2);
    OctetData registers;
    if (session.writeAlpReference("HTR_Driver.Get()", get, false, 0, 0) != 0 ||
        !session.readAlpReference("HTR_Driver.M41T60", registers, 0, 0) || registers.getSize() != 8)
    {
        return false;
    }
    clock.setFromBCD(registers.getData(), true);
    return true;
}

} // namespace

// sendUpdateTime writes the PC's time into the clock chip: read back afterwards it is
// the time of the call, to the second.
TEST_P(ClockOverFacade, TheClockSetIsReadBack)
{
    FacadeOverSimulator f(GetParam(), "clock");
    ASSERT_TRUE(f.ready);
    TimeValue before, after, clock;
    ASSERT_TRUE(readToolClock(f.session(), clock));
    before.setToCurrentTime();
    ASSERT_NE(clock.getSeconds(), before.getSeconds());
    ASSERT_EQ(f.facade.sendUpdateTime(), 0);
    after.setToCurrentTime();
    ASSERT_TRUE(readToolClock(f.session(), clock));
    EXPECT_GE(clock.getSeconds(), before.getSeconds());
    EXPECT_LE(clock.getSeconds(), after.getSeconds());
    EXPECT_NE(f.sim.simulatorLog().find("clock chip set"), std::string::npos);
    EXPECT_TRUE(f.sim.end());
}

INSTANTIATE_TEST_SUITE_P(Versions, ClockOverFacade, ::testing::Values(54, 57, 58),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Api" + std::to_string(info.param); });

#endif
