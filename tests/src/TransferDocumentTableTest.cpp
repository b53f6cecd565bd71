#include "TransferDocumentTable.h"

#include "../widgets/TempAppFolder.h"
#include "EnglishTexts.h"
#include "OVikConfigApp.h"
#include "Settings.h"
#include "SharedAppState.h"
#include "ToolCfgBlocks.h"
#include "ToolTransfer.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

using namespace TransferDocumentTable;

namespace
{
const quint32 kSeed = 20261219;
// Generated documents for each type, accessory, working mode and speed count.
const int kDocumentsPerCombination = 14;

class TableTransfer : public ToolTransfer
{
public:
    TableTransfer() : ToolTransfer("tool-table", "ttyDock0", "ttyDock9", nullptr) {}
    OvikTool& tool() { return m_tool; }
    OvikToolCfg& image() { return m_toolCfg; }
};

// The blocks a Write sends, as the image holds them.
struct Block
{
    int offset;
    int size;
};
const Block kBlocks[] = {{ToolCfgMap::TOOL_CFG, ToolCfgMap::TOOL_CFG_SIZE},
                         {ToolCfgMap::TOOL_EXT_CFG, ToolCfgMap::TOOL_EXT_CFG_SIZE},
                         {ToolCfgMap::APPLICATION_ZONE, ToolCfgMap::APPLICATION_ZONE_SIZE}};

// One row of the table: Write off with a reason, or what a Read of the Write gave back.
struct Outcome
{
    bool bWriteOff = false;
    QString sReason;
    QStringList differences;
    // The blocks the Write sent.
    QByteArray written;
};

// The blocks of an image, one after the other.
QByteArray imageBlocks(const OvikToolCfg& image)
{
    QByteArray bytes;
    for (const Block& block : kBlocks)
    {
        QByteArray part(block.size, '\0');
        image.readImageBytes(block.offset, static_cast<quint8>(block.size),
                             reinterpret_cast<quint8*>(part.data()));
        bytes += part;
    }
    return bytes;
}

void putImageBlocks(OvikToolCfg& image, const QByteArray& bytes)
{
    int used = 0;
    for (const Block& block : kBlocks)
    {
        image.writeImageBytes(block.offset, static_cast<quint8>(block.size),
                              reinterpret_cast<const quint8*>(bytes.constData()) + used);
        used += block.size;
    }
}

// The address in the tool's memory of a byte of imageBlocks.
int addressOf(int iIndex)
{
    for (const Block& block : kBlocks)
    {
        if (iIndex < block.size)
            return block.offset + iIndex;
        iIndex -= block.size;
    }
    return -1;
}

// The Write of a stored document over a tool holding `memory`, then the Read of the tool
// into the same entry, through the calls the transfers make.
Outcome writeThenRead(const QString& sDocument, const QByteArray& memory)
{
    Outcome outcome;
    TableTransfer writer;
    if (!writer.tool().unserialize(sDocument))
    {
        outcome.differences << QStringLiteral("the document does not load");
        return outcome;
    }
    if (!writer.tool().checkToolSpeeds(&outcome.sReason))
    {
        outcome.bWriteOff = true;
        return outcome;
    }
    putImageBlocks(writer.image(), memory);
    writer.updateToolCfgFromData();
    const QByteArray written = imageBlocks(writer.image());
    outcome.written = written;

    TableTransfer reader;
    reader.tool().unserialize(sDocument);
    putImageBlocks(reader.image(), written);
    reader.updateDataFromToolCfg();
    OvikTool stored;
    stored.unserialize(sDocument);
    OvikTool readBack;
    const QString sReadBack = documentText(reader.tool());
    readBack.unserialize(sReadBack);
    outcome.differences = differences(stored, readBack);

    // The tool holds what the document it gave back writes, byte for byte: a Write sends
    // nothing that a Read leaves out.
    TableTransfer again;
    again.tool().unserialize(sReadBack);
    putImageBlocks(again.image(), written);
    again.updateToolCfgFromData();
    const QByteArray rewritten = imageBlocks(again.image());
    for (int i = 0; i < written.size(); ++i)
        if (written.at(i) != rewritten.at(i))
            outcome.differences << QStringLiteral("byte 0x%1: written %2, the document read back writes %3")
                                       .arg(addressOf(i), 3, 16, QLatin1Char('0'))
                                       .arg(quint8(written.at(i)), 2, 16, QLatin1Char('0'))
                                       .arg(quint8(rewritten.at(i)), 2, 16, QLatin1Char('0'));
    return outcome;
}

// A Write-off reason names a page, the value found there and the range or value it takes.
bool namesValuePageAndRange(const QString& sReason)
{
    static const QRegularExpression page(
        QStringLiteral("^Write is off: .* on the (Tool|PSet|Tool accessory) page"));
    static const QRegularExpression range(
        QStringLiteral("(range of -?[0-9.]+ to -?[0-9.]+ (rpm|turns)|takes only [^,]+\\.)"));
    static const QRegularExpression value(QStringLiteral(" is \\S"));
    return page.match(sReason).hasMatch() && range.match(sReason).hasMatch() &&
           value.match(sReason).hasMatch();
}

class TransferDocumentTableTest : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        Settings::deleteInstance();
        Settings::Instance();
        app()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
    }
    void TearDown() override
    {
        Settings::deleteInstance();
        TempAppFolder::TearDown();
    }

    EnglishTexts m_english;

    static QString toolFile(const QString& sType)
    {
        return app()->getToolTypeLoader()->getToolFilePath(sType);
    }

    // A document of the type in the combination, its fields generated.
    static QString makeDocument(const QString& sType, int accessory, int mode, quint32 speeds, Generator& g,
                                Pick pick)
    {
        OvikTool t;
        t.initDefault(sType);
        t.Tool_identifier = QStringLiteral("table");
        t.Tool_platform_revision = g.coin() ? QStringLiteral("QV03") : QStringLiteral("TK29");
        t.Tool_accessory_type = static_cast<OvikTool::Enum_ToolAccessory>(accessory);
        t.Working_mode = static_cast<OvikTool::Enum_WorkingMode>(mode);
        t.Number_speed_enable = speeds;
        generate(t, toolFile(sType), g, pick);
        return documentText(t);
    }

    static QByteArray memoryOf(Generator& g)
    {
        QByteArray memory(ToolCfgMap::TOOL_CFG_SIZE + ToolCfgMap::TOOL_EXT_CFG_SIZE +
                              ToolCfgMap::APPLICATION_ZONE_SIZE,
                          '\0');
        for (char& c : memory)
        {
            c = static_cast<char>(g.between(0, 255));
        }
        if (g.coin())
        {
            // Now and then the tool holds a comment date of its own.
            const QByteArray date = g.date(Pick::InRange).toString("dd/MM/yy").toLatin1();
            memory.replace(ToolCfgMap::TOOL_CFG_SIZE + ToolCfgMap::TOOL_EXT_CFG_SIZE + 0x29, date.size(),
                           date);
        }
        return memory;
    }
};

