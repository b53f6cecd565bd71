#include "EndMacStep.h"
#include "JumpMacStep.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"
#include "SynchroMacStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

TEST(MacStep, DefaultsAndTypeIds)
{
    JumpMacStep jump;
    SynchroMacStep synchro;
    EndMacStep end;
    EXPECT_EQ(jump.getSComment(), " ");
    EXPECT_EQ(jump.getNumOfTheStep(), 0u);
    EXPECT_EQ(jump.getUiStepNumber(), 1u);
    EXPECT_EQ(synchro.getUiMaxWaitTimeMs(), 10000u);
    EXPECT_EQ(jump.getMacStepType(), tyJUMP_MAC_STEP);
    EXPECT_EQ(end.getMacStepType(), tyEND_MAC_STEP);
    EXPECT_EQ(synchro.getMacStepType(), tySYNCHRO_MAC_STEP);
    EXPECT_EQ(end.getClassName(), "EndMacStep");
}

TEST(MacStep, EqualityComparesClassAndEveryField)
{
    EndMacStep end;
    JumpMacStep jump;
    EXPECT_FALSE(end == jump);
    EXPECT_FALSE(jump == end);

    EndMacStep blankComment;
    blankComment.setSComment("");
    EXPECT_NE(end, blankComment);

    SynchroMacStep a, b;
    b.setUiMaxWaitTimeMs(10001);
    EXPECT_NE(a, b);
    b.setUiMaxWaitTimeMs(10000);
    b.setNumOfTheStep(2);
    EXPECT_NE(a, b);
}

TEST(MacStep, CloneIsEqualAndDistinctAndResetRestoresDefaults)
{
    SynchroMacStep synchro;
    synchro.setBStopAfterMaxWaitTime(true);
    synchro.setTSynchroSource(42);
    std::unique_ptr<MacStep> clone(synchro.clone());
    EXPECT_NE(clone.get(), &synchro);
    EXPECT_TRUE(*clone == synchro);

    JumpMacStep jump;
    jump.setNumOfTheStep(4);
    jump.setUiStepNumber(7);
    jump.setSComment("x");
    jump = std::as_const(jump);
    EXPECT_EQ(jump.getUiStepNumber(), 7u);
    jump.resetToDefaults();
    EXPECT_EQ(jump.getNumOfTheStep(), 0u);
    EXPECT_EQ(jump.getUiStepNumber(), 1u);
    EXPECT_EQ(jump.getSComment(), " ");
}

TEST(MacStep, AttributesWriteBaseFirstAndReadBack)
{
    SynchroMacStep synchro;
    synchro.setSComment("wait");
    synchro.setNumOfTheStep(3);
    synchro.setBHoldingFinalTorqueSynchro(true);
    synchro.setTSynchroSource(-5);
    synchro.setUiHoldingFinalTorqueTimeMs(250);
    synchro.setUiMaxWaitTimeMs(1);
    RecordingSerializer s;
    synchro.serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{0, "sComment"},
                                                                   {1, "NumOfTheStep"},
                                                                   {100, "bHoldingFinalTorqueSynchro"},
                                                                   {101, "bStopAfterMaxWaitTime"},
                                                                   {102, "tSynchroSource"},
                                                                   {103, "uiHoldingFinalTorqueTimeMs"},
                                                                   {104, "uiMaxWaitTimeMs"}}));
    SynchroMacStep back;
    treeRoundTrip(synchro, back);
    EXPECT_EQ(back, synchro);

    JumpMacStep jump;
    jump.setUiStepNumber(9);
    JumpMacStep jumpBack;
    treeRoundTrip(jump, jumpBack);
    EXPECT_EQ(jumpBack.getUiStepNumber(), 9u);
}
