/*
 * Feeds ToolDeceleration small CSV texts and checks the two times it gives for a model, with
 * ramp-down on and off. Times in the table are hexadecimal; a model without a row is looked up
 * through the tool host's loader in its settings file. The fixture therefore installs a host with
 * its own loader, which a case fills when it needs the fallback. Captured log lines are compared
 * word for word, so changing a message in the class means changing it here.
 */
#include "ToolDeceleration.h"
#include "OvikToolHost.h"
#include "ToolSettingsFile.h"
#include "ToolTypeLoader.h"

#include "../widgets/MessageCapture.h"

namespace
{
// Gives the fallback a loader that a case can fill through m_host.m_loader.
class LoaderHost : public OvikToolHost
{
public:
    ToolTypeLoader* getToolTypeLoader() override { return &m_loader; }
    QObject* getMainWindow() const override { return nullptr; }
    ToolTypeLoader m_loader;
};
} // namespace

class ToolDecelerationTest : public ToolSettingsFolder
{
protected:
    void SetUp() override
    {
        ToolSettingsFolder::SetUp();
        OvikToolHost::setOverride(&m_host);
    }
    // Clears the pointer while m_host still exists.
    void TearDown() override { OvikToolHost::setOverride(nullptr); }

    QString csv(const QByteArray& content) { return writePlainFile("decelerations.csv", content); }

    static quint16 enabled(const ToolDeceleration& table, const QString& model)
    {
        // Preset to a value few rows hold, so a call that reports success without writing the time
        // is noticed by the caller's comparison.
        quint16 time = 0xFFFF;
        EXPECT_TRUE(table.getAccelerationRampDownEnable(model, time)) << model.toStdString();
        return time;
    }
    static quint16 disabled(const ToolDeceleration& table, const QString& model)
    {
        quint16 time = 0xFFFF;
        EXPECT_TRUE(table.getAccelerationRampDownDisable(model, time)) << model.toStdString();
        return time;
    }

    LoaderHost m_host;
};

TEST_F(ToolDecelerationTest, LaterRowsWinAndRampDownOffIsThirty)
{
    ToolDeceleration table;
    // 1E is 30, 0064 is 100 and 28 is 40, so the second row for A replaces 30 with 40. Row B ends
    // in CR LF to show that the extra character does not spoil the number.
    EXPECT_TRUE(table.load(csv("Model;Deceleration time\nA;1E\nB;0064\r\nA;28\n")));
    EXPECT_EQ(enabled(table, "A"), 40);
    EXPECT_EQ(disabled(table, "A"), 30);
    EXPECT_EQ(enabled(table, "B"), 100);
    EXPECT_EQ(disabled(table, "B"), 30);
}

TEST_F(ToolDecelerationTest, FindsTheColumnsByName)
{
    ToolDeceleration table;
    // The header alone decides which field is which: here the model comes last and the time
    // second. Its "32" is hexadecimal, hence 0x32 (50) below.
    EXPECT_TRUE(table.load(csv("Comment;Deceleration time;Max torque;Model\nstraight;32;8;OVK-S 8 - 1\n")));
    EXPECT_EQ(enabled(table, "OVK-S 8 - 1"), 0x32);
    quint16 time = 7;
    EXPECT_FALSE(table.getAccelerationRampDownEnable("OVK-S 8", time)); // names compare exactly
    // A failed lookup leaves the caller's variable as it was.
    EXPECT_EQ(time, 7);
}

TEST_F(ToolDecelerationTest, BlankLineEndsTheData)
{
    ToolDeceleration table;
    // The empty line ends reading without being an error: load() still succeeds, but B after it is
    // not in the table.
    EXPECT_TRUE(table.load(csv("Model;Deceleration time\nA;1E\n\nB;28\n")));
    quint16 time = 0;
    EXPECT_EQ(enabled(table, "A"), 30);
    EXPECT_FALSE(table.getAccelerationRampDownEnable("B", time));
}

TEST_F(ToolDecelerationTest, BadRowsAreLoggedAndSkipped)
{
    ToolDeceleration table;
    MessageCapture capture;
    // Four rows are bad: "zz" is not hexadecimal, C has no second field, and ";" and "D;;" have an
    // empty time. load() reports failure yet keeps the good row B, so a false result does not mean
    // an empty table.
    EXPECT_FALSE(table.load(csv("Model;Deceleration time\nA;zz\nB;28\nC\n;\nD;;\n")));
    EXPECT_EQ(enabled(table, "B"), 40);
    const QStringList critical = capture.texts(QtCriticalMsg);
    EXPECT_EQ(critical.size(), 4) << critical.join('\n').toStdString();
    EXPECT_EQ(critical.value(0), "ToolDeceleration::load() Error while reading line : A;zz");
    quint16 time = 0;
    EXPECT_FALSE(table.getAccelerationRampDownEnable("A", time));
}