// A sample document: one speed of 200 rpm, tightening and run-reverse, reverse once, 360
// degrees, with the accessory and ratio given.
void sampleTool(OvikTool& t, const QString& sType, int accessory, double ratio)
{
    t.initDefault(sType);
    t.Tool_identifier = QStringLiteral("table");
    t.Tool_accessory_type = static_cast<OvikTool::Enum_ToolAccessory>(accessory);
    t.Tool_accessory_gear_ratio = ratio;
    t.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
    t.Number_speed_enable = 1;
    t.Reverse_mode = false;
    t.Unscrewing_angle_value = 360;
    t.Run_reverse_speed_value = 200;
    t.First_speed_value = 200;
    t.Second_speed_value = 200;
}

QByteArray blankMemory()
{
    return QByteArray(
        ToolCfgMap::TOOL_CFG_SIZE + ToolCfgMap::TOOL_EXT_CFG_SIZE + ToolCfgMap::APPLICATION_ZONE_SIZE, '\0');
}

QString failureText(quint32 seed, const QString& sDocument, const QString& sWhat)
{
    OvikTool t;
    t.unserialize(sDocument);
    return QStringLiteral("seed %1\ndocument: %2\n%3").arg(seed).arg(describe(t), sWhat);
}
} // namespace

// One case per accessory and working mode: every shipped type and speed count, each with
// its generated documents and its hand edges.
class TransferDocumentTableRow : public TransferDocumentTableTest,
                                 public ::testing::WithParamInterface<std::tuple<int, int>>
{
};

