#include "../widgets/FileSizeLimit.h"
#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"
#include "FakeDock.h"
#include "ImageAccess.h"
#include "OvikToolCfg.h"
#include "PlantedMemory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
class ConfigurationExport : public ::testing::Test
{
protected:
    QString path(const QString& sName) const { return dir.filePath(sName); }

    QByteArray readFile(const QString& sName) const
    {
        QFile file(path(sName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeFile(const QString& sName, const QByteArray& content) const
    {
        QFile file(path(sName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The image of a current tool read through the dock (host form).
    void readPlantedTool()
    {
        dock.plant(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE, PlantedMemory::generation3());
        ASSERT_EQ(readCurrentTool(cfg, &dock), TOOLCFG_OK);
    }

    // One S3 record of `data` at `uiAddress`, its checksum computed here.
    static QByteArray s3(quint32 uiAddress, const QByteArray& data, int iChecksumDelta = 0)
    {
        QByteArray record;
        record.append(static_cast<char>(data.size() + 5));
        for (int i = 3; i >= 0; --i)
        {
            record.append(static_cast<char>(uiAddress >> (8 * i)));
        }
        record.append(data);
        quint8 ucSum = 0;
        for (char c : record)
        {
            ucSum = static_cast<quint8>(ucSum + static_cast<quint8>(c));
        }
        record.append(static_cast<char>(static_cast<quint8>(~ucSum + iChecksumDelta)));
        return "S3" + record.toHex().toUpper() + "\r\n";
    }

    QTemporaryDir dir;
    FakeDock dock;
    OvikToolCfg cfg;
};

const char* const ZERO_IMAGE_INI = "[trame1]\r\n"
                                   "OK Green LED=00000000\r\n"
                                   "OK Red LED=00000000\r\n"
                                   "NOK Green LED=00000000\r\n"
                                   "NOK Red LED=00000000\r\n"
                                   "Error green LED=00000000\r\n"
                                   "Error Red LED=00000000\r\n"
                                   "Low battery Green LED=00000000\r\n"
                                   "Low battery Red LED=00000000\r\n"
                                   "[trame2]\r\n"
                                   "OK buzzer=00000000\r\n"
                                   "NOK buzzer=00000000\r\n"
                                   "Error buzzer=00000000\r\n"
                                   "Low battery buzzer=00000000\r\n"
                                   "Tool configuration=00000000\r\n"
                                   "Applicable firmware=00000000\r\n"
                                   "Unscrewing speed=0000\r\n"
                                   "Extra tool configuration=0000\r\n"
                                   "Maximum tool speed=0000\r\n"
                                   "Current time product=0000\r\n"
                                   "[trame3]\r\n"
                                   "Overload temperature=0000\r\n"
                                   "Startup speed=0000\r\n"
                                   "Pretightening=0000\r\n"
                                   "Tightening speed=0000\r\n"
                                   "Startup time=0000\r\n"
                                   "Acceleration time=0000\r\n"
                                   "Maximum ON time=0000\r\n"
                                   "Decelaration time=0000\r\n"
                                   "Time betwen two tightenings=0000\r\n"
                                   "End of cycle wait time=0000\r\n"
                                   "Gauge delay=0000\r\n"
                                   "Reverse ON/OFF time=0000\r\n"
                                   "Reverse to forward mode time=0000\r\n"
                                   "Delay before standby=0000\r\n"
                                   "End of tightening light time=0000\r\n"
                                   "Reporting standby=0000\r\n"
                                   "[trame4]\r\n"
                                   "Coordinator scan interval=0000\r\n"
                                   "Minimum angle for OK tightening=0000\r\n"
                                   "Maximum angle for OK tightening=0000\r\n"
                                   "Loosening speed=0000\r\n"
                                   "Angle head gearbox ratio=00\r\n"
                                   "Tool type=00\r\n"
                                   "Max loosening angle=0000\r\n"
                                   "Clutch slope rising threshold=0000\r\n"
                                   "Gearbox ratio=0000\r\n"
                                   "Minimum tool speed=0000\r\n"
                                   "Number of tightening by cycle=00\r\n"
                                   "End of pretightening current=00\r\n"
                                   "Pretightening turns=00\r\n"
                                   "Start current time=00\r\n"
                                   "Tool serial number=00000000\r\n"
                                   "Unscrewing angle=0000\r\n"
                                   "Configuration revision=0000\r\n"
                                   "[trame5]\r\n"
                                   "Tool extended configuration=000000000000\r\n";
} // namespace

TEST_F(ConfigurationExport, ZeroImageIniListsEveryFieldInFiveSections)
{
    EXPECT_EQ(cfg.writeIniFile(path("zero.ini")), TOOLCFG_OK);
    const QByteArray content = readFile("zero.ini");
    EXPECT_EQ(content, QByteArray(ZERO_IMAGE_INI));
    EXPECT_EQ(content.count("\r\n"), 57);
    EXPECT_EQ(content.count('\n'), 57);
}

TEST_F(ConfigurationExport, IniValuesOfAReadTool)
{
    readPlantedTool();
    EXPECT_EQ(cfg.writeIniFile(path("tool.ini")), TOOLCFG_OK);
    const QList<QByteArray> lines = readFile("tool.ini").split('\n');
    for (const char* pcLine :
         {"OK Green LED=11223344\r", "Low battery buzzer=0A0B0C0D\r", "Tool configuration=82010000\r",
          "Applicable firmware=02000200\r", "Unscrewing speed=0102\r", "Extra tool configuration=0801\r",
          "Maximum tool speed=05DC\r", "Tool type=05\r", "Clutch slope rising threshold=FFFFFFFF\r",
          "Tool serial number=0a1b2c3d\r", "Configuration revision=0007\r",
          "Tool extended configuration=00FA01020340\r"})
    {
        EXPECT_TRUE(lines.contains(pcLine)) << pcLine;
    }
    MessageCapture capture;
    cfg.dumpIniEntries();
    ASSERT_EQ(capture.texts(QtDebugMsg).size(), 1);
    EXPECT_TRUE(capture.texts(QtDebugMsg).at(0).startsWith("OK Green LED\t11223344\nOK Red LED\t"));
    EXPECT_TRUE(capture.texts(QtDebugMsg).at(0).endsWith("\nTool extended configuration\t00FA01020340\n"));

    const struct
    {
        qint16 sThreshold;
        const char* pcValue;
    } cases[] = {{1, "0001"}, {32767, "7FFF"}, {-1, "FFFFFFFF"}, {-32768, "FFFF8000"}};
    for (const auto& c : cases)
    {
        cfg.getToolCfg()->sClutchSlopeRisingThreshold = c.sThreshold;
        QList<OvikToolCfg::IniEntry> entries;
        cfg.buildIniEntries(entries);
        ASSERT_EQ(entries.size(), 52);
        EXPECT_EQ(entries.at(41).sLabel, "Clutch slope rising threshold");
        EXPECT_EQ(entries.at(41).sValue, c.pcValue);
    }
}

TEST_F(ConfigurationExport, IniFileThatCannotBeOpenedIsReported)
{
    MessageCapture capture;
    EXPECT_EQ(cfg.writeIniFile(dir.path()), TOOLCFG_FILE_RW_ERROR);
    ASSERT_EQ(capture.texts(QtWarningMsg).size(), 1);
    EXPECT_EQ(capture.texts(QtWarningMsg).at(0),
              "OvikToolCfg::writeIniFile() Erreur ouverture : \"" + dir.path() + "\"");
}

TEST_F(ConfigurationExport, ZeroImageSRecordHas128RecordsWithTheirChecksums)
{
    EXPECT_EQ(cfg.writeSRecordFile(path("zero.s19")), TOOLCFG_OK);
    const QByteArray content = readFile("zero.s19");
    ASSERT_EQ(content.size(), 128 * 48);
    const QList<QByteArray> lines = content.split('\n');
    ASSERT_EQ(lines.size(), 129);
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines.first(), "S31510000000" + QByteArray(32, '0') + "DA\r");
    EXPECT_EQ(lines.at(127), "S315100007F0" + QByteArray(32, '0') + "E3\r");
    // The export computes the configuration and extended configuration checksums.
    EXPECT_EQ(lines.at(7), s3(0x10000070, QByteArray(14, '\0') + "\xFF\xFF").chopped(1));
    EXPECT_EQ(lines.at(25),
              s3(0x10000190, QByteArray(8, '\0') + "\xFF\xFF" + QByteArray(6, '\0')).chopped(1));
}

TEST_F(ConfigurationExport, SRecordOfAReadToolHoldsTheToolFormLineByLine)
{
    readPlantedTool();
    const QByteArray hostImage = imageOf(cfg);
    EXPECT_EQ(cfg.writeSRecordFile(path("tool.s19")), TOOLCFG_OK);
    const QByteArray content = readFile("tool.s19");

    // Configuration, extended configuration and history as the tool holds them;
    // the rest (counters, application zone, bytes never read) as the image holds it.
    const QByteArray planted = PlantedMemory::generation3();
    QByteArray expected = hostImage;
    expected.replace(0x000, 0x180, planted.mid(0x000, 0x180));
    expected.replace(0x198, 14, planted.mid(0x198, 14));
    expected.replace(0x1DC, 1400, planted.mid(0x1DC, 1400));
    QByteArray expectedFile;
    for (int iOffset = 0; iOffset < PlantedMemory::SIZE; iOffset += 16)
    {
        expectedFile += s3(PlantedMemory::BASE + iOffset, expected.mid(iOffset, 16));
    }
    const QList<QByteArray> lines = content.split('\n');
    const QList<QByteArray> expectedLines = expectedFile.split('\n');
    ASSERT_EQ(lines.size(), expectedLines.size());
    for (int i = 0; i < lines.size(); ++i)
    {
        EXPECT_EQ(lines.at(i), expectedLines.at(i)) << "line " << i + 1;
    }
    EXPECT_EQ(lines.first(), "S31510000000112233441F262D343B424950575E656CEE\r");
    EXPECT_EQ(imageOf(cfg), hostImage);
}

TEST_F(ConfigurationExport, SRecordReadBackRestoresTheImage)
{
    readPlantedTool();
    cfg.getToolCfg()->usMaxToolSpeed = 1234; // the export computes the checksum anew
    EXPECT_EQ(cfg.writeSRecordFile(path("tool.s19")), TOOLCFG_OK);
    const QByteArray exported = imageOf(cfg);
    EXPECT_EQ(cfg.writeSRecordFile(path("again.s19")), TOOLCFG_OK);
    EXPECT_EQ(readFile("again.s19"), readFile("tool.s19"));

    OvikToolCfg reread;
    EXPECT_EQ(reread.readSRecordFile(path("tool.s19")), TOOLCFG_OK);
    EXPECT_EQ(imageOf(reread), exported);
    EXPECT_EQ(valueOf(reread.getToolCfg()->usMaxToolSpeed), 1234);
    reread.convertToolCfg();
    EXPECT_TRUE(reread.isToolCfgChecksumValid());
}

TEST_F(ConfigurationExport, SRecordImportTakesRecordsInsideTheImageOnly)
{
    readPlantedTool();
    const QByteArray before = imageOf(cfg);
    const QByteArray records = "S0030000FC\r\n"
                               "; comment line\r\n" +
                               s3(0x100007F8, QByteArray(8, '\x77')) + s3(0x100007F8, QByteArray(9, '\x66')) +
                               s3(0x0FFFFFFF, QByteArray(4, '\x55')) + s3(0x10000800, QByteArray(1, '\x55')) +
                               s3(0x10000754, "abc") + s3(0x10000754, "xyz");
    // A bad record at the end discards the records before it.
    writeFile("records.s19", records + "S1130000" + QByteArray(32, '1') + "00\r\nS9030000FC");
    EXPECT_EQ(cfg.readSRecordFile(path("records.s19")), TOOLCFG_CHECKSUM_ERROR);
    EXPECT_EQ(imageOf(cfg), before);

    MessageCapture capture;
    writeFile("records.s19", records + "S9030000FC\r\n");
    EXPECT_EQ(cfg.readSRecordFile(path("records.s19")), TOOLCFG_OK);
    QByteArray expected = before;
    expected.replace(0x7F8, 8, QByteArray(8, '\x77'));
    expected.replace(0x754, 3, "xyz");
    EXPECT_EQ(imageOf(cfg), expected);
    EXPECT_EQ(capture.texts(QtWarningMsg).filter("outside the image").size(), 3);
}

TEST_F(ConfigurationExport, BadSRecordFileChangesNothing)
{
    readPlantedTool();
    const QByteArray before = imageOf(cfg);
    const QByteArray good = s3(0x10000000, QByteArray(16, '\x01'));
    const struct
    {
        const char* pcCase;
        QByteArray content;
    } cases[] = {
        {"wrong checksum", good + s3(0x10000010, QByteArray(16, '\x02'), 1)},
        {"header with a wrong checksum", good + "S0030000FD\r\n"},
        {"short line", good + s3(0x10000010, QByteArray(16, '\x02')).left(30) + "\r\n"},
        {"line cut before its checksum", good + s3(0x10000010, QByteArray(16, '\x02')).left(44)},
        {"not hexadecimal", good + "S3151000001G" + QByteArray(34, '0') + "\r\n"},
        {"bare S", good + "S\r\n"},
        {"no record", "hello, no records here\r\n"},
        {"header and end only", "S0030000FC\r\nS9030000FC\r\n"},
        {"empty", ""},
    };
    for (const auto& c : cases)
    {
        writeFile("bad.s19", c.content);
        MessageCapture capture;
        EXPECT_EQ(cfg.readSRecordFile(path("bad.s19")), TOOLCFG_CHECKSUM_ERROR) << c.pcCase;
        EXPECT_EQ(imageOf(cfg), before) << c.pcCase;
        EXPECT_EQ(capture.texts(QtWarningMsg).size(), 1) << c.pcCase;
    }
    EXPECT_EQ(OvikToolCfg::resultToString(TOOLCFG_CHECKSUM_ERROR), "Checksum error");
}

TEST_F(ConfigurationExport, SRecordFileThatCannotBeOpenedIsReported)
{
    readPlantedTool();
    const QByteArray before = imageOf(cfg);
    MessageCapture capture;
    EXPECT_EQ(cfg.readSRecordFile(path("missing.s19")), TOOLCFG_FILE_RW_ERROR);
    EXPECT_EQ(cfg.writeSRecordFile(dir.path()), TOOLCFG_FILE_RW_ERROR);
    EXPECT_EQ(imageOf(cfg), before);
    EXPECT_EQ(capture.texts(QtWarningMsg).size(), 2);
}

TEST_F(ConfigurationExport, FailedWriteLeavesTheOldFileAsItWas)
{
    readPlantedTool();
    cfg.getToolCfg()->usMaxToolSpeed = 1234; // an export would compute the checksum anew
    const QByteArray before = imageOf(cfg);
    const QByteArray old = "the previous export\r\n";
    writeFile("tool.ini", old);
    writeFile("tool.s19", old);
    MessageCapture capture;
    {
        // Both exports are longer than this: the write fails half-way.
        FileSizeLimit limit(512);
        ASSERT_TRUE(limit.isSet());
        EXPECT_EQ(cfg.writeIniFile(path("tool.ini")), TOOLCFG_FILE_RW_ERROR);
        EXPECT_EQ(cfg.writeSRecordFile(path("tool.s19")), TOOLCFG_FILE_RW_ERROR);
    }
    EXPECT_EQ(readFile("tool.ini"), old);
    EXPECT_EQ(readFile("tool.s19"), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"tool.ini", "tool.s19"}));
    EXPECT_EQ(imageOf(cfg), before);
    const QStringList warnings = capture.texts(QtWarningMsg);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings.at(0).startsWith("OvikToolCfg::writeIniFile() failed to write file \"" +
                                          path("tool.ini") + "\""))
        << warnings.at(0).toStdString();
    EXPECT_TRUE(warnings.at(1).startsWith("OvikToolCfg::writeSRecordFile() failed to write file \"" +
                                          path("tool.s19") + "\""))
        << warnings.at(1).toStdString();

    // Without the limit the same exports replace the old files whole.
    EXPECT_EQ(cfg.writeIniFile(path("tool.ini")), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeSRecordFile(path("tool.s19")), TOOLCFG_OK);
    EXPECT_EQ(readFile("tool.s19").size(), 128 * 48);
    EXPECT_EQ(readFile("tool.ini").count("\r\n"), 57);
}

TEST(SRecordLine, ParsesTypeCountAndBytes)
{
    QList<quint8> bytes;
    EXPECT_EQ(OvikToolCfg::parseSRecordLine("S0030000FC", bytes), 0);
    EXPECT_EQ(bytes, QList<quint8>({0x03, 0x00, 0x00, 0xFC}));
    EXPECT_TRUE(OvikToolCfg::isSRecordChecksumValid(bytes));

    EXPECT_EQ(OvikToolCfg::parseSRecordLine("S3071000000012ZZ", bytes), 3);
    EXPECT_EQ(bytes, QList<quint8>({0x07, 0x10, 0x00, 0x00, 0x00, 0x12, 0x00, 0x00}));
    EXPECT_FALSE(OvikToolCfg::isSRecordChecksumValid(bytes));
    EXPECT_EQ(OvikToolCfg::parseSRecordLine("SX", bytes), 0);
    EXPECT_EQ(bytes, QList<quint8>({0x00}));
    EXPECT_FALSE(OvikToolCfg::isSRecordChecksumValid({}));
}
