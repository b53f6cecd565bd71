#include "TUConfig.h"
#include "ControllerCharacteristics.h"
#include "RecordingSerializer.h"
#include "TUConfigCabledTool.h"

#include <gtest/gtest.h>

#include <string>

TEST(TUConfig, NewUnitHasDefaultsAndNoTypedPart)
{
    TUConfig u;
    EXPECT_EQ(u.getTTypeTU(), 0);
    EXPECT_EQ(u.getIIdMasterToolForTriggers(), -1);
    EXPECT_EQ(u.getTPSetSelectionSource(), 1);
    EXPECT_TRUE(u.getBStoreNonTighteningResults());
    EXPECT_EQ(u.getUiMaxCurveSamplePoint(), 2000u);
    EXPECT_EQ(u.getEffectiveCurveOkStack(), 10u);
    EXPECT_EQ(u.getItsTUConfigSpecific(), nullptr);
    EXPECT_EQ(u.getItsTUConfigCabledTool(), nullptr);
    EXPECT_TRUE(u.getBCurveEnabled());
    EXPECT_FALSE(u.getBQuickStopRedundancy());
}

TEST(TUConfig, CabledToolPartIsGivenOnlyForTheCabledKind)
{
    TUConfig u;
    TUConfigCabledTool* part = u.newItsTUConfigCabledTool();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->getBCurveEnabled());
    EXPECT_EQ(u.getTTypeTU(), 0); // the type is not changed
    for (auto [type, cabled] : {std::pair{0, false},
                                {1, true},
                                {2, false},
                                {7, true},
                                {9, true},
                                {10, true},
                                {11, false},
                                {-1, false}})
    {
        u.setTTypeTU(type);
        EXPECT_EQ(u.getItsTUConfigCabledTool() != nullptr, cabled) << type;
        EXPECT_EQ(u.getItsTUConfigSpecific(), part);
    }
    u.setTTypeTU(1);
    u.setBQuickStopRedundancy(true);
    EXPECT_TRUE(u.getBQuickStopRedundancy());
    TUConfigCabledTool* replaced = u.newItsTUConfigCabledTool();
    EXPECT_FALSE(replaced->getBQuickStopRedundancy());
    u.deleteItsTUConfigSpecific();
    EXPECT_EQ(u.getItsTUConfigCabledTool(), nullptr);
}

TEST(TUConfig, CabledToolPartResetAndComparison)
{
    TUConfigCabledTool a;
    a.setBQuickStopRedundancy(true);
    a.setEStepMarkersOrder(3);
    a.reset();
    EXPECT_FALSE(a.getBCurveEnabled());
    EXPECT_TRUE(a.getBQuickStopRedundancy());
    EXPECT_EQ(a.getEStepMarkersOrder(), 3);

    TUConfigCabledTool b = a;
    b.setEStepMarkersOrder(-5);
    EXPECT_TRUE(a == &b);
    b.setBQuickStopRedundancy(false);
    EXPECT_TRUE(a != &b);
    TUConfigSpecific base;
    EXPECT_FALSE(a == &base);
    EXPECT_FALSE(a == nullptr);
}

TEST(TUConfig, CopyAndComparisonFollowTheAttributesAndTheCabledPart)
{
    TUConfig a;
    a.setTTypeTU(7);
    a.setSName("Line 4");
    a.newItsTUConfigCabledTool()->setEStepMarkersOrder(2);
    TUConfig b(a);
    ASSERT_NE(b.getItsTUConfigCabledTool(), nullptr);
    EXPECT_NE(b.getItsTUConfigCabledTool(), a.getItsTUConfigCabledTool());
    EXPECT_EQ(b.getEStepMarkersOrder(), 2);
    EXPECT_EQ(a, b);

    b.setBCoefficientPerPSet(true);
    EXPECT_NE(a, b);
    b = a;
    b.setBQuickStopRedundancy(true);
    EXPECT_NE(a, b);
    b.deleteItsTUConfigSpecific();
    EXPECT_NE(a, b);

    b.reset();
    EXPECT_EQ(b, TUConfig());
    EXPECT_EQ(b.getItsTUConfigSpecific(), nullptr);
}

TEST(TUConfig, UnitsOfUnknownKindWithPartsAreUnequalAndLogged)
{
    TUConfig a, b;
    a.newItsTUConfigCabledTool();
    b.newItsTUConfigCabledTool();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(a == b);
    EXPECT_NE(
        testing::internal::GetCapturedStdout().find("Unknown type of TUConfigSpecific (getTTypeTU()=0)"),
        std::string::npos);
}

