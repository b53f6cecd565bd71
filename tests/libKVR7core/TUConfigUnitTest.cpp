#include "RecordingSerializer.h"
#include "RunReverseParam.h"
#include "TUConfig.h"
#include "TUConfigBT.h"
#include "TUConfigCabledTool.h"
#include "ToolConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
std::string capturedOf(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
} // namespace

TEST(TUConfigUnit, ConstructedForAnIndexAndAType)
{
    const std::int32_t bt = 2;
    TUConfig first(0, bt);
    EXPECT_EQ(first.getUiTUId(), 0u);
    EXPECT_EQ(first.getSName(), "Tightening unit - 1");
    EXPECT_EQ(first.getTTypeTU(), 2);
    EXPECT_NE(first.getItsTUConfigBT(), nullptr);

    struct Case
    {
        std::int32_t type;
        bool cabled, battery, logged;
    } cases[] = {{1, true, false, false}, {7, true, false, false}, {6, false, true, false},
                 {0, false, false, true}, {3, false, false, true}, {11, false, false, true}};
    for (const Case& c : cases)
    {
        std::string out = capturedOf(
            [&]
            {
                TUConfig u(4, c.type);
                EXPECT_EQ(u.getSName(), "Tightening unit - 5");
                EXPECT_EQ(u.getItsTUConfigCabledTool() != nullptr, c.cabled) << c.type;
                EXPECT_EQ(u.getItsTUConfigBT() != nullptr, c.battery) << c.type;
                EXPECT_EQ(u.getItsTUConfigSpecific() != nullptr, c.cabled || c.battery) << c.type;
            });
        EXPECT_EQ(out.find("Not handled eTypeTU=" + std::to_string(c.type)) != std::string::npos, c.logged)
            << out;
    }
}

TEST(TUConfigUnit, BatteryToolUnitCopiedComparedAndRoundTripped)
{
    TUConfig unit(1, 2);
    TUConfigBT* part = unit.getItsTUConfigBT();
    part->setBCurveEnabled(true);
    part->setSPairingIPAddress("10.0.0.5");
    part->newItsBTBuzzerConfig(7)->setUiBuzzerBeepCount(3);
    unit.newItsToolConfig()->setUiToolId(0);

    TUConfig copy(unit);
    ASSERT_NE(copy.getItsTUConfigBT(), nullptr);
    EXPECT_NE(copy.getItsTUConfigBT(), part);
    EXPECT_EQ(copy, unit);
    EXPECT_TRUE(copy.getBCurveEnabled());
    copy.getItsTUConfigBT()->getItsBTBuzzerConfig(2)->setBIsEntryEnabled(false);
    EXPECT_NE(copy, unit);

    // Kind 2 only hands out a battery-tool part; the down-cast checks the class.
    TUConfig wrong(0, 2);
    wrong.newItsTUConfigCabledTool();
    EXPECT_EQ(wrong.getItsTUConfigBT(), nullptr);
    EXPECT_NE(wrong, unit);
    TUConfig fromWrong(wrong);
    ASSERT_NE(fromWrong.getItsTUConfigBT(), nullptr); // a default part of the kind
    EXPECT_EQ(*fromWrong.getItsTUConfigBT(), TUConfigBT());

    // Written, then read back through the class names of the relations.
    RecordingSerializer attributes, relations;
    unit.serializeAttributes(attributes);
    unit.serializeRelations(relations);
    TUConfig back;
    back.unserializeAttributes(attributes);
    bool created = true;
    Serializable* readPart =
        back.unserializeGetCompositionPointer("itsTUConfigSpecific", "aTUConfigBTb", 0, created);
    ASSERT_NE(readPart, nullptr);
    EXPECT_FALSE(created);
    RecordingSerializer partAttributes, partRelations;
    part->serializeAttributes(partAttributes);
    readPart->unserializeAttributes(partAttributes);
    part->serializeRelations(partRelations);
    for (Serializable* entry : partRelations.relations[0].second)
    {
        Serializable* child =
            readPart->unserializeGetCompositionPointer("itsBTBuzzerConfig", "BTBuzzerConfig", 0, created);
        RecordingSerializer e;
        entry->serializeAttributes(e);
        child->unserializeAttributes(e);
        EXPECT_TRUE(readPart->unserializeFillMap("itsBTBuzzerConfig", child));
    }
    Serializable* tool = back.unserializeGetCompositionPointer("itsToolConfig", "ToolConfig", 0, created);
    RecordingSerializer t;
    unit.getItsToolConfig()[0]->serializeAttributes(t);
    tool->unserializeAttributes(t);
    EXPECT_EQ(back, unit);

    unit.reset();
    EXPECT_EQ(unit.getItsTUConfigSpecific(), nullptr);
    EXPECT_EQ(unit, TUConfig());
}

