#include "RecordingSerializer.h"
#include "ScannerConfig.h"
#include "TUConfig.h"
#include "ToolConfig.h"
#include "ToolConfigBT.h"

#include <gtest/gtest.h>

namespace
{
ToolConfig* addTool(TUConfig& unit, std::int32_t type, std::uint32_t id, std::int32_t drive)
{
    ToolConfig* tool = unit.newItsToolConfig();
    tool->setTTypeTool(type);
    tool->setUiToolId(id);
    tool->setIDrivePosition(drive);
    return tool;
}
} // namespace

TEST(TUConfigTools, ListFindCopyAndCompare)
{
    TUConfig unit;
    unit.setUiTUId(4);
    EXPECT_EQ(unit.getNbToolConfigs(), 0u);
    ToolConfig* first = addTool(unit, 2, 4, 0);
    first->newItsToolConfigBT();
    first->newItsScannerConfig()->setUiMaxScanTime(5);
    ToolConfig* second = addTool(unit, 2, 7, 1);
    ToolConfig* twin = addTool(unit, 2, 7, 2);
    EXPECT_EQ(unit.getNbToolConfigs(), 3u);
    EXPECT_EQ(unit.findToolConfig(7), second) << "the first of two with one number";
    EXPECT_NE(unit.findToolConfig(7), twin);
    EXPECT_EQ(unit.findToolConfig(9), nullptr);
    EXPECT_EQ(unit.getItsToolConfig(), (std::vector<ToolConfig*>{first, second, twin}));

    TUConfig copy(unit);
    EXPECT_TRUE(copy == unit);
    ASSERT_EQ(copy.getNbToolConfigs(), 3u);
    EXPECT_NE(copy.getItsToolConfig()[0], first);
    EXPECT_EQ(copy.getItsToolConfig()[0]->getItsScannerConfig()->getUiMaxScanTime(), 5u);
    EXPECT_TRUE(copy.isSameToolSetup(unit));

    copy.getItsToolConfig()[1]->setUiTriggerSafetyTimeMs(20);
    EXPECT_TRUE(copy != unit);
    EXPECT_TRUE(copy.isSameToolSetup(unit)) << "only kind, number and drive position";
    copy.getItsToolConfig()[2]->setIDrivePosition(5);
    EXPECT_FALSE(copy.isSameToolSetup(unit));

    TUConfig shorter;
    shorter.setUiTUId(4);
    addTool(shorter, 2, 4, 0);
    EXPECT_FALSE(shorter == unit);
    EXPECT_FALSE(shorter.isSameToolSetup(unit));
    shorter = unit;
    EXPECT_TRUE(shorter == unit);

    TUConfig empty;
    TUConfig emptyToo;
    EXPECT_TRUE(empty.isSameToolSetup(emptyToo));
    empty.setTTypeTU(3);
    emptyToo.setTTypeTU(3);
    EXPECT_FALSE(empty.isSameToolSetup(emptyToo)) << "type 3 is never the same";

    unit.reset();
    EXPECT_EQ(unit.getNbToolConfigs(), 0u);
}

TEST(TUConfigTools, ToolsAreWrittenAndCreatedWhileReading)
{
    TUConfig unit;
    ToolConfig* a = addTool(unit, 1, 0, 0);
    ToolConfig* b = addTool(unit, 1, 1, 1);
    RecordingSerializer s;
    unit.serializeRelations(s);
    ASSERT_EQ(s.relations.size(), 3u);
    EXPECT_EQ(s.relations[1].first, "itsToolConfig");
    EXPECT_EQ(s.relations[1].second, (std::vector<Serializable*>{a, b}));

    bool created = true;
    Serializable* made = unit.unserializeGetCompositionPointer("itsToolConfig", "ToolConfig", 0, created);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, unit.getItsToolConfig().back());
    EXPECT_EQ(unit.getNbToolConfigs(), 3u);
    testing::internal::CaptureStdout();
    EXPECT_EQ(unit.unserializeGetCompositionPointer("itsToolConfig", "ToolConfigBT", 0, created), nullptr);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Cannot unserialize unknown sCompNameitsToolConfig"), std::string::npos) << log;
    EXPECT_EQ(unit.getNbToolConfigs(), 3u);
}
