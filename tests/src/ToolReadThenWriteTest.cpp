#include "EnglishTexts.h"
#include "ToolTransferRead.h"
#include "ToolTransferWrite.h"
#include "ToolTransferWriteFixture.h"
#include "TransferSignalLog.h"

#include "../widgets/QtPrinters.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace
{
using PlantedMemory::be16;

// Offsets of the application zone and the extended configuration in the memory.
constexpr int ZONE = 0x754;
constexpr int EXTENDED = 0x198;

QString valueOf(const QString& sDocument, const QString& sElement)
{
    QDomDocument document;
    document.setContent(sDocument);
    return document.firstChildElement("Configuration")
        .firstChildElement("Tool_configuration")
        .firstChildElement(sElement)
        .attribute("value", "<absent>");
}

// Runs a transfer to its final state; true when it got there and handed back one document.
template <class Transfer>
bool runForItsDocument(Transfer& transfer, void (Transfer::*documentSignal)(QString), int iTimeout,
                       QString& sDocument)
{
    TransferSignalLog log(&transfer);
    QSignalSpy documents(&transfer, documentSignal);
    transfer.onRunTask();
    if (!QTest::qWaitFor([&] { return log.count("sg_finalState") > 0; }, iTimeout) || documents.count() != 1)
    {
        return false;
    }
    QCoreApplication::processEvents();
    sDocument = documents.at(0).at(0).toString();
    return true;
}

// A docked tool read into the database and written back with no edit in between,
// as the window does it.
class ToolReadThenWrite : public ToolTransferWriteFixture
{
protected:
    bool readIntoTheDatabase()
    {
        ToolTransferRead read("T1", pty.slavePath(), QString());
        return runForItsDocument(read, &ToolTransferRead::sg_toolBlobRead, 10000, readDocument) &&
               db()->updateTool("T1", readDocument);
    }
    bool writeBack()
    {
        ToolTransferWrite write("T1", pty.slavePath(), QString());
        write.setTransferType(TRANSFER_FULL, QVariant());
        return runForItsDocument(write, &ToolTransferWrite::sg_toolBlobUpdated, 20000, writtenDocument);
    }

    QString readDocument;
    QString writtenDocument;
};
} // namespace

TEST_F(ToolReadThenWrite, DatesTheToolLacksAndAZeroGearRatioComeBackAsTheToolHeldThem)
{
    // No comment date (8 NUL characters), no next maintenance date (00 00 00), a reset
    // date 15/06/24, and a fitted accessory whose gear ratio is 0.
    planted.replace(ZONE + 0x29, 8, QByteArray(8, '\0'));
    planted.replace(ZONE + 0x3A, 3, QByteArray("\x15\x06\x24", 3));
    planted.replace(ZONE + 0x3D, 3, QByteArray(3, '\0'));
    PlantedMemory::putBE16(planted, EXTENDED + 4, 0);
    PlantedMemory::fixChecksums(planted);
    plantMemory(planted);

    ASSERT_TRUE(readIntoTheDatabase());
    EXPECT_EQ(valueOf(readDocument, "Tool_comment_date"), "");
    EXPECT_EQ(valueOf(readDocument, "Tool_maintenance_next_date"), "");
    EXPECT_EQ(valueOf(readDocument, "Tool_reset_date"), "15/06/24 - 00:00:00");
    EXPECT_EQ(valueOf(readDocument, "Tool_accessory_gear_ratio"), "0");

    ASSERT_TRUE(writeBack());
    const QByteArray after = memory();
    EXPECT_EQ(after.mid(ZONE + 0x29, 8).toHex(), QByteArray(8, '\0').toHex());
    EXPECT_EQ(after.mid(ZONE + 0x3A, 3).toHex(), QByteArray("\x15\x06\x24", 3).toHex());
    EXPECT_EQ(after.mid(ZONE + 0x3D, 3).toHex(), QByteArray(3, '\0').toHex());
    EXPECT_EQ(be16(after, EXTENDED + 4), 0);
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(after));

    // The document handed back for the database holds what the tool holds.
    for (const char* name : {"Tool_comment_date", "Tool_maintenance_next_date"})
    {
        EXPECT_EQ(valueOf(writtenDocument, name), "") << name;
    }
    EXPECT_EQ(valueOf(writtenDocument, "Tool_reset_date"), "15/06/24 - 00:00:00");
    EXPECT_EQ(valueOf(writtenDocument, "Tool_accessory_gear_ratio"), "0");
}