// Every generated document: Write is off and says why, or the Read of what it wrote gives
// the document back.
TEST_P(TransferDocumentTableRow, WriteIsOffWithItsReasonOrAReadGivesTheDocumentBack)
{
    const int accessory = std::get<0>(GetParam());
    const int mode = std::get<1>(GetParam());
    const QStringList types = app()->getToolTypeLoader()->getToolTypeNames();
    ASSERT_FALSE(types.isEmpty());
    ASSERT_TRUE(m_english.loaded());
    const quint32 seed = kSeed + static_cast<quint32>(accessory * 3 + mode);
    Generator g(seed);
    int iWritten = 0;
    int iOff = 0;
    const Pick edges[] = {Pick::InRange, Pick::Low, Pick::High, Pick::Zero, Pick::Code};
    for (const QString& sType : types)
    {
        for (quint32 speeds = 1; speeds <= 3; ++speeds)
        {
            for (int i = 0; i < kDocumentsPerCombination; ++i)
            {
                const Pick pick = i < 5 ? edges[i] : i < 8 ? Pick::InRange : Pick::Random;
                const QString sDocument = makeDocument(sType, accessory, mode, speeds, g, pick);
                const Outcome outcome = writeThenRead(sDocument, memoryOf(g));
                if (outcome.bWriteOff)
                {
                    ++iOff;
                    EXPECT_TRUE(namesValuePageAndRange(outcome.sReason))
                        << failureText(seed, sDocument, QStringLiteral("Write off: ") + outcome.sReason)
                               .toStdString();
                    // A document whose every field is in its range is written.
                    EXPECT_NE(pick, Pick::InRange)
                        << failureText(seed, sDocument,
                                       QStringLiteral("in range, Write off: ") + outcome.sReason)
                               .toStdString();
                    continue;
                }
                ++iWritten;
                EXPECT_TRUE(outcome.differences.isEmpty())
                    << failureText(seed, sDocument, outcome.differences.join('\n')).toStdString();
            }
        }
    }
    // Both outcomes occur: the table checks written documents, not only refusals.
    EXPECT_GT(iWritten, 0);
    EXPECT_GT(iOff, 0);
}

INSTANTIATE_TEST_SUITE_P(AccessoryAndMode, TransferDocumentTableRow,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(0, 1, 2)));

// The values a Write computes, on the sample tool: each one it would change, or one the
// tool's memory cannot tell, turns Write off with a reason naming it, its page and what it
// takes.
TEST_F(TransferDocumentTableTest, AValueTheWriteWouldChangeTurnsWriteOffWithItsReason)
{
    ASSERT_TRUE(m_english.loaded());
    const QString sType = QStringLiteral("OVK-S 8 - 95 100 031 11");
    struct Case
    {
        const char* what;
        int accessory;
        double ratio;
        std::function<void(OvikTool&)> edit;
        const char* reason;
    };
    const Case cases[] = {
        {"first speed 600 at 3.25", 1, 3.25, [](OvikTool& t) { t.First_speed_value = 600; },
         "Speed on the PSet page is 600 rpm, outside the speed range of 46 to 369 rpm that the tool gives "
         "with the gear ratio 3.25 on the Tool accessory page."},
        {"three speeds without rundown turns", 0, 1.0,
         [](OvikTool& t)
         {
             t.Number_speed_enable = 3;
             t.Second_turn_count = 0;
         },
         "Rundown nb turns on the PSet page is 0, outside the range of 1 to 255 turns"},
        {"closed crowfoot, gear ratio 0", 1, 0.0, [](OvikTool&) {},
         "Gear ratio on the Tool accessory page is 0, and a tool with the Closed crowfoot on the Tool "
         "accessory page "
         "takes only a gear ratio above 0."},
    };
    for (const Case& c : cases)
    {
        OvikTool t;
        sampleTool(t, sType, c.accessory, c.ratio);
        c.edit(t);
        const QString sDocument = documentText(t);
        const Outcome outcome = writeThenRead(sDocument, blankMemory());
        EXPECT_TRUE(outcome.bWriteOff) << c.what << ": " << outcome.differences.join('\n').toStdString();
        EXPECT_TRUE(outcome.sReason.contains(QString::fromUtf8(c.reason)))
            << c.what << ": " << outcome.sReason.toStdString();
        EXPECT_TRUE(namesValuePageAndRange(outcome.sReason))
            << c.what << ": " << outcome.sReason.toStdString();
    }
}