TEST(TUConfigUnit, SetPartReplacesAndOwnsIt)
{
    TUConfig u;
    TUConfigCabledTool* first = u.newItsTUConfigCabledTool();
    u.setItsTUConfigSpecific(first); // the held part: kept
    EXPECT_EQ(u.getItsTUConfigSpecific(), first);
    auto* other = new TUConfigBT();
    u.setItsTUConfigSpecific(other); // the former part is deleted, no leak
    EXPECT_EQ(u.getItsTUConfigSpecific(), other);
    u.setItsTUConfigSpecific(nullptr);
    EXPECT_EQ(u.getItsTUConfigSpecific(), nullptr);
}

TEST(TUConfigUnit, ToolDeletionOnlyTouchesTheUnitsTools)
{
    TUConfig u;
    ToolConfig* a = u.newItsToolConfig();
    ToolConfig* b = u.newItsToolConfig();
    a->setUiToolId(5);
    b->setUiToolId(6);
    ToolConfig outsider;
    u.deleteItsToolConfig(&outsider); // not in the list: left alone
    EXPECT_EQ(u.getNbToolConfigs(), 2u);
    u.deleteToolConfig(42);
    EXPECT_EQ(u.getNbToolConfigs(), 2u);
    u.deleteToolConfig(5);
    ASSERT_EQ(u.getNbToolConfigs(), 1u);
    EXPECT_EQ(u.getItsToolConfig()[0], b);
    u.deleteItsToolConfig(b);
    EXPECT_EQ(u.getNbToolConfigs(), 0u);
}

TEST(TUConfigUnit, ToolQueries)
{
    TUConfig u;
    EXPECT_EQ(u.getToolIdOfLowestDrivePosition(), -1);
    EXPECT_TRUE(u.isWithoutTriggerConfig());
    const int positions[] = {3, 1, 1};
    for (std::uint32_t i = 0; i < 3; ++i)
    {
        ToolConfig* tool = u.newItsToolConfig();
        tool->setUiToolId(10 + i);
        tool->setIDrivePosition(positions[i]);
    }
    EXPECT_EQ(u.getToolIdOfLowestDrivePosition(), 11);

    std::string out = capturedOf([&] { EXPECT_EQ(u.getNbCableTools(), 0u); });
    EXPECT_NE(out.find("itsTUConfigSpecific is NULL!"), std::string::npos);
    u.newItsTUConfigBT();
    u.setTTypeTU(2);
    EXPECT_EQ(u.getNbCableTools(), 0u);
    u.newItsTUConfigCabledTool();
    u.setTTypeTU(7);
    EXPECT_EQ(u.getNbCableTools(), 3u);

    TUConfig triggers;
    for (std::uint32_t id = 0; id < 2; ++id)
    {
        ToolConfig* tool = triggers.newItsToolConfig();
        tool->setUiToolId(id);
        tool->setTTriggerConfig(0);
    }
    EXPECT_TRUE(triggers.isWithoutTriggerConfig());
    triggers.setIIdMasterToolForTriggers(0);
    EXPECT_FALSE(triggers.isWithoutTriggerConfig());
    triggers.setIIdMasterToolForTriggers(-1);
    triggers.findToolConfig(1)->setTTriggerConfig(1);
    EXPECT_FALSE(triggers.isWithoutTriggerConfig());
}

TEST(TUConfigUnit, PresetsReachEveryTool)
{
    TUConfig u(0, 1);
    u.getItsTUConfigCabledTool()->setBCurveEnabled(false);
    u.newItsToolConfig();
    u.newItsToolConfig();
    u.applyRunReverseTurnsPreset();
    EXPECT_FALSE(u.getBStoreNonTighteningResults());
    for (ToolConfig* tool : u.getItsToolConfig())
        EXPECT_EQ(tool->getItsRunReverseParam()->getIMaxNumberOfTurns(), 180);

    TUConfig v(0, 1);
    v.getItsTUConfigCabledTool()->setBCurveEnabled(false);
    v.newItsToolConfig();
    v.applyCurveAndRunReversePreset();
    EXPECT_TRUE(v.getBCurveEnabled());
    EXPECT_EQ(v.getTRunReverseMode(), 2);
    EXPECT_FALSE(v.getBStoreNonTighteningResults());
    EXPECT_DOUBLE_EQ(v.getItsToolConfig()[0]->getItsRunReverseParam()->getRMinAngle(), 3.0);
    EXPECT_DOUBLE_EQ(v.getItsToolConfig()[0]->getItsRunReverseParam()->getRMinTorque(), 1.0);
}
