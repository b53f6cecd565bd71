/*
 * Exports a stored tool as a file of S-records, reads such files back and checks which values come
 * from the file and which from the stored entry. An import starts from the entry's document and
 * lays the file's image over it; the result goes out through sg_toolBlobRead and the database
 * stays as it was. A reader object can take several files in turn, so the tests also make sure
 * that nothing of an earlier file shows in a later result.
 */
#include "SmotFileFixture.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace
{
class ToolTransferWriteSmotTest : public SmotFileFixture
{
};
} // namespace

TEST_F(ToolTransferWriteSmotTest, ExportWritesTheDocumentsImageOverAnExistingFile)
{
    tool.Tool_comment_text = "exported";
    tool.Tool_sub_counter = 0x01020304;
    storeTool();
    const QString sPath = filePath("tool.mot");
    // If the export appended to this file or left part of it, the line count and the first line
    // checked below would be wrong.
    writeText(sPath, "old content that must go\r\n");

    ToolTransferWriteSmot smot("T1");
    QSignalSpy blobs(&smot, &ToolTransferWriteSmot::sg_toolBlobRead);
    QSignalSpy finished(&smot, &ToolTransferWrite::sg_taskFinished);
    EXPECT_EQ(smot.writeToolToSmot(sPath), TOOLCFG_OK);

    ASSERT_EQ(blobs.count(), 1);
    EXPECT_EQ(blobs[0][0].toString(), db()->getToolBlob("T1"));
    // A successful export hands over the document without announcing the end of the task; the
    // failing export in the next test announces it once.
    EXPECT_EQ(finished.count(), 0);
    const QList<QByteArray> lines = readText(sPath).trimmed().split('\n');
    // The image has 2048 bytes in records of 16, which makes 128 lines. The last one starts at 127
    // * 16 = 0x7F0. The count byte 0x15 is 21: 4 address bytes, 16 data bytes and the checksum.
    ASSERT_EQ(lines.size(), 128);
    EXPECT_EQ(lines.first().trimmed().left(12), "S31510000000");
    EXPECT_EQ(lines.last().trimmed().left(12), "S315100007F0");
    // The comment bytes of the application zone.
    const QByteArray zoneLine = lines.at(0x750 / 16).trimmed();
    // The comment begins at 0x754, 4 bytes into the record at 0x750. So 12 characters of type,
    // count and address are skipped, then 8 hex digits for those 4 bytes, and 16 digits give the 8
    // letters.
    EXPECT_EQ(QByteArray::fromHex(zoneLine.mid(12 + 8, 16)), QByteArray("exported"));

    // Read back into the stored tool, whose document meanwhile says otherwise.
    tool.Tool_sub_counter = 7;
    // The entry now differs from the file in both fields, so the values checked below can only
    // have come from the file.
    tool.Tool_comment_text = "changed";
    storeTool();
    ToolTransferWriteSmot reader("T1");
    OvikTool back;
    ASSERT_TRUE(readBack(reader, sPath, back));
    EXPECT_EQ(back.Tool_sub_counter, 0x01020304u);
    EXPECT_EQ(back.Tool_comment_text, "exported");
}

TEST_F(ToolTransferWriteSmotTest, ExportOfAToolNotInTheDatabaseTouchesNoFile)
{
    const QString sPath = filePath("none.mot");
    ToolTransferWriteSmot smot("unknown");
    QSignalSpy blobs(&smot, &ToolTransferWriteSmot::sg_toolBlobRead);
    QSignalSpy finished(&smot, &ToolTransferWrite::sg_taskFinished);
    MessageCapture capture;
    EXPECT_EQ(smot.writeToolToSmot(sPath), TOOLCFG_ERROR);

    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(blobs.count(), 0);
    // The document is needed before the file is opened: a failed load must not leave an empty file
    // behind.
    EXPECT_FALSE(QFile::exists(sPath));
    EXPECT_TRUE(
        capture.texts(QtDebugMsg).contains("ToolTransferWriteSmot::writeToolToSmot()  can't load tool"))
        << capture.texts(QtDebugMsg).join("\n").toStdString();
    // An entry gone from the database is the entry's state: the caller's box says so.
    EXPECT_EQ(capture.texts(QtCriticalMsg).filter("Assert failed").size(), 0);
    EXPECT_EQ(smot.lastLoadResult(), ToolTransferWrite::LOAD_BAD_DOCUMENT);
}

