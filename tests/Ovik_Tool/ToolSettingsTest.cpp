/*
 * Checks how ToolSettings decodes an enciphered settings file, reports one it cannot read and
 * writes changes back. A test composes INI text, has the fixture encipher it into a temporary
 * folder, opens the result and compares numbered settings with values worked out from that text.
 * Plain numbers in the text are hexadecimal, whereas dates and firmware versions are read as digit
 * pairs. Log lines are checked too, so the place where a MessageCapture is created decides whether
 * load messages are included. The pass phrase is static state shared by the tests and has to be
 * put back after a change.
 */
#include "ToolSettings.h"
#include "ToolSettingsFile.h"

#include "../widgets/MessageCapture.h"

#include <QDate>
#include <QFile>

namespace
{
// "SERVICE" as the alarm name, then the alarm date at byte 41.
QString alarmNameHex(const QByteArray& date)
{
    // Seven characters replace seven zero bytes, so the buffer keeps its 41 bytes and the date
    // starts at offset 41. With an eight-character date and the closing zero the record has 50
    // bytes, which become 100 hexadecimal digits.
    QByteArray bytes(41, '\0');
    bytes.replace(0, 7, "SERVICE");
    bytes.append(date);
    bytes.append('\0');
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// The odd spellings belong to the keys: setting 1 gets its 0x1E from "Decelaration time", so a
// corrected label here would no longer be found. The lower-case tool type and serial number are
// deliberate input as well, because the type is expected back as "2A" while the serial number
// keeps its case.
const char* const kFullText = "; factory values\n"
                              "[trame2]\n"
                              "Tool configuration=00200024\n"
                              "Applicable firmware=04000700\n"
                              "Unscrewing speed=0190\n"
                              "Extra tool configuration=48A0\n"
                              "Maximum tool speed=0C80\n"
                              "[trame3]\n"
                              "Startup speed=003C\n"
                              "Pretightening=0258\n"
                              "Tightening speed=012C\n"
                              "Acceleration time=0032\n"
                              "Decelaration time=001E\n"
                              "Time betwen two tightenings=0000\n"
                              "Delay before standby=04B0\n"
                              "[trame4]\n"
                              "Loosening speed=0320\n"
                              "Tool type=2a\n"
                              "Max loosening angle=0168\n"
                              "Gearbox ratio=01F4\n"
                              "Minimum tool speed=0064\n"
                              "Pretightening turns=0003\n"
                              "Start current time=0005\n"
                              "End of pretightening current=0007\n"
                              "Unscrewing angle=00B4\n"
                              "Configuration revision=0002\n"
                              "Tool serial number=0a1b2c3d\n"
                              "[trame7]\n"
                              "Flag=0001\n"
                              "Nb Turns Cross Thread Prevention=0002\n"
                              "Next Maintenance Date=311225\n";
} // namespace

class ToolSettingsTest : public ToolSettingsFolder
{
protected:
    QString fullFile()
    {
        // The alarm section is added at run time because its name is a computed record. Its date
        // and the maintenance date in the fixed text are the same day in two notations, 31/12/25
        // and 311225, so settings 28 and 33 must agree.
        QString text = QString::fromLatin1(kFullText);
        text += "[trame6]\nAlarm Threshold=2710\nAlarm Name=" + alarmNameHex("31/12/25") + "\n";
        return writeToolFile("full.acf", text);
    }
};

TEST_F(ToolSettingsTest, AnswersEverySettingOfAFullFile)
{
    ToolSettings settings(fullFile());
    ASSERT_TRUE(settings.getDataReadResult());
    EXPECT_TRUE(settings.getLastError().isEmpty());

    // Flag settings come back as the masked bits in their original position, not as 1: 0x200000 is
    // a bit of the tool configuration 00200024, while 0x80, 0x800 and 0x4000 are bits of the extra
    // configuration 48A0. The gearbox ratio is stored in hundredths, so 01F4 is 500 and gives 5.0.
    struct Case
    {
        int param;
        QVariant expected;
    } cases[] = {
        {0, 0x32u},
        {1, 0x1Eu},
        {2, 0xC80u},
        {3, 0x64u},
        {4, 0x258u},
        {5, 3u},
        {6, 3u},
        {7, 0x4u},
        {8, 0x12Cu},
        {9, 0x3Cu},
        {10, 5u},
        {11, 7u},
        {12, 7u},
        {13, false},
        {14, 0xB4u},
        {15, 0x80u},
        {16, 0x20u},
        {17, 0x20u},
        {18, 0x200000u},
        {19, 0x48A0u},
        {21, 0x168u},
        {22, 5.0},
        {23, 0x3Cu},
        {24, 0x320u},
        {25, 0x190u},
        {26, 1u},
        {27, QString("SERVICE")},
        {28, QDate(2025, 12, 31)},
        {29, 2u},
        {31, 0u},
        {32, 0x800u},
        {33, QDate(2025, 12, 31)},
        {34, 0u},
        {35, 0x2710u},
        {36, 2u},
        {37, QString("4.0.7.0")},
        {38, 0x4000u},
        {39, 0x4B0u},
    };
    for (const Case& c : cases)
    {
        const QVariant value = settings.getParam(c.param);
        EXPECT_EQ(value, c.expected) << "setting " << c.param << " gave " << value.toString().toStdString();
        // QVariant equality may convert between numeric types, so an unsigned 0 could pass for the
        // expected false of setting 13. Comparing the types as well pins down what callers
        // receive.
        EXPECT_EQ(value.type(), c.expected.type()) << "setting " << c.param;
    }
    EXPECT_EQ(settings.getToolType(), "2A");
    EXPECT_EQ(settings.getToolSerialNumber(), "0a1b2c3d");
}

TEST_F(ToolSettingsTest, SettingsWithoutKeyAreInvalidAndSilent)
{
    ToolSettings settings(fullFile());
    // Created after the file is loaded, so the check for silence covers the getParam() calls
    // alone. An unknown number gives an invalid QVariant, unlike a known setting whose key is
    // absent, which gives a zero or empty value and may log a line.
    MessageCapture capture;
    for (int param : {20, 30, 40, -1})
    {
        EXPECT_FALSE(settings.getParam(param).isValid()) << param;
    }
    EXPECT_TRUE(capture.all().isEmpty());
}

TEST_F(ToolSettingsTest, StartupSpeedFallsBackOnlyWhenTheKeyIsAbsent)
{
    // Settings 9 and 23 both take the posttightening speed when there is no startup speed, and
    // setting 10 takes the tightening turns when its own key is absent. The text 50 is
    // hexadecimal, hence 0x50.
    ToolSettings fallback(
        writeToolFile("a.acf", "[trame3]\nPosttightening speed=50\n[trame4]\nTightening turns=4\n"));
    EXPECT_EQ(fallback.getParam(9).toUInt(), 0x50u);
    EXPECT_EQ(fallback.getParam(23).toUInt(), 0x50u);
    EXPECT_EQ(fallback.getParam(10).toUInt(), 4u);

    // A key that is present but empty counts as found: the result is 0 although a posttightening
    // speed of 50 stands right below it.
    ToolSettings empty(writeToolFile("b.acf", "[trame3]\nStartup speed=\nPosttightening speed=50\n"));
    EXPECT_EQ(empty.getParam(9).toUInt(), 0u);
}

TEST_F(ToolSettingsTest, LabelsIgnoreCaseAndUnderscores)
{
    ToolSettings settings(writeToolFile("c.acf", "[TRAME2]\nmaximum_TOOL_speed=1F4\n"));
    EXPECT_EQ(settings.getParam(2).toUInt(), 500u);
}

TEST_F(ToolSettingsTest, MissingKeyGivesZeroAndADebugLine)
{
    const QString file = writeToolFile("d.acf", "[trame2]\nMaximum tool speed=zz\n");
    ToolSettings settings(file);
    MessageCapture capture;
    EXPECT_EQ(settings.getParam(0).toUInt(), 0u);
    EXPECT_EQ(settings.getParam(2).toUInt(), 0u); // not hexadecimal
    EXPECT_EQ(settings.getParam(27).toString(), QString());
    EXPECT_FALSE(settings.getParam(28).toDate().isValid());
    EXPECT_FALSE(settings.getParam(33).toDate().isValid());
    EXPECT_EQ(settings.getParam(37).toString(), QString());
    // The order of the lines shows that the unreadable "zz" logs nothing: setting 2 is read
    // between settings 0 and 27, yet the second line is already about the alarm name.
    const QStringList lines = capture.texts(QtDebugMsg);
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.at(0), "key trame3/Acceleration time not found in " + file);
    EXPECT_TRUE(lines.at(1).startsWith("key trame6/Alarm Name not found"));
}