TEST_F(ToolDecelerationTest, ATimeAboveSixteenBitsIsRefusedNotCut)
{
    ToolDeceleration table;
    MessageCapture capture;
    // FFFF (65535) is the largest time that fits. Cut to 16 bits, 10000 would become 0, FFFFFFFF
    // would become FFFF, and 1001E would become 1E and overwrite A with 30.
    EXPECT_FALSE(table.load(csv("Model;Deceleration time\nA;FFFF\nB;10000\nC;FFFFFFFF\nA;1001E\n")));
    EXPECT_EQ(enabled(table, "A"), 0xFFFF); // the refused later row leaves the earlier one
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList({"ToolDeceleration::load() Deceleration time above FFFF in line : B;10000",
                           "ToolDeceleration::load() Deceleration time above FFFF in line : C;FFFFFFFF",
                           "ToolDeceleration::load() Deceleration time above FFFF in line : A;1001E"}));
    for (const char* model : {"B", "C"})
    {
        quint16 time = 7;
        EXPECT_FALSE(table.getAccelerationRampDownEnable(model, time)) << model;
        EXPECT_EQ(time, 7) << model;
    }
}

TEST_F(ToolDecelerationTest, HeaderWithoutTheColumnsMakesEveryRowAnError)
{
    ToolDeceleration table;
    EXPECT_FALSE(table.load(csv("Name;Deceleration time\nA;1E\n")));
    quint16 time = 0;
    EXPECT_FALSE(table.getAccelerationRampDownEnable("A", time));
    QString model;
    quint32 value = 0;
    // parseLine() depends on the columns found by the last load(), so a well-formed row fails too
    // when the header has no "Model".
    EXPECT_FALSE(table.parseLine("A;1E", model, value));
}

TEST_F(ToolDecelerationTest, HeaderOnlyGivesAnEmptyTable)
{
    ToolDeceleration table;
    EXPECT_TRUE(table.load(csv("Model;Deceleration time\n")));
    // Starts after load(), so the list below holds the lines of trace() alone.
    MessageCapture capture;
    table.trace();
    EXPECT_EQ(capture.texts(QtDebugMsg),
              QStringList("ToolDeceleration::trace() Tool deceleration values : 0"));
}

// A missing file and an empty one both fail, each with a single message of its own; an empty file
// differs from one with just a header, which loads.
TEST_F(ToolDecelerationTest, UnreadableFileIsReported)
{
    const struct
    {
        QString path;
        QString log;
    } cases[] = {
        {path("missing.csv"), "ToolDeceleration::load() Unable to open file : " + path("missing.csv")},
        {writePlainFile("empty.csv", ""), "ToolDeceleration::load() File is empty : " + path("empty.csv")},
    };
    for (const auto& c : cases)
    {
        ToolDeceleration table;
        MessageCapture capture;
        EXPECT_FALSE(table.load(c.path));
        EXPECT_EQ(capture.texts(QtCriticalMsg), QStringList(c.log));
    }
}

TEST_F(ToolDecelerationTest, UnlistedModelsComeFromTheirToolSettingsFile)
{
    QString text = toolText("2A");
    // The key has to be spelled as the tool file spells it. 64 is 100 in decimal, which cannot be
    // mistaken for the 30 of a listed model.
    text.replace("Decelaration time=1E", "Decelaration time=64");
    writeToolFile("OTHER - 1.acf", text);
    writePlainFile("BROKEN - 2.acf", "not enciphered");
    // Comes after both files are written, so that the loader finds them in the folder.
    m_host.m_loader.loadToolListFromPath(m_dir.path());

    ToolDeceleration table;
    EXPECT_TRUE(table.load(csv("Model;Deceleration time\nA;1E\n")));
    EXPECT_EQ(enabled(table, "OTHER - 1"), 100);
    // From a settings file the same time answers for ramp-down on and off; the fixed 30 belongs to
    // table rows.
    EXPECT_EQ(disabled(table, "OTHER - 1"), 100);
    EXPECT_EQ(enabled(table, "OTHER"), 100); // by model name
    // A listed file that cannot be deciphered still counts as found: the call succeeds with 0,
    // unlike the unknown type below, which fails.
    EXPECT_EQ(enabled(table, "BROKEN - 2"), 0);

    MessageCapture capture;
    quint16 time = 7;
    EXPECT_FALSE(table.getAccelerationRampDownEnable("NONE - 3", time));
    EXPECT_FALSE(table.getAccelerationRampDownDisable("NONE - 3", time));
    EXPECT_EQ(time, 7);
    // The loader has no path for an unknown type, so the place of the file name in the message
    // stays empty.
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList({"ToolDeceleration::getFromToolSettings() File :  is missing.",
                           "ToolDeceleration::getFromToolSettings() File :  is missing."}));
}

TEST_F(ToolDecelerationTest, WithoutAHostEveryUnlistedModelIsMissing)
{
    // Takes away the host that SetUp installed, so the fallback has no loader to ask; the lookup
    // must fail quietly and leave the time alone.
    OvikToolHost::setOverride(nullptr);
    ToolDeceleration table;
    quint16 time = 7;
    EXPECT_FALSE(table.getAccelerationRampDownEnable("A", time));
    EXPECT_EQ(time, 7);
}

TEST_F(ToolDecelerationTest, TraceListsTheTableInModelOrder)
{
    ToolDeceleration table;
    // B is written first but traced second, and the hexadecimal 28 and 1E are traced as 40 and 30.
    EXPECT_TRUE(table.load(csv("Model;Deceleration time\nB;28\nA;1E\n")));
    MessageCapture capture;
    table.trace();
    EXPECT_EQ(capture.texts(QtDebugMsg),
              QStringList({"ToolDeceleration::trace() Tool deceleration values : 2",
                           "ToolDeceleration::trace() A : Deceleration on : 30, Deceleration off : 30",
                           "ToolDeceleration::trace() B : Deceleration on : 40, Deceleration off : 30"}));
}