TEST_F(ToolTransferWriteSmotTest, ImportFillsTheImageFieldsAndKeepsTheRestOfTheDocument)
{
    // The image does not supply this count, so 17 has to survive the import, while the comment
    // "stored" has to give way to the planted "hello".
    tool.Third_turn_count = 17;
    tool.Tool_comment_text = "stored";
    storeTool();
    PlantedMemory::putBE16(planted, 0x5A, 1500);
    PlantedMemory::fixChecksums(planted);
    QByteArray text = sRecordFile(planted);
    // Records outside the image change nothing.
    text += s3Record(0x0FFFFFF0, QByteArray(16, '\x55'));
    // The two foreign records touch the image on either side: the first ends just below BASE, the
    // second starts at the first address after the 2048 bytes. An error of one at either bound
    // would let 0x55 bytes in.
    text += s3Record(PlantedMemory::BASE + 2048, QByteArray(16, '\x55'));
    const QString sPath = filePath("in.mot");
    writeText(sPath, text);

    ToolTransferWriteSmot smot("T1");
    OvikTool back;
    ASSERT_TRUE(readBack(smot, sPath, back));
    EXPECT_EQ(back.Tool_identifier, "T1");
    EXPECT_EQ(back.Tool_type, m_sToolType);
    EXPECT_EQ(back.Third_turn_count, 17u);
    EXPECT_EQ(back.Tool_comment_text, "hello");
    EXPECT_EQ(back.Tool_delay_before_standby, 1500u);
    // Nothing is stored: the editor takes the document.
    OvikTool stored;
    // Reads the entry from the database again; the import changed only the document it handed on.
    ASSERT_TRUE(stored.unserialize(db()->getToolBlob("T1")));
    EXPECT_EQ(stored.Tool_comment_text, "stored");

    // The same object exports what it read back as the file had it.
    const QString sOut = filePath("out.mot");
    ASSERT_EQ(smot.writeSmot(sOut), TOOLCFG_OK);
    const int iLine = 0x750 / 16;
    EXPECT_EQ(readText(sOut).mid(iLine * 48, 48),
              s3Record(PlantedMemory::BASE + 0x750, planted.mid(0x750, 16)));
}

TEST_F(ToolTransferWriteSmotTest, ImportOfAnUnreadableOrBrokenFileHandsNothingOn)
{
    const QString sBroken = filePath("broken.mot");
    writeText(sBroken, s3Record(PlantedMemory::BASE, planted.left(16), true));
    // Without one record of the image nothing can be read: refused as a bad record is.
    const QString sNoRecord = filePath("text.mot");
    writeText(sNoRecord, "hello, no records here\r\n");
    const QString sOutside = filePath("outside.mot");
    // Both records are well formed, but one is a header and the other lies just past the image, so
    // no byte of the image is filled.
    writeText(sOutside, "S0030000FC\r\n" + s3Record(PlantedMemory::BASE + 2048, QByteArray(16, '\x55')));
    ToolTransferWriteSmot smot("T1");
    QSignalSpy blobs(&smot, &ToolTransferWriteSmot::sg_toolBlobRead);
    EXPECT_EQ(smot.readToolFromSmot(sBroken), TOOLCFG_CHECKSUM_ERROR);
    EXPECT_EQ(smot.readToolFromSmot(sNoRecord), TOOLCFG_CHECKSUM_ERROR);
    EXPECT_EQ(smot.readToolFromSmot(sOutside), TOOLCFG_CHECKSUM_ERROR);
    EXPECT_EQ(smot.readToolFromSmot(filePath("missing.mot")), TOOLCFG_FILE_RW_ERROR);
    // The one spy covers all four failed reads, which shows that none of them handed on a
    // document.
    EXPECT_EQ(blobs.count(), 0);
}