TEST_F(ToolSettingsTest, TwoDigitYearsReadBackAsTheStoredDate)
{
    // 29 February exists in 2000 but not in 1900.
    const QString text =
        "[trame6]\nAlarm Name=" + alarmNameHex("29/02/00") + "\n[trame7]\nNext Maintenance Date=290200\n";
    ToolSettings settings(writeToolFile("e.acf", text));
    EXPECT_EQ(settings.getParam(28).toDate(), QDate(2000, 2, 29));
    EXPECT_EQ(settings.getParam(33).toDate(), QDate(2000, 2, 29));

    // One date has the right form but names a day that does not exist, the other has a letter
    // among its digits. Both must give an invalid date rather than a nearby valid one.
    ToolSettings bad(writeToolFile("f.acf", "[trame6]\nAlarm Name=" + alarmNameHex("31/02/25") +
                                                "\n[trame7]\nNext Maintenance Date=31x225\n"));
    EXPECT_FALSE(bad.getParam(28).toDate().isValid());
    EXPECT_FALSE(bad.getParam(33).toDate().isValid());
}

TEST(ToolSettingsFirmware, TurnsDigitPairsIntoADottedVersion)
{
    // Each pair is taken as decimal digits without its leading zero, so "10" stays 10 and does not
    // become 16. The number of parts follows the length of the text: four digits give two parts,
    // and no digits give an empty version.
    const struct
    {
        const char* digits;
        const char* version;
    } cases[] = {
        {"04000700", "4.0.7.0"},
        {"01021000", "1.2.10.0"},
        {"10101010", "10.10.10.10"},
        {"0407", "4.7"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ToolSettings::firmwareTextToVersion(c.digits), QString(c.version)) << c.digits;
    }
}

