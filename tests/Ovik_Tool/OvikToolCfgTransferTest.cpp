#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"
#include "FakeDock.h"
#include "ImageAccess.h"
#include "OvikToolCfg.h"
#include "OvikUtils.h"
#include "PlantedMemory.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <cstring>
#include <gtest/gtest.h>

using PlantedMemory::BASE;
using Request = FakeDock::Request;

namespace
{
QList<Request> chunks(FakeDock::Kind kind, quint32 uiAddress, int iLength)
{
    QList<Request> requests;
    while (iLength > 0)
    {
        const int iChunk = qMin(iLength, 128);
        requests.append(kind == FakeDock::READ ? FakeDock::read(uiAddress, iChunk)
                                               : FakeDock::write(uiAddress, iChunk));
        uiAddress += iChunk;
        iLength -= iChunk;
    }
    return requests;
}

class ToolMemoryTransfer : public ::testing::Test
{
protected:
    void plant(const QByteArray& memory) { dock.plant(IKNestConnection::CONFIGURATION_BANK, BASE, memory); }
    QByteArray memory() const { return dock.region(IKNestConnection::CONFIGURATION_BANK, BASE); }

    // Reads every block as the tool transfer does for a current tool.
    void readAll() { ASSERT_EQ(readCurrentTool(cfg, &dock), TOOLCFG_OK); }

    FakeDock dock;
    OvikToolCfg cfg;
};
} // namespace

TEST_F(ToolMemoryTransfer, DataIsCutIntoChunksOfAtMost128Bytes)
{
    plant(QByteArray(PlantedMemory::SIZE, '\x5A'));
    quint8 aucBuffer[301] = {};
    const struct
    {
        quint16 usLength;
        QList<Request> expected;
    } cases[] = {
        {0, {}},
        {128, {FakeDock::read(BASE + 0x10, 128)}},
        {129, {FakeDock::read(BASE + 0x10, 128), FakeDock::read(BASE + 0x90, 1)}},
        {300,
         {FakeDock::read(BASE + 0x10, 128), FakeDock::read(BASE + 0x90, 128),
          FakeDock::read(BASE + 0x110, 44)}},
    };
    for (const auto& c : cases)
    {
        dock.clearRequests();
        std::memset(aucBuffer, 0, sizeof(aucBuffer));
        EXPECT_EQ(cfg.transfertData(&dock, true, BASE + 0x10, c.usLength, aucBuffer), TOOLCFG_OK);
        EXPECT_EQ(dock.requests(), c.expected) << c.usLength;
        EXPECT_EQ(QByteArray(reinterpret_cast<char*>(aucBuffer), c.usLength), QByteArray(c.usLength, '\x5A'));
        EXPECT_EQ(aucBuffer[c.usLength], 0);
    }
    dock.clearRequests();
    EXPECT_EQ(cfg.transfertData(&dock, false, BASE + 0x100, 129, aucBuffer), TOOLCFG_OK);
    EXPECT_EQ(dock.requests(),
              QList<Request>({FakeDock::write(BASE + 0x100, 128), FakeDock::write(BASE + 0x180, 1)}));
}

TEST_F(ToolMemoryTransfer, DockFailureStopsTheTransferWithoutRetry)
{
    plant(QByteArray(PlantedMemory::SIZE, '\x11'));
    quint8 aucBuffer[384] = {};
    MessageCapture capture;
    dock.failRequest(2);
    EXPECT_EQ(cfg.transfertData(&dock, true, BASE, 384, aucBuffer), TOOLCFG_READ_KNEST_ERROR);
    EXPECT_EQ(dock.requests(), QList<Request>({FakeDock::read(BASE, 128), FakeDock::read(BASE + 128, 128)}));
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(aucBuffer), 128), QByteArray(128, '\x11'));
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(aucBuffer) + 128, 256), QByteArray(256, '\0'));
    ASSERT_EQ(capture.texts(QtCriticalMsg).size(), 1);
    EXPECT_EQ(capture.texts(QtCriticalMsg).at(0),
              "OvikToolCfg::transfertData() Error while reading on tool (result 1)");

    dock.clearRequests();
    dock.failRequest(1, DEVICE_RW_BUSY);
    const Enum_ToolCfgResult eResult = cfg.transfertData(&dock, false, BASE, 200, aucBuffer);
    EXPECT_EQ(eResult, TOOLCFG_WRITE_KNEST_ERROR);
    EXPECT_EQ(OvikToolCfg::resultToString(eResult), "Write knest error");
    EXPECT_EQ(dock.requests().size(), 1);
    EXPECT_EQ(capture.texts(QtCriticalMsg).at(1),
              "OvikToolCfg::transfertData() Error while writing on tool (result 4)");
}