TEST(TUConfig, EffectiveStacksShareTheControllerCapacity)
{
    // No controller: the capacity is unknown and the stacks set are the stacks kept.
    ASSERT_EQ(IControllerCharacteristics::GetInstance(), nullptr);
    TUConfig withoutService;
    withoutService.setUiCurveOkStack(50);
    withoutService.setUiCurveNokStack(3);
    EXPECT_EQ(withoutService.getEffectiveCurveOkStack(), 50u);
    EXPECT_EQ(withoutService.getEffectiveCurveNokStack(), 3u);

    ControllerCharacteristics service;
    ASSERT_EQ(IControllerCharacteristics::GetInstance(), &service);
    struct Case
    {
        int capacity;
        unsigned ok, nok, effectiveOk, effectiveNok;
    } cases[] = {{100, 10, 30, 25, 75},
                 {10, 1, 2, 3, 7},
                 {7, 0, 0, 4, 3},
                 {20, 5, 15, 5, 15},
                 {0, 4, 9, 4, 9},
                 // Large stacks: the product and the sum do not wrap, the shares stay within the capacity.
                 {2000, 3000000, 1, 1999, 1},
                 {100, 0xFFFFFFFFu, 1, 99, 1},
                 {100, 1, 0xFFFFFFFFu, 0, 100}};
    for (const Case& c : cases)
    {
        service.getMergedCharacteristics()->setUiNbMaxCurve(c.capacity);
        TUConfig u;
        u.setUiCurveOkStack(c.ok);
        u.setUiCurveNokStack(c.nok);
        EXPECT_EQ(u.getEffectiveCurveOkStack(), c.effectiveOk) << c.capacity;
        EXPECT_EQ(u.getEffectiveCurveNokStack(), c.effectiveNok) << c.capacity;
        TUConfig copy;
        copy = u;
        EXPECT_EQ(copy.getEffectiveCurveOkStack(), c.effectiveOk);
    }
}

TEST(TUConfig, AttributesComeBackAndBadEnumerationsTakeTheirDefaults)
{
    TUConfig u;
    u.setUiTUId(3);
    u.setSComment("c");
    u.setTTypeTU(10);
    u.setTRunReverseMode(6);
    u.setBStoreBatchIncrementResults(true);
    RecordingSerializer s;
    u.serializeAttributes(s);
    EXPECT_EQ(s.written.size(), 23u);
    EXPECT_EQ(s.indexOf("bUnauthorizedTool"), 20);
    TUConfig back;
    back.unserializeAttributes(s);
    EXPECT_EQ(back, u);

    RecordingSerializer bad;
    bad.writeInt32(19, "tTypeTU", 11);
    bad.writeInt32(18, "tRunningMode", 65536 + 1); // held in 16 bits: 1
    TUConfig target;
    target.setBStoreBatchIncrementResults(true);
    target.setTPSetSelectionSource(4);
    testing::internal::CaptureStdout();
    target.unserializeAttributes(bad);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Reading Error param : tTypeTU set to default value : TYPE_TU_UNDEFINED"),
              std::string::npos)
        << out;
    EXPECT_EQ(target.getTTypeTU(), 0);
    EXPECT_EQ(target.getTRunningMode(), 1);
    EXPECT_EQ(target.getTPSetSelectionSource(), 1); // missing key: the default
    EXPECT_FALSE(target.getBStoreBatchIncrementResults());
}

TEST(TUConfig, TypedPartIsCreatedFromItsClassNameAndWritten)
{
    TUConfig u;
    bool created = true;
    Serializable* part =
        u.unserializeGetCompositionPointer("itsTUConfigSpecific", "xTUConfigCabledToolx", 0, created);
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(created);
    EXPECT_EQ(part, u.getItsTUConfigSpecific());

    testing::internal::CaptureStdout();
    EXPECT_EQ(u.unserializeGetCompositionPointer("itsToolConfigX", "ToolConfig", 0, created), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Cannot unserialize unknown sCompName"),
              std::string::npos);

    RecordingSerializer s;
    u.serializeRelations(s);
    ASSERT_EQ(s.relations.size(), 3u);
    EXPECT_EQ(s.relations[0].first, "itsSocketsCollectionsByPset");
    EXPECT_EQ(s.relations[1].first, "itsToolConfig");
    EXPECT_TRUE(s.relations[1].second.empty());
    EXPECT_EQ(s.relations[2].first, "itsTUConfigSpecific");
    EXPECT_EQ(s.relations[2].second[0], part);

    TUConfigCabledTool cabled;
    cabled.setBCurveEnabled(false);
    cabled.setBQuickStopRedundancy(true);
    cabled.setEStepMarkersOrder(-5);
    RecordingSerializer a;
    cabled.serializeAttributes(a);
    EXPECT_EQ(a.written, (std::vector<std::pair<int, std::string>>{
                             {2, "bCurveEnabled"}, {42, "bQuickStopRedundancy"}, {43, "eStepMarkersOrder"}}));
    TUConfigCabledTool readBack;
    readBack.unserializeAttributes(a);
    EXPECT_FALSE(readBack.getBCurveEnabled());
    EXPECT_TRUE(readBack.getBQuickStopRedundancy());
    EXPECT_EQ(readBack.getEStepMarkersOrder(), -5);
}