// The speeds an accessory's Write brings into the range its ratio leaves (on the sample tool,
// 46 to 369 rpm at 3.25, 30 to 240 at 5): never Write off, the pages show what it sends and
// a Read gives that back.
TEST_F(TransferDocumentTableTest, TheAccessoryWritesTheSpeedsBroughtIntoItsRangeAsItsPagesShow)
{
    const QString sType = QStringLiteral("OVK-S 8 - 95 100 031 11");
    struct Case
    {
        const char* what;
        int accessory;
        double ratio;
        quint32 speeds;
        double second;
        quint32 runReverse;
        int offset; // of the speed in the configuration block
        quint16 sent;
    };
    const Case cases[] = {
        {"closed crowfoot, run-reverse 600 at 3.25", 1, 3.25, 1, 200, 600, 0x66, 369},
        {"open crowfoot, run-reverse 600 at 3.25", 2, 3.25, 1, 200, 600, 0x66, 369},
        {"open crowfoot, run-reverse 0 at 3.25", 2, 3.25, 1, 200, 0, 0x66, 46},
        {"one speed, second speed 300 at 5", 1, 5.0, 1, 300, 200, 0x46, 240},
        {"one speed, second speed 65535 at 5", 1, 5.0, 1, 65535, 200, 0x46, 240},
        {"closed crowfoot, two speeds 200 / 300 at 5", 1, 5.0, 2, 300, 200, 0x46, 240},
        {"open crowfoot, two speeds 200 / 0 at 5", 2, 5.0, 2, 0, 200, 0x46, 30},
    };
    for (const Case& c : cases)
    {
        OvikTool t;
        sampleTool(t, sType, c.accessory, c.ratio);
        t.Number_speed_enable = c.speeds;
        t.Second_speed_value = c.second;
        t.Run_reverse_speed_value = c.runReverse;
        const Outcome outcome = writeThenRead(documentText(t), blankMemory());
        ASSERT_FALSE(outcome.bWriteOff) << c.what << ": " << outcome.sReason.toStdString();
        EXPECT_TRUE(outcome.differences.isEmpty())
            << c.what << ": " << outcome.differences.join('\n').toStdString();
        const quint16 sent =
            quint16(quint8(outcome.written.at(c.offset)) | quint8(outcome.written.at(c.offset + 1)) << 8);
        EXPECT_EQ(sent, c.sent) << c.what;
    }
}

// The closed crowfoot's values the Write no longer refuses, each one alone on the sample
// tool: a Write and the Read after it give back every value the pages show, the mode and
// reverse the Tool page offers, and the angle it shows, 360, in place of the stored one.
TEST_F(TransferDocumentTableTest, TheClosedCrowfootWritesItsModeReverseAndTheAngleItsPageShows)
{
    const QString sType = QStringLiteral("OVK-S 8 - 95 100 031 11");
    struct Case
    {
        const char* what;
        std::function<void(OvikTool&)> edit;
        quint32 uiAngle;
        OvikTool::Enum_WorkingMode mode;
        bool bAlternate;
    };
    const Case cases[] = {
        {"360, tightening and run-reverse, reverse alternate", [](OvikTool& t) { t.Reverse_mode = true; },
         360, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE, true},
        {"tightening only", [](OvikTool& t) { t.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_ONLY; }, 360,
         OvikTool::WORKING_MODE_TIGHTENING_ONLY, false},
        {"run-reverse only, alternate",
         [](OvikTool& t)
         {
             t.Working_mode = OvikTool::WORKING_MODE_RUNREVERSE_ONLY;
             t.Reverse_mode = true;
         },
         360, OvikTool::WORKING_MODE_RUNREVERSE_ONLY, true},
        {"the mode code no mode names", [](OvikTool& t) { t.Working_mode = OvikTool::WORKING_MODE_UNKNOWN; },
         360, OvikTool::WORKING_MODE_UNKNOWN, false},
        {"angle 156, its switch off",
         [](OvikTool& t)
         {
             t.Activate_unscrewing_angle_value = false;
             t.Unscrewing_angle_value = 156;
         },
         360, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE, false},
        {"angle 45", [](OvikTool& t) { t.Unscrewing_angle_value = 45; }, 360,
         OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE, false},
        {"angle 7650", [](OvikTool& t) { t.Unscrewing_angle_value = 7650; }, 360,
         OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        OvikTool t;
        sampleTool(t, sType, OvikTool::ACCESSORY_CLOSED_CROWFOOT, 1.0);
        t.Activate_unscrewing_angle_value = true;
        c.edit(t);
        const QString sDocument = documentText(t);
        const Outcome outcome = writeThenRead(sDocument, blankMemory());
        EXPECT_FALSE(outcome.bWriteOff) << outcome.sReason.toStdString();
        EXPECT_TRUE(outcome.differences.isEmpty()) << outcome.differences.join('\n').toStdString();

        // What the tool holds after the Write, read into a fresh entry.
        TableTransfer writer;
        ASSERT_TRUE(writer.tool().unserialize(sDocument));
        writer.updateToolCfgFromData();
        TableTransfer reader;
        reader.tool().unserialize(sDocument);
        putImageBlocks(reader.image(), imageBlocks(writer.image()));
        reader.updateDataFromToolCfg();
        EXPECT_EQ(reader.tool().Unscrewing_angle_value, c.uiAngle);
        EXPECT_EQ(reader.tool().Working_mode, c.mode);
        EXPECT_EQ(reader.tool().Reverse_mode, c.bAlternate);
        // The document the Write hands back holds the same.
        EXPECT_EQ(writer.tool().Unscrewing_angle_value, c.uiAngle);
    }
}