TEST_F(ToolMemoryTransfer, CurrentToolReadsIntoHostFormWithItsStatuses)
{
    plant(PlantedMemory::generation3());
    readAll();

    EXPECT_EQ(cfg.getToolCfgStatus(), OvikToolCfg::STATUS_VALID);
    EXPECT_EQ(cfg.getToolExtCfgStatus(), OvikToolCfg::STATUS_VALID);
    EXPECT_EQ(cfg.getToolTotalCounterStatus(), OvikToolCfg::STATUS_VALID);
    EXPECT_EQ(cfg.getToolFasteningCounterStatus(), OvikToolCfg::STATUS_VALID);
    EXPECT_EQ(cfg.getApplicationZoneStatus(), OvikToolCfg::STATUS_VALID);

    const e2p_Tool_Cfg_t* pCfg = cfg.getToolCfg();
    EXPECT_EQ(valueOf(pCfg->uiOkGreenLed), 0x11223344u);
    EXPECT_EQ(valueOf(pCfg->usMaxToolSpeed), 1500);
    EXPECT_EQ(valueOf(pCfg->sClutchSlopeRisingThreshold), -1);
    EXPECT_EQ(cfg.isWifiCardEnabled(), 1);
    EXPECT_EQ(cfg.getToolType(), 5);
    EXPECT_EQ(cfg.getApplicableFirmware(), "2.0.2.0");
    EXPECT_EQ(cfg.getToolSerialNumber(), "0a1b2c3d");
    EXPECT_EQ(cfg.getConfigurationRevision(), "7");
    EXPECT_EQ(valueOf(cfg.getToolExtCfg()->usHundredths), 250);
    EXPECT_EQ(valueOf(cfg.getToolExtCfg()->ucFlags), 0x40);
    EXPECT_EQ(cfg.readToolCounter(), 0x80000001u);
    EXPECT_EQ(cfg.readToolOKCounter(), 924u);
    EXPECT_EQ(cfg.getMaxFasteningCounter(), 104u);
    EXPECT_EQ(valueOf(cfg.getToolTotalCounter()->uiCounter), 12345u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(cfg.getApplicationZone()->aucComment)), "hello");
    EXPECT_EQ(valueOf(cfg.getApplicationZone()->uiMaintenanceCounter), 5000u);
    EXPECT_EQ(valueOf(cfg.getApplicationZone()->ucFlags), 0x01);

    QList<Request> expected = chunks(FakeDock::READ, BASE, 384);
    expected += FakeDock::read(BASE + 0x198, 14);
    expected += chunks(FakeDock::READ, BASE + 0x1DC, 1400);
    expected += FakeDock::read(BASE + 0x1C4, 18);
    expected += FakeDock::read(BASE + 0x1A6, 30);
    expected += FakeDock::read(BASE + 0x754, 76);
    EXPECT_EQ(dock.requests(), expected);
    EXPECT_EQ(expected.size(), 3 + 1 + 11 + 3);
}