// The closed crowfoot at 2.5 on this type runs 60 to 620 rpm at its output. A tool holding
// one speed, a hidden second speed of 65535, a run-reverse speed of 0 and loosening at the
// end on (the tool's byte 0x3B 82): its entry, read, is writable with no edit, the accessory
// page names each value the Write sends otherwise, and the Write sends the speeds
// brought into that range and loosening at the end off (0x3B 02), which the document it
// hands back holds.
TEST_F(ToolReadThenWrite, AClosedCrowfootToolIsWrittenWithItsSpeedsInTheGearedRangeAndNoLooseningAtTheEnd)
{
    PlantedMemory::putBE16(planted, EXTENDED + 4, 250);
    planted[EXTENDED + 9] = 0x01;                                                    // the closed crowfoot
    planted[0x33] = static_cast<char>(PlantedMemory::byteAt(planted, 0x33) & ~0x04); // one speed
    planted[0x3B] = static_cast<char>(0x82); // host 0x41: loosening at the end
    PlantedMemory::putBE16(planted, 0x44, 300);
    PlantedMemory::putBE16(planted, 0x46, 0xFFFF);
    PlantedMemory::putBE16(planted, 0x66, 0);
    PlantedMemory::fixChecksums(planted);
    plantMemory(planted);

    const EnglishTexts english;
    ASSERT_TRUE(english.loaded());
    ASSERT_TRUE(readIntoTheDatabase());
    OvikTool read;
    ASSERT_TRUE(read.unserialize(readDocument));
    ASSERT_EQ(read.Tool_accessory_type, OvikTool::ACCESSORY_CLOSED_CROWFOOT);
    ASSERT_EQ(read.Number_speed_enable, 1u);
    EXPECT_EQ(read.Second_speed_value, 65535.0);
    EXPECT_EQ(read.Run_reverse_speed_value, 0u);
    EXPECT_TRUE(read.Loosening_at_end_enable);
    QString sReason;
    EXPECT_TRUE(read.checkToolSpeeds(&sReason)) << sReason.toStdString();
    // Every value the Write sends otherwise, hidden or shown with its note: the one speed's
    // unused turn count too.
    EXPECT_EQ(read.hiddenValuesWritten(),
              QStringList({"Nb turns (PSet page, hidden) 47 to 0",
                           "Downshift speed (PSet page, hidden) 65535 rpm to 620 rpm",
                           "Loosening end tightening (PSet page, hidden) On to Off",
                           "Run reverse speed (Tool page) 0 rpm to 60 rpm",
                           QString::fromUtf8("Unscrew angle max (Tool page) 59888\u00B0 to 360\u00B0")}));

    ASSERT_TRUE(writeBack());
    const QByteArray after = memory();
    EXPECT_EQ(be16(after, 0x44), 300);
    EXPECT_EQ(be16(after, 0x46), 620);
    EXPECT_EQ(be16(after, 0x66), 60);
    EXPECT_EQ(PlantedMemory::byteAt(after, 0x3B), 0x02);
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(after));
    EXPECT_EQ(valueOf(writtenDocument, "Second_speed_value"), "620");
    EXPECT_EQ(valueOf(writtenDocument, "Run_reverse_speed_value"), "60");
    EXPECT_EQ(valueOf(writtenDocument, "Loosening_at_end_enable"), "false");
    OvikTool written;
    ASSERT_TRUE(written.unserialize(writtenDocument));
    EXPECT_TRUE(written.hiddenValuesWritten().isEmpty())
        << written.hiddenValuesWritten().join(" | ").toStdString();
}