TEST_F(ToolSettingsTest, UnreadableFileIsReportedAndLeavesTheDocumentEmpty)
{
    QString text = toolText("2A");
    const QString truncated = writeToolFile("cut.acf", text);
    {
        // The inner scope closes the file before ToolSettings opens it. Half of the content is
        // kept, so the file still gets past the version check and fails at decryption.
        QFile file(truncated);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 2);
    }
    // The phrase counts when a file is written and again when it is read. The default must be back
    // before the loop below, otherwise other.acf would be read with the phrase it was written
    // with.
    ToolSettings::setPassPhrase("another phrase");
    const QString otherKey = writeToolFile("other.acf", text);
    ToolSettings::setPassPhrase(ToolSettings::defaultPassPhrase());

    const struct
    {
        QString file;
        const char* error;
    } cases[] = {
        {path("missing.acf"), "unable to open file"},
        {otherKey, "unable to decrypt the data"},
        {truncated, "unable to decrypt the data"},
        {writePlainFile("plain.acf", text.toUtf8()), "bad datas version"},
    };
    for (const auto& c : cases)
    {
        // A fresh capture for each row keeps the errors of one file from being taken for those of
        // the next.
        MessageCapture capture;
        ToolSettings settings(c.file);
        EXPECT_FALSE(settings.getDataReadResult()) << c.file.toStdString();
        EXPECT_EQ(settings.getLastError(), QString(c.error)) << c.file.toStdString();
        const QStringList critical = capture.texts(QtCriticalMsg);
        ASSERT_FALSE(critical.isEmpty());
        // Other critical lines may come first, so the summary naming the file and its reason is
        // looked for at the end.
        EXPECT_EQ(critical.last(), "ToolSettings::readCryptToolSettings() Error while reading file \"" +
                                       c.file + "\" , ( \"" + c.error + "\" ).");
        EXPECT_EQ(settings.getParam(2).toUInt(), 0u);
        EXPECT_EQ(settings.getToolType(), QString());
        // After a failed read the document is empty, and refusing to save keeps that empty
        // document from replacing the file.
        EXPECT_FALSE(settings.saveToolSettings());
    }
}

TEST_F(ToolSettingsTest, SavesTheDocumentBackEnciphered)
{
    const QString file = writeToolFile("g.acf", toolText("2A"));
    {
        ToolSettings settings(file);
        // The key is given as section and label joined by a slash, and the value as the
        // hexadecimal text stored in the file: 0BB8 reads back as 3000.
        settings.setValue("trame2/Maximum tool speed", "0BB8");
        EXPECT_TRUE(settings.saveToolSettings());
    }
    ToolSettings reread(file);
    EXPECT_TRUE(reread.getDataReadResult());
    EXPECT_EQ(reread.getParam(2).toUInt(), 3000u);
    // The deceleration time was not touched; its 1E, read back as 30, shows that saving writes the
    // whole document and not just the changed key.
    EXPECT_EQ(reread.getParam(1).toUInt(), 30u);
}

TEST(ToolSpeedRecord, StartsAtZero)
{
    ToolSpeed speed;
    const double* fields = &speed.maxSpeed;
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(fields[i], 0.0) << i;
    }
}