TEST_F(ToolMemoryTransfer, WritingBackReproducesTheMemoryByteForByte)
{
    const QByteArray planted = PlantedMemory::generation3();
    plant(planted);
    readAll();
    const QByteArray hostImage = imageOf(cfg);

    plant(QByteArray(PlantedMemory::SIZE, '\0'));
    dock.clearRequests();
    EXPECT_EQ(cfg.writeToolCfg(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeToolExtCfg(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeApplicationZone(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeToolFasteningCounter(&dock, false), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeToolTotalCounter(&dock, false), TOOLCFG_OK);

    const QByteArray written = memory();
    for (const auto& range : {qMakePair(0x000, 384), qMakePair(0x198, 14), qMakePair(0x1A6, 30),
                              qMakePair(0x1C4, 6), qMakePair(0x754, 76)})
    {
        EXPECT_EQ(written.mid(range.first, range.second), planted.mid(range.first, range.second))
            << range.first;
    }
    EXPECT_EQ(imageOf(cfg), hostImage);

    QList<Request> expected = chunks(FakeDock::WRITE, BASE, 384);
    expected += FakeDock::write(BASE + 0x198, 14);
    expected += FakeDock::write(BASE + 0x754, 76);
    expected += FakeDock::write(BASE + 0x1A6, 30);
    expected += FakeDock::write(BASE + 0x1C4, 6);
    EXPECT_EQ(dock.requests(), expected);
}

TEST_F(ToolMemoryTransfer, WritesComputeTheChecksumsOfEditedBlocks)
{
    plant(PlantedMemory::generation3());
    readAll();
    cfg.getToolCfg()->usMaxToolSpeed = 1200;
    cfg.getToolExtCfg()->ucSetting7 = 9;
    cfg.getApplicationZone()->uiSubCounter = 77;
    EXPECT_EQ(cfg.writeToolCfg(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeToolExtCfg(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeApplicationZone(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeToolTotalCounter(&dock, true), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeToolFasteningCounter(&dock, true), TOOLCFG_OK);

    const QByteArray written = memory();
    EXPECT_EQ(PlantedMemory::be16(written, 0x3C), 1200);
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(written));
    EXPECT_TRUE(PlantedMemory::checksumHolds(written, 0x198 + 2, 12, 0x198));
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(written));
    EXPECT_EQ(written.mid(0x1C4, 6), QByteArray("\0\0\0\0\xFF\xFF", 6));
    EXPECT_EQ(written.mid(0x1A6 + 24, 6), QByteArray("\0\0\0\0\xFF\xFF", 6));
    // The total-counter reset leaves the image's counter; the fastening reset clears them.
    EXPECT_EQ(valueOf(cfg.getToolTotalCounter()->uiCounter), 12345u);
    EXPECT_EQ(cfg.getMaxFasteningCounter(), 0u);

    OvikToolCfg reread;
    EXPECT_EQ(reread.readToolCfgAndApplicationZone(&dock), TOOLCFG_OK);
    EXPECT_EQ(reread.getToolCfgStatus(), OvikToolCfg::STATUS_VALID);
    EXPECT_EQ(reread.getApplicationZoneStatus(), OvikToolCfg::STATUS_VALID);
    EXPECT_EQ(valueOf(reread.getApplicationZone()->uiSubCounter), 77u);
}

TEST_F(ToolMemoryTransfer, WrongChecksumReadsWithInvalidStatus)
{
    QByteArray planted = PlantedMemory::generation3();
    planted[0x7F] = static_cast<char>(planted.at(0x7F) ^ 0x01);
    planted[0x754 + 75] = static_cast<char>(planted.at(0x754 + 75) ^ 0x01);
    plant(planted);
    EXPECT_EQ(cfg.readToolCfgAndApplicationZone(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.getToolCfgStatus(), OvikToolCfg::STATUS_INVALID);
    EXPECT_EQ(cfg.getApplicationZoneStatus(), OvikToolCfg::STATUS_INVALID);
    EXPECT_EQ(valueOf(cfg.getToolCfg()->usMaxToolSpeed), 1500);
}

TEST_F(ToolMemoryTransfer, FailedReadLeavesTheStatusAtZero)
{
    plant(PlantedMemory::generation3());
    readAll();
    MessageCapture capture;
    dock.failRequest(3);
    EXPECT_EQ(cfg.readToolCfg(&dock), TOOLCFG_READ_KNEST_ERROR);
    EXPECT_EQ(cfg.getToolCfgStatus(), OvikToolCfg::STATUS_NOT_READ);
    dock.failRequest(1);
    EXPECT_EQ(cfg.readApplicationZone(&dock), TOOLCFG_READ_KNEST_ERROR);
    EXPECT_EQ(cfg.getApplicationZoneStatus(), OvikToolCfg::STATUS_NOT_READ);
    dock.failRequest(1);
    EXPECT_EQ(cfg.readToolTotalCounter(&dock), TOOLCFG_READ_KNEST_ERROR);
    EXPECT_EQ(cfg.getToolTotalCounterStatus(), OvikToolCfg::STATUS_NOT_READ);
    dock.failRequest(1);
    EXPECT_EQ(cfg.readToolCfgAndApplicationZone(&dock), TOOLCFG_READ_KNEST_ERROR);
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 4);
}

TEST_F(ToolMemoryTransfer, FailedWriteLeavesTheImageInHostForm)
{
    plant(PlantedMemory::generation3());
    readAll();
    const QByteArray hostImage = imageOf(cfg);
    MessageCapture capture;
    for (int iNth : {1, 2, 3})
    {
        dock.failRequest(iNth);
        EXPECT_EQ(cfg.writeToolCfg(&dock), TOOLCFG_WRITE_KNEST_ERROR) << iNth;
    }
    dock.failRequest(1);
    EXPECT_EQ(cfg.writeToolExtCfg(&dock), TOOLCFG_WRITE_KNEST_ERROR);
    dock.failRequest(1);
    EXPECT_EQ(cfg.writeApplicationZone(&dock), TOOLCFG_WRITE_KNEST_ERROR);
    // The checksums the writes computed are the only change.
    QByteArray expected = hostImage;
    const QByteArray now = imageOf(cfg);
    for (int iOffset : {0x7E, 0x7F, 0x198, 0x199, 0x754 + 74, 0x754 + 75})
    {
        expected[iOffset] = now.at(iOffset);
    }
    EXPECT_EQ(now, expected);
    EXPECT_EQ(valueOf(cfg.getToolCfg()->usMaxToolSpeed), 1500);
}

TEST_F(ToolMemoryTransfer, OlderLayoutMapsIntoTheCurrentImage)
{
    // Firmware 2.x: 128-byte configuration, 10-byte extension at 0x4A0 and
    // 32-byte history records at 0x180; no counters and no application zone.
    QByteArray planted(PlantedMemory::SIZE, '\0');
    const QByteArray current = PlantedMemory::generation3();
    planted.replace(0, 128, current.left(128));
    PlantedMemory::putBE16(planted, 0x4A0 + 2, 10);
    PlantedMemory::putBE16(planted, 0x4A0 + 4, 175);
    planted[0x4A0 + 9] = 0x02; // host 0x80
    PlantedMemory::putChecksum(planted, 0x4A0 + 2, 8, 0x4A0);
    for (int i = 0; i < 25; ++i)
    {
        const int iOld = 0x180 + 32 * i;
        PlantedMemory::putBE32(planted, iOld, 300 + i);
        PlantedMemory::putBE32(planted, iOld + 4, 200 + i);
        PlantedMemory::putBE16(planted, iOld + 8, 0x0A0B);
        planted[iOld + 16] = 0x33;
        planted[iOld + 29] = static_cast<char>(i % 2 ? 0xFF : 0xFE);
    }
    planted.replace(0x180, 4, QByteArray("\x00\x00\x01\x02", 4));
    plant(planted);

    cfg.setFirmwareMajorVersion(2);
    EXPECT_EQ(cfg.readToolCfg(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.readToolExtCfg(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.readToolResults(&dock), TOOLCFG_OK);
    QList<Request> expected = {FakeDock::read(BASE, 128), FakeDock::read(BASE + 0x4A0, 10)};
    expected += chunks(FakeDock::READ, BASE + 0x180, 800);
    EXPECT_EQ(dock.requests(), expected);

    dock.clearRequests();
    EXPECT_EQ(cfg.readApplicationZone(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.readToolTotalCounter(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.readToolFasteningCounter(&dock), TOOLCFG_OK);
    EXPECT_TRUE(dock.requests().isEmpty());
    EXPECT_EQ(cfg.getApplicationZoneStatus(), OvikToolCfg::STATUS_NOT_READ);

    EXPECT_EQ(cfg.getToolCfgStatus(), OvikToolCfg::STATUS_VALID);
    EXPECT_EQ(cfg.getToolExtCfgStatus(), OvikToolCfg::STATUS_VALID);
    EXPECT_EQ(valueOf(cfg.getToolCfg()->usMaxToolSpeed), 1500);
    EXPECT_EQ(valueOf(cfg.getToolExtCfg()->usHundredths), 175);
    EXPECT_EQ(valueOf(cfg.getToolExtCfg()->ucFlags), 0x80);
    EXPECT_EQ(valueOf(cfg.getTighteningStatus(0)->uiTighteningCounter), 258u);
    EXPECT_EQ(valueOf(cfg.getTighteningStatus(1)->uiTighteningCounter), 301u);
    EXPECT_EQ(valueOf(cfg.getTighteningStatus(1)->uiOkCounter), 201u);
    EXPECT_EQ(valueOf(cfg.getTighteningStatus(1)->usResult11), 0x0A0B);
    EXPECT_EQ(valueOf(cfg.getTighteningStatus(1)->usStatus), 0x3301); // tool bytes 52-53: 0x33, 0x01
    EXPECT_EQ(valueOf(cfg.getTighteningStatus(2)->usStatus), 0x3300);
    EXPECT_EQ(valueOf(cfg.getTighteningStatus(1)->aucReserved15[0]), 0);
    EXPECT_EQ(cfg.readToolCounter(), 324u);
}

TEST_F(ToolMemoryTransfer, OlderLayoutWritesOnlyItsOwnBlocks)
{
    QByteArray planted(PlantedMemory::SIZE, '\0');
    planted.replace(0, 128, PlantedMemory::generation3().left(128));
    plant(planted);
    cfg.setFirmwareMajorVersion(1);
    ASSERT_EQ(cfg.readToolCfg(&dock), TOOLCFG_OK);
    ASSERT_EQ(cfg.readToolExtCfg(&dock), TOOLCFG_OK);
    cfg.getToolCfg()->usMaxToolSpeed = 900;
    cfg.getToolExtCfg()->usHundredths = 125;
    const quint16 usImageChecksum = cfg.getToolCfg()->usChecksum;
    dock.clearRequests();

    EXPECT_EQ(cfg.writeToolCfg(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeToolExtCfg(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeApplicationZone(&dock), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeToolTotalCounter(&dock, true), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeToolFasteningCounter(&dock, true), TOOLCFG_OK);
    EXPECT_EQ(dock.requests(),
              QList<Request>({FakeDock::read(BASE, 128), FakeDock::write(BASE, 128),
                              FakeDock::read(BASE + 0x4A0, 10), FakeDock::write(BASE + 0x4A0, 10)}));
    const QByteArray written = memory();
    EXPECT_EQ(PlantedMemory::be16(written, 0x3C), 900);
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(written));
    EXPECT_EQ(PlantedMemory::be16(written, 0x4A0 + 4), 125);
    EXPECT_TRUE(PlantedMemory::checksumHolds(written, 0x4A0 + 2, 8, 0x4A0));
    EXPECT_EQ(written.mid(0x80),
              planted.mid(0x80, 0x4A0 - 0x80) + written.mid(0x4A0, 10) + planted.mid(0x4AA));
    EXPECT_EQ(valueOf(cfg.getToolCfg()->usChecksum), usImageChecksum);
    EXPECT_EQ(valueOf(cfg.getToolCfg()->usMaxToolSpeed), 900);
}

// The alert switch and its triggers go to the bits where the tool transfer reads and
// writes them: host bit 6 of byte 0x30 (tool bit 1), host bits 4 and 3 of byte 0x3A
// (tool bits 3 and 4); the other flag bytes keep the tool's bytes.
TEST_F(ToolMemoryTransfer, MaintenanceAlertRewritesFlagsAndChecksum)
{
    const QByteArray planted = PlantedMemory::generation3();
    plant(planted);
    ASSERT_EQ(cfg.readToolCfgAndApplicationZone(&dock), TOOLCFG_OK);
    ASSERT_EQ(cfg.getToolCfg()->aucToolConfiguration[0], 0x00);
    dock.clearRequests();

    EXPECT_EQ(cfg.writeMaintenanceAlert(&dock, true), TOOLCFG_OK);
    EXPECT_EQ(dock.requests(),
              QList<Request>({FakeDock::write(BASE + 0x30, 4), FakeDock::write(BASE + 0x7E, 2)}));
    EXPECT_EQ(valueOf(cfg.getToolCfg()->aucToolConfiguration[0]), 0x40);
    QByteArray written = memory();
    EXPECT_EQ(PlantedMemory::byteAt(written, 0x30), 0x02);
    EXPECT_EQ(written.mid(0x31, 3).toHex(), planted.mid(0x31, 3).toHex());
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(written));

    EXPECT_EQ(cfg.writeMaintenanceAlert(&dock, false), TOOLCFG_OK);
    written = memory();
    EXPECT_EQ(written.mid(0x30, 4).toHex(), planted.mid(0x30, 4).toHex());
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(written));
}

TEST_F(ToolMemoryTransfer, MaintenanceDateAndCounterKeepBothChecksumsValid)
{
    const QByteArray planted = PlantedMemory::generation3();
    plant(planted);
    ASSERT_EQ(cfg.readToolCfgAndApplicationZone(&dock), TOOLCFG_OK);
    dock.clearRequests();

    EXPECT_EQ(cfg.writeMaintenanceDate(&dock, true, QByteArray("\x31\x12\x25", 3)), TOOLCFG_OK);
    EXPECT_EQ(dock.requests(),
              QList<Request>({FakeDock::write(BASE + 0x3A, 2), FakeDock::write(BASE + 0x791, 3),
                              FakeDock::write(BASE + 0x7E, 2), FakeDock::write(BASE + 0x79E, 2)}));
    QByteArray written = memory();
    EXPECT_EQ(written.mid(0x754 + 61, 3), QByteArray("\x31\x12\x25", 3));
    EXPECT_EQ(PlantedMemory::byteAt(written, 0x3A), 0x88); // host 0x11: bit 4 and the tool's bit 0
    EXPECT_EQ(PlantedMemory::byteAt(written, 0x3B), PlantedMemory::byteAt(planted, 0x3B));
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(written));
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(written));

    EXPECT_EQ(cfg.writeMaintenanceDate(&dock, false, QByteArray("\x31\x12\x25", 3)), TOOLCFG_OK);
    EXPECT_EQ(PlantedMemory::byteAt(memory(), 0x3A), 0x80);

    dock.clearRequests();
    EXPECT_EQ(cfg.writeMaintenanceCounter(&dock, true, 0x01020304), TOOLCFG_OK);
    EXPECT_EQ(dock.requests(),
              QList<Request>({FakeDock::write(BASE + 0x3A, 2), FakeDock::write(BASE + 0x786, 4),
                              FakeDock::write(BASE + 0x7E, 2), FakeDock::write(BASE + 0x79E, 2)}));
    written = memory();
    EXPECT_EQ(written.mid(0x754 + 50, 4), QByteArray("\x01\x02\x03\x04", 4));
    EXPECT_EQ(PlantedMemory::byteAt(written, 0x3A), 0x90); // host 0x09: bit 3 and the tool's bit 0
    EXPECT_EQ(PlantedMemory::byteAt(written, 0x3B), PlantedMemory::byteAt(planted, 0x3B));
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(written));
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(written));
    EXPECT_EQ(valueOf(cfg.getApplicationZone()->uiMaintenanceCounter), 0x01020304u);

    dock.clearRequests();
    MessageCapture capture;
    EXPECT_EQ(cfg.writeMaintenanceDate(&dock, true, QByteArray("\x31\x12", 2)), TOOLCFG_ERROR);
    EXPECT_TRUE(dock.requests().isEmpty());
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 1);
}

TEST_F(ToolMemoryTransfer, PartialWriteStopsAtTheFirstFailingStep)
{
    plant(PlantedMemory::generation3());
    ASSERT_EQ(cfg.readToolCfgAndApplicationZone(&dock), TOOLCFG_OK);
    MessageCapture capture;
    for (int iNth = 1; iNth <= 4; ++iNth)
    {
        dock.clearRequests();
        dock.failRequest(iNth);
        EXPECT_EQ(cfg.writeMaintenanceCounter(&dock, true, 5), TOOLCFG_WRITE_KNEST_ERROR);
        EXPECT_EQ(dock.requests().size(), iNth);
    }
    dock.clearRequests();
    dock.failRequest(1);
    EXPECT_EQ(cfg.writeMaintenanceAlert(&dock, true), TOOLCFG_WRITE_KNEST_ERROR);
    EXPECT_EQ(dock.requests().size(), 1);
    EXPECT_EQ(valueOf(cfg.getToolCfg()->usMaxToolSpeed), 1500);
}

TEST_F(ToolMemoryTransfer, ZoneFlagWritesSendTheToolFormOfTheFlags)
{
    plant(PlantedMemory::generation3());
    ASSERT_EQ(cfg.readToolCfgAndApplicationZone(&dock), TOOLCFG_OK);
    dock.clearRequests();
    EXPECT_EQ(cfg.writeApplicationZoneFlag1(&dock, true), TOOLCFG_OK);
    EXPECT_EQ(cfg.writeApplicationZoneFlag0(&dock, false, 0xBEEF), TOOLCFG_OK);
    EXPECT_EQ(dock.requests(),
              QList<Request>({FakeDock::write(BASE + 0x79D, 1), FakeDock::write(BASE + 0x79E, 2),
                              FakeDock::write(BASE + 0x79D, 1), FakeDock::write(BASE + 0x794, 2),
                              FakeDock::write(BASE + 0x79E, 2)}));
    const QByteArray written = memory();
    EXPECT_EQ(valueOf(cfg.getApplicationZone()->ucFlags), 0x02);
    EXPECT_EQ(PlantedMemory::byteAt(written, 0x754 + 73), 0x40);
    EXPECT_EQ(PlantedMemory::be16(written, 0x754 + 64), 0xBEEF);
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(written));
}

TEST_F(ToolMemoryTransfer, CommentWriteKeepsTheZoneChecksumValid)
{
    QByteArray planted = PlantedMemory::generation3();
    planted.replace(0x754 + 0x29, 8, "31/12/23");
    PlantedMemory::fixChecksums(planted);
    plant(planted);
    const QByteArray imageBefore = imageOf(cfg);
    // The comment area with its date, and bytes past it that are not written.
    QByteArray comment(41, 'c');
    comment.replace(0, 5, "Line7");
    comment += "29/02/24";
    comment += QByteArray(11, 'x');

    EXPECT_EQ(cfg.writeComment(&dock, comment), TOOLCFG_OK);
    EXPECT_EQ(dock.requests(),
              QList<Request>({FakeDock::read(BASE + 0x754, 76), FakeDock::write(BASE + 0x754, 49),
                              FakeDock::write(BASE + 0x79E, 2)}));
    QByteArray written = memory();
    EXPECT_EQ(written.mid(0x754, 49), comment.left(49));
    // All after the comment date (zone bytes 0x29-0x30) keeps the tool's bytes.
    EXPECT_EQ(written.mid(0x754 + 49, 25).toHex(), planted.mid(0x754 + 49, 25).toHex());
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(written));
    EXPECT_EQ(imageOf(cfg), imageBefore);

    // A short comment without a date fills the rest of the field with zero bytes and keeps
    // the tool's date.
    EXPECT_EQ(cfg.writeComment(&dock, "ok"), TOOLCFG_OK);
    written = memory();
    EXPECT_EQ(written.mid(0x754, 41), QByteArray("ok") + QByteArray(39, '\0'));
    EXPECT_EQ(written.mid(0x754 + 41, 8), QByteArray("29/02/24"));
    EXPECT_EQ(written.mid(0x754 + 49, 25).toHex(), planted.mid(0x754 + 49, 25).toHex());
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(written));
}

