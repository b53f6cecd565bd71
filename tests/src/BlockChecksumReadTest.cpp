#include "DockLinkFixture.h"
#include "EnglishTexts.h"

using namespace docklink;

namespace
{

// A block of the docked tool's memory whose checksum fails (one byte of it changed after
// the checksums were made), and the reason the Read gives for it.
struct ChecksumBlockCase
{
    const char* name;
    int iOffset; // the changed byte, in the configuration memory
    const char* reason;
};

void PrintTo(const ChecksumBlockCase& c, std::ostream* os)
{
    *os << c.name;
}

const ChecksumBlockCase kChecksumBlocks[] = {
    {"ConfigurationBlock", 0x10, ToolTransfer::kReasonChecksumConfiguration},
    {"ExtendedConfiguration", 0x198 + 6, ToolTransfer::kReasonChecksumExtended},
    {"ApplicationZone", 0x754 + 0x20, ToolTransfer::kReasonChecksumZone},
    {"FasteningCounter", 0x1A6, ToolTransfer::kReasonChecksumCounters},
    {"TotalCounter", 0x1C4, ToolTransfer::kReasonChecksumCounters},
};

QByteArray withSpoiledByte(int iOffset)
{
    QByteArray memory = dockedConfiguration();
    memory[iOffset] = static_cast<char>(memory[iOffset] ^ 0x01);
    return memory;
}

class ChecksumBlockRead : public DockLinkFixture, public ::testing::WithParamInterface<ChecksumBlockCase>
{
};

} // namespace

// A Read of a tool whose block fails its checksum stores nothing and says which block
// failed and what the user can do, in words; the tool keeps its bytes.
TEST_P(ChecksumBlockRead, TheReadNamesTheBlockAndStoresNothing)
{
    const ChecksumBlockCase& c = GetParam();
    useSimulatorLink();
    endConnectionsAtOnce();
    ASSERT_NO_FATAL_FAILURE(startDock());
    const QByteArray spoiled = withSpoiledByte(c.iOffset);
    ASSERT_NO_FATAL_FAILURE(writeMemory(spoiled));
    ASSERT_NO_FATAL_FAILURE(restartDock());
    const QString sStored = db()->getToolBlob("T1");

    const TransferOutcome read = readTool();
    ASSERT_TRUE(read.bEnded) << read.text().toStdString();
    EXPECT_TRUE(read.names.contains("sg_toolConfigurationCorrupted")) << read.text().toStdString();
    EXPECT_FALSE(read.finished());
    EXPECT_TRUE(read.blobs.isEmpty());
    EXPECT_EQ(read.reasons, QStringList{c.reason});
    EXPECT_EQ(db()->getToolBlob("T1"), sStored);
    EXPECT_EQ(configurationOf(memoryPath(), PlantedMemory::SIZE).toHex(), spoiled.toHex());

    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    const QString sText = QCoreApplication::translate("QObject", c.reason);
    EXPECT_FALSE(sText.startsWith("DCT_MOT_")) << c.reason;
    EXPECT_TRUE(sText.contains("Nothing was read")) << sText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Simulator, ChecksumBlockRead, ::testing::ValuesIn(kChecksumBlocks),
                         [](const ::testing::TestParamInfo<ChecksumBlockCase>& info)
                         { return std::string(info.param.name); });