// The program's export holds no tightening counters: read back, the entry keeps its own;
// a file that holds them (a tool's memory) gives them.
TEST_F(ToolTransferWriteSmotTest, ImportKeepsTheCountersTheFileDoesNotHold)
{
    tool.Tool_Counter = 4321;
    tool.Tool_Total_Counter = 8765;
    tool.Tool_sub_counter = 55;
    storeTool();
    const QString sExport = filePath("export.mot");
    ToolTransferWriteSmot writer("T1");
    ASSERT_EQ(writer.writeToolToSmot(sExport), TOOLCFG_OK);

    ToolTransferWriteSmot reader("T1");
    OvikTool back;
    ASSERT_TRUE(readBack(reader, sExport, back));
    EXPECT_EQ(back.Tool_Counter, 4321u);
    EXPECT_EQ(back.Tool_Total_Counter, 8765u);
    EXPECT_EQ(back.Tool_sub_counter, 55u);

    const QString sMemory = filePath("memory.mot");
    writeText(sMemory, sRecordFile(planted));
    ToolTransferWriteSmot memoryReader("T1");
    ASSERT_TRUE(readBack(memoryReader, sMemory, back));
    EXPECT_EQ(back.Tool_Counter, 924u);
    EXPECT_EQ(back.Tool_Total_Counter, 0x80000001u);

    // One counter 0 in the file and the other not: the 0 keeps the entry's, the other is the
    // file's, and the same reader keeps nothing of the file it read before.
    const struct
    {
        quint32 uiOk;
        quint32 uiTotal;
        quint32 uiOkBack;
        quint32 uiTotalBack;
    } counters[] = {{0, 5, 4321, 5}, {7, 0, 7, 8765}, {0, 0, 4321, 8765}};
    // For {0, 5} the reader must give the entry's 4321 as the OK counter and the file's 5 as the
    // total; each counter is decided by its own value.
    for (const auto& c : counters)
    {
        SCOPED_TRACE(testing::Message() << "OK counter " << c.uiOk << ", total " << c.uiTotal);
        // 25 blocks of 56 bytes are 1400 bytes. Placed at 0x1DC they end at 0x754, just before the
        // application zone, so the file says nothing about the sub-counter and the entry's 55
        // stays.
        QByteArray records(25 * 56, '\0');
        PlantedMemory::putBE32(records, 56 * 4 + 48, c.uiOk);
        PlantedMemory::putBE32(records, 56 * 9 + 7, c.uiTotal);
        const QString sCounters = filePath("counters.mot");
        QByteArray text;
        // The count of an S-record is one byte, so the 1400 bytes go out as seven records of 200;
        // each counts 205 with address and checksum.
        for (int i = 0; i < records.size(); i += 200)
            text += s3Record(PlantedMemory::BASE + 0x1DC + quint32(i), records.mid(i, 200));
        writeText(sCounters, text);
        // Loads the full memory into the same reader first: were its counters kept, 924 or
        // 0x80000001 would turn up where a 0 should bring back the entry's value.
        ASSERT_TRUE(memoryReader.readToolFromSmot(sMemory) == TOOLCFG_OK);
        ASSERT_TRUE(readBack(memoryReader, sCounters, back));
        EXPECT_EQ(back.Tool_Counter, c.uiOkBack);
        EXPECT_EQ(back.Tool_Total_Counter, c.uiTotalBack);
        EXPECT_EQ(back.Tool_sub_counter, 55u);
    }
    // A file without tightening records after one with them.
    const QString sOneLine = filePath("one-line.mot");
    // 48 characters are exactly the first record, 16 bytes of the image and far from the counters.
    writeText(sOneLine, sRecordFile(planted).left(48));
    ASSERT_TRUE(memoryReader.readToolFromSmot(sMemory) == TOOLCFG_OK);
    ASSERT_TRUE(readBack(memoryReader, sOneLine, back));
    EXPECT_EQ(back.Tool_Counter, 4321u);
    EXPECT_EQ(back.Tool_Total_Counter, 8765u);
}

TEST_F(ToolTransferWriteSmotTest, CheckTellsTheUserOnlyAboutAWrongChecksum)
{
    const QString sBroken = filePath("broken.mot");
    writeText(sBroken, s3Record(PlantedMemory::BASE, planted.left(16), true));
    const QString sGood = filePath("good.mot");
    writeText(sGood, sRecordFile(planted));

    ToolTransferWriteSmot smot("T1");
    // Answers every box that opens while the test runs, so a wrong one cannot hang it.
    QStringList boxes;
    // checkSmotFile does not return while its message box is open, so the box has to be answered
    // from inside its own event loop, which is where this timer fires.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout,
                     [&boxes]
                     {
                         auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (pBox != nullptr && pBox->isVisible())
                         {
                             // Title, text and number of buttons are noted before the click,
                             // because the click closes the box.
                             boxes << pBox->windowTitle() + "|" + pBox->text() + "|" +
                                          QString::number(pBox->buttons().size());
                             pBox->buttons().first()->click();
                         }
                     });
    answerer.start(10);

    smot.checkSmotFile(sBroken);
    ASSERT_EQ(boxes, QStringList{QCoreApplication::applicationName() + " : |Checksum Error|1"});
    smot.checkSmotFile(sGood);
    smot.checkSmotFile(filePath("missing.mot"));
    // The count is still 1 from the broken file: neither the good file nor the missing one opened
    // a box.
    EXPECT_EQ(boxes.size(), 1);
}