TEST_F(ToolMemoryTransfer, CommentWriteWritesNothingWhenTheZoneCannotBeRead)
{
    const QByteArray planted = PlantedMemory::generation3();
    plant(planted);
    MessageCapture capture;
    dock.failRequest(1);
    EXPECT_EQ(cfg.writeComment(&dock, QByteArray(50, 'x')), TOOLCFG_READ_KNEST_ERROR);
    EXPECT_EQ(dock.requests().size(), 1);
    EXPECT_EQ(memory(), planted);

    dock.clearRequests();
    dock.failRequest(3);
    EXPECT_EQ(cfg.writeComment(&dock, QByteArray(50, 'x')), TOOLCFG_WRITE_KNEST_ERROR);
    EXPECT_EQ(dock.requests().size(), 3);
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 2);
}

TEST_F(ToolMemoryTransfer, SubCounterResetWritesValueDateChecksumAndTable)
{
    QByteArray planted = PlantedMemory::generation3();
    // Entries 0 and 1 empty, entry 2 in use with its alert flag, entry 3 in use.
    planted.replace(0x180, 24, QByteArray(24, '\0'));
    planted.replace(0x180 + 8, 4, QByteArray("\x03\x25\x00\x00", 4));
    planted.replace(0x180 + 12, 4, QByteArray("\x04\x20\x00\x00", 4));
    plant(planted);
    const QByteArray imageBefore = imageOf(cfg);

    const QDate before = QDate::currentDate();
    EXPECT_EQ(cfg.resetSubCounter(&dock, 0x00ABCDEF), TOOLCFG_OK);
    const QDate after = QDate::currentDate();
    EXPECT_EQ(dock.requests(),
              QList<Request>({FakeDock::read(BASE + 0x180, 24), FakeDock::read(BASE + 0x754, 76),
                              FakeDock::write(BASE + 0x78A, 4), FakeDock::write(BASE + 0x78E, 3),
                              FakeDock::write(BASE + 0x79E, 2), FakeDock::write(BASE + 0x180, 24)}));
    const QByteArray written = memory();
    EXPECT_EQ(written.mid(0x754 + 54, 4), QByteArray("\x00\xAB\xCD\xEF", 4));
    const QByteArray date = written.mid(0x754 + 58, 3);
    EXPECT_TRUE(date == OvikUtils::dateToBcd(before) || date == OvikUtils::dateToBcd(after));
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(written));
    // ~(0x03 + 0x05) = 0xFFF7, low byte first; entry 3 is left alone.
    EXPECT_EQ(written.mid(0x180, 24),
              QByteArray(8, '\0') + QByteArray("\x03\x05\xF7\xFF\x04\x20\x00\x00", 8) + QByteArray(8, '\0'));
    EXPECT_EQ(imageOf(cfg), imageBefore);
}

TEST_F(ToolMemoryTransfer, SubCounterResetOfAnEmptyTableWritesItBackUnchanged)
{
    QByteArray planted = PlantedMemory::generation3();
    planted.replace(0x180, 24, QByteArray(24, '\0'));
    planted[0x180 + 1] = 0x20; // a flag in an empty entry stays
    plant(planted);
    EXPECT_EQ(cfg.resetSubCounter(&dock, 1), TOOLCFG_OK);
    EXPECT_EQ(memory().mid(0x180, 24), planted.mid(0x180, 24));
    EXPECT_EQ(dock.requests().last(), FakeDock::write(BASE + 0x180, 24));
}

TEST_F(ToolMemoryTransfer, SubCounterResetWritesNothingWhenAReadFails)
{
    const QByteArray planted = PlantedMemory::generation3();
    plant(planted);
    MessageCapture capture;
    for (int iNth : {1, 2})
    {
        dock.clearRequests();
        dock.failRequest(iNth);
        EXPECT_EQ(cfg.resetSubCounter(&dock, 9), TOOLCFG_READ_KNEST_ERROR) << iNth;
        EXPECT_EQ(dock.requests().size(), iNth);
        EXPECT_EQ(memory(), planted);
    }
    dock.clearRequests();
    dock.failRequest(4);
    EXPECT_EQ(cfg.resetSubCounter(&dock, 9), TOOLCFG_WRITE_KNEST_ERROR);
    EXPECT_EQ(dock.requests().size(), 4);
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 3);
}

TEST(ToolMemoryTransferTexts, ResultTexts)
{
    const struct
    {
        int iResult;
        const char* pcText;
    } cases[] = {{0, "Ok"},
                 {1, "Error"},
                 {2, "Checksum error"},
                 {3, "Read knest error"},
                 {4, "Write knest error"},
                 {5, "File R/W error"},
                 {6, "N/A"},
                 {-1, "N/A"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(OvikToolCfg::resultToString(static_cast<Enum_ToolCfgResult>(c.iResult)), c.pcText)
            << c.iResult;
    }
}

TEST(ToolMemoryTransferTexts, MissingConnectionIsLoggedAndFails)
{
    OvikToolCfg cfg;
    MessageCapture capture;
    EXPECT_EQ(cfg.readToolCfg(nullptr), TOOLCFG_READ_KNEST_ERROR);
    EXPECT_EQ(cfg.writeToolCfg(nullptr), TOOLCFG_WRITE_KNEST_ERROR);
    EXPECT_EQ(cfg.getToolCfgStatus(), OvikToolCfg::STATUS_NOT_READ);
    EXPECT_TRUE(
        capture.texts(QtCriticalMsg).contains("OvikToolCfg::transfertData() Dock connection is NULL !"));
}
