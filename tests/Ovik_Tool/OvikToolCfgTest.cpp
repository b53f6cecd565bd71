#include "OvikToolCfg.h"
#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"
#include "ImageAccess.h"
#include "PlantedMemory.h"

#include <QByteArray>
#include <cstring>
#include <gtest/gtest.h>

TEST(OvikToolCfgImage, StartsZeroWithGenerationThreeAndNoStatus)
{
    OvikToolCfg cfg;
    EXPECT_EQ(imageOf(cfg), QByteArray(PlantedMemory::SIZE, '\0'));
    EXPECT_EQ(cfg.getFirmwareMajorVersion(), 3);
    EXPECT_EQ(cfg.getToolCfgStatus(), 0);
    EXPECT_EQ(cfg.getToolExtCfgStatus(), 0);
    EXPECT_EQ(cfg.getToolFasteningCounterStatus(), 0);
    EXPECT_EQ(cfg.getToolTotalCounterStatus(), 0);
    EXPECT_EQ(cfg.getApplicationZoneStatus(), 0);
}

TEST(OvikToolCfgImage, BlocksLieAtTheirOffsets)
{
    OvikToolCfg cfg;
    const quint8* pBase = reinterpret_cast<const quint8*>(cfg.getToolCfg());
    ASSERT_NE(pBase, nullptr);
    EXPECT_EQ(reinterpret_cast<const quint8*>(cfg.getToolExtCfg()) - pBase, 0x198);
    EXPECT_EQ(reinterpret_cast<const quint8*>(cfg.getToolFasteningCounter(0)) - pBase, 0x1A6);
    EXPECT_EQ(reinterpret_cast<const quint8*>(cfg.getToolFasteningCounter(4)) - pBase, 0x1A6 + 24);
    EXPECT_EQ(reinterpret_cast<const quint8*>(cfg.getToolTotalCounter()) - pBase, 0x1C4);
    EXPECT_EQ(reinterpret_cast<const quint8*>(cfg.getTighteningStatus(0)) - pBase, 0x1DC);
    EXPECT_EQ(reinterpret_cast<const quint8*>(cfg.getTighteningStatus(24)) - pBase, 0x1DC + 24 * 56);
    EXPECT_EQ(reinterpret_cast<const quint8*>(cfg.getApplicationZone()) - pBase, 0x754);

    MessageCapture capture;
    EXPECT_EQ(cfg.getToolFasteningCounter(5), nullptr);
    EXPECT_EQ(cfg.getToolFasteningCounter(-1), nullptr);
    EXPECT_EQ(cfg.getTighteningStatus(25), nullptr);
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 3);
}

TEST(OvikToolCfgImage, ImageBytesOutsideTheImageAreRefused)
{
    OvikToolCfg cfg;
    quint8 aucBytes[16] = {1, 2, 3};
    MessageCapture capture;
    EXPECT_TRUE(cfg.writeImageBytes(2048 - 16, 16, aucBytes));
    EXPECT_FALSE(cfg.writeImageBytes(2048 - 15, 16, aucBytes));
    EXPECT_FALSE(cfg.writeImageBytes(-1, 1, aucBytes));
    EXPECT_FALSE(cfg.readImageBytes(2047, 2, aucBytes));
    quint8 aucBack[16] = {};
    EXPECT_TRUE(cfg.readImageBytes(2048 - 16, 16, aucBack));
    EXPECT_EQ(std::memcmp(aucBack, aucBytes, 16), 0);
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 3);
}

TEST(OvikToolCfgBytes, ByteOperationsReverseOrderAndBits)
{
    quint8 aucValue[4] = {0x01, 0x02, 0x03, 0x04};
    OvikToolCfg::swap16(aucValue);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(aucValue), 4), QByteArray("\x02\x01\x03\x04", 4));
    OvikToolCfg::swap32(aucValue);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(aucValue), 4), QByteArray("\x04\x03\x01\x02", 4));

    const struct
    {
        quint8 ucHost;
        quint8 ucTool;
    } cases[] = {{0x01, 0x80}, {0x03, 0xC0}, {0x00, 0x00}, {0xFF, 0xFF}, {0x12, 0x48}};
    for (const auto& c : cases)
    {
        quint8 ucByte = c.ucHost;
        OvikToolCfg::reverseBits8(&ucByte);
        EXPECT_EQ(ucByte, c.ucTool) << int(c.ucHost);
    }
    quint8 aucFlags[4] = {0x01, 0x03, 0x80, 0x00};
    OvikToolCfg::reverseBits32(aucFlags);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(aucFlags), 4), QByteArray("\x80\xC0\x01\x00", 4));

    quint8 ucByte = 0x40;
    OvikToolCfg::swapBits(ucByte, 6, 7);
    EXPECT_EQ(ucByte, 0x80);
    ucByte = 0xC1;
    OvikToolCfg::swapBits(ucByte, 6, 7);
    EXPECT_EQ(ucByte, 0xC1);
}

TEST(OvikToolCfgBytes, ExtendedFlagsByteKeepsItsTwoBitFieldOrder)
{
    const struct
    {
        quint8 ucHost;
        quint8 ucTool;
    } cases[] = {{0x40, 0x01}, {0x80, 0x02}, {0xC0, 0x03}, {0x20, 0x04}, {0x10, 0x08}, {0x70, 0x0D}};
    for (const auto& c : cases)
    {
        OvikToolCfg cfg;
        cfg.getToolExtCfg()->ucFlags = c.ucHost;
        cfg.convertToolExtCfg(false);
        EXPECT_EQ(valueOf(cfg.getToolExtCfg()->ucFlags), c.ucTool) << int(c.ucHost);
        cfg.convertToolExtCfg(true);
        EXPECT_EQ(valueOf(cfg.getToolExtCfg()->ucFlags), c.ucHost) << int(c.ucHost);
    }
}

TEST(OvikToolCfgBytes, ToolFormConvertsToTheHostValues)
{
    OvikToolCfg cfg;
    setImage(cfg, PlantedMemory::generation3());
    cfg.convertImage(true);
    cfg.convertToolFasteningCounters();
    cfg.convertToolTotalCounter();
    cfg.convertApplicationZone();

    const e2p_Tool_Cfg_t* pCfg = cfg.getToolCfg();
    EXPECT_EQ(valueOf(pCfg->uiOkGreenLed), 0x11223344u);
    EXPECT_EQ(valueOf(pCfg->uiLowBatteryBuzzer), 0x0A0B0C0Du);
    EXPECT_EQ(valueOf(pCfg->aucToolConfiguration[2]), 0x01);
    EXPECT_EQ(valueOf(pCfg->aucToolConfiguration[3]), 0x82);
    EXPECT_EQ(valueOf(pCfg->usUnscrewingSpeed), 0x0102);
    EXPECT_EQ(valueOf(pCfg->aucExtraToolConfiguration[0]), 0x01);
    EXPECT_EQ(valueOf(pCfg->aucExtraToolConfiguration[1]), 0x08);
    EXPECT_EQ(valueOf(pCfg->usMaxToolSpeed), 1500);
    EXPECT_EQ(valueOf(pCfg->sClutchSlopeRisingThreshold), -1);
    EXPECT_EQ(valueOf(pCfg->usConfigurationRevision), 7);
    EXPECT_EQ(valueOf(cfg.getToolExtCfg()->usLength), 14);
    EXPECT_EQ(valueOf(cfg.getToolExtCfg()->usHundredths), 250);
    EXPECT_EQ(valueOf(cfg.getToolExtCfg()->ucFlags), 0x40);
    EXPECT_EQ(valueOf(cfg.getToolFasteningCounter(2)->uiCounter), 102u);
    EXPECT_EQ(valueOf(cfg.getToolTotalCounter()->uiCounter), 12345u);
    EXPECT_EQ(valueOf(cfg.getTighteningStatus(7)->uiTighteningCounter), 1007u);
    EXPECT_EQ(valueOf(cfg.getTighteningStatus(7)->uiOkCounter), 907u);
    EXPECT_EQ(valueOf(cfg.getApplicationZone()->uiMaintenanceCounter), 5000u);
    EXPECT_EQ(valueOf(cfg.getApplicationZone()->uiSubCounter), 42u);
    EXPECT_EQ(valueOf(cfg.getApplicationZone()->usSetting), 0x1234);
    EXPECT_EQ(valueOf(cfg.getApplicationZone()->ucFlags), 0x01);
}

TEST(OvikToolCfgBytes, ConvertingBackRestoresEveryBlock)
{
    OvikToolCfg cfg;
    EXPECT_EQ(imageOf(cfg), QByteArray(PlantedMemory::SIZE, '\0'));
    cfg.convertImage(true);
    cfg.convertApplicationZone();
    EXPECT_EQ(imageOf(cfg), QByteArray(PlantedMemory::SIZE, '\0'));

    const QByteArray memory = PlantedMemory::generation3();
    setImage(cfg, memory);
    cfg.convertImage(true);
    cfg.convertToolFasteningCounters();
    cfg.convertToolTotalCounter();
    cfg.convertApplicationZone();
    EXPECT_NE(imageOf(cfg), memory);
    cfg.convertImage(false);
    cfg.convertToolFasteningCounters();
    cfg.convertToolTotalCounter();
    cfg.convertApplicationZone();
    EXPECT_EQ(imageOf(cfg), memory);
}

TEST(OvikToolCfgChecksum, InvertedSumStoredBigEndian)
{
    OvikToolCfg cfg;
    cfg.computeToolCfgChecksum();
    quint8 aucChecksum[2] = {};
    cfg.readImageBytes(0x7E, 2, aucChecksum);
    EXPECT_EQ(aucChecksum[0], 0xFF);
    EXPECT_EQ(aucChecksum[1], 0xFF);
    EXPECT_TRUE(cfg.isToolCfgChecksumValid());

    const quint8 ucOne = 1;
    cfg.writeImageBytes(0, 1, &ucOne);
    EXPECT_FALSE(cfg.isToolCfgChecksumValid());
    cfg.computeToolCfgChecksum();
    cfg.readImageBytes(0x7E, 2, aucChecksum);
    EXPECT_EQ(aucChecksum[0], 0xFF);
    EXPECT_EQ(aucChecksum[1], 0xFE);
    EXPECT_TRUE(cfg.isToolCfgChecksumValid());

    // Sums wrap in 16 bits: 74 x 0xFF = 0x49B6, inverted 0xB649.
    setImage(cfg, QByteArray(PlantedMemory::SIZE, '\xFF'));
    cfg.computeApplicationZoneChecksum();
    cfg.readImageBytes(0x754 + 74, 2, aucChecksum);
    EXPECT_EQ(aucChecksum[0], 0xB6);
    EXPECT_EQ(aucChecksum[1], 0x49);
    EXPECT_TRUE(cfg.isApplicationZoneChecksumValid());
}

TEST(OvikToolCfgChecksum, PlantedBlocksAreValidAndACorruptByteIsNot)
{
    OvikToolCfg cfg;
    QByteArray memory = PlantedMemory::generation3();
    setImage(cfg, memory);
    EXPECT_TRUE(cfg.isToolCfgChecksumValid());
    EXPECT_TRUE(cfg.isToolExtCfgChecksumValid());
    EXPECT_TRUE(cfg.isToolFasteningCounterChecksumValid());
    EXPECT_TRUE(cfg.isToolTotalCounterChecksumValid());
    EXPECT_TRUE(cfg.isApplicationZoneChecksumValid());

    for (int iOffset : {0x10, 0x198 + 13, 0x1A6 + 3, 0x1C4, 0x754 + 73})
    {
        QByteArray corrupt = memory;
        corrupt[iOffset] = static_cast<char>(corrupt.at(iOffset) ^ 0x01);
        setImage(cfg, corrupt);
        const int iValid = cfg.isToolCfgChecksumValid() + cfg.isToolExtCfgChecksumValid() +
                           cfg.isToolFasteningCounterChecksumValid() + cfg.isToolTotalCounterChecksumValid() +
                           cfg.isApplicationZoneChecksumValid();
        EXPECT_EQ(iValid, 4) << iOffset;
    }
    EXPECT_EQ(OvikToolCfg::blockChecksum(reinterpret_cast<const quint8*>("\x01\x02"), 2), ~3u);
}

TEST(OvikToolCfgValues, TextsOfTheConfigurationBlock)
{
    OvikToolCfg cfg;
    e2p_Tool_Cfg_t* pCfg = cfg.getToolCfg();
    const quint8 aucFirmware[4] = {2, 0, 2, 0};
    std::memcpy(pCfg->aucApplicableFirmware, aucFirmware, 4);
    EXPECT_EQ(cfg.getApplicableFirmware(), "2.0.2.0");
    const quint8 aucSerial[4] = {0x0A, 0x1B, 0x2C, 0x3D};
    std::memcpy(pCfg->aucSerialNumber, aucSerial, 4);
    EXPECT_EQ(cfg.getToolSerialNumber(), "0a1b2c3d");

    std::memset(pCfg->aucSerialNumber, 0, 4);
    cfg.setToolSerialNumber("0A1B2C3D");
    EXPECT_EQ(std::memcmp(pCfg->aucSerialNumber, aucSerial, 4), 0);
    cfg.setToolSerialNumber("0Ax12C");
    EXPECT_EQ(cfg.getToolSerialNumber(), "0a002c00");

    pCfg->usConfigurationRevision = 513;
    EXPECT_EQ(cfg.getConfigurationRevision(), "513");
    pCfg->ucToolType = 0;
    EXPECT_EQ(cfg.getToolType(), 0);
    EXPECT_EQ(cfg.getModelName(), "Generic Model");
    EXPECT_EQ(cfg.isWifiCardEnabled(), 0);
    pCfg->aucToolConfiguration[3] = 0x80;
    EXPECT_EQ(cfg.isWifiCardEnabled(), 1);
}

TEST(OvikToolCfgValues, ModelTableCoversItsCodesOnly)
{
    EXPECT_EQ(OvikToolCfg::modelName(0), "Generic Model");
    int iNamed = 0;
    for (int iCode = 0; iCode < 300; ++iCode)
    {
        const bool bKnown = iCode <= 53 || (iCode >= 64 && iCode <= 73) || (iCode >= 128 && iCode <= 139) ||
                            (iCode >= 141 && iCode <= 143) || (iCode >= 160 && iCode <= 174);
        EXPECT_EQ(!OvikToolCfg::modelName(static_cast<quint16>(iCode)).isEmpty(), bKnown) << iCode;
        iNamed += bKnown;
    }
    EXPECT_EQ(iNamed, 94);
    EXPECT_TRUE(OvikToolCfg::modelName(54).isEmpty());
    EXPECT_TRUE(OvikToolCfg::modelName(140).isEmpty());
    EXPECT_TRUE(OvikToolCfg::modelName(175).isEmpty());
}

TEST(OvikToolCfgValues, CountersAreTheLargestUnsignedValues)
{
    OvikToolCfg cfg;
    EXPECT_EQ(cfg.readToolCounter(), 0u);
    EXPECT_EQ(cfg.readToolOKCounter(), 0u);
    EXPECT_EQ(cfg.getMaxFasteningCounter(), 0u);
    cfg.getTighteningStatus(0)->uiTighteningCounter = 5;
    cfg.getTighteningStatus(12)->uiTighteningCounter = 0x80000000u;
    cfg.getTighteningStatus(24)->uiTighteningCounter = 7;
    cfg.getTighteningStatus(3)->uiOkCounter = 9;
    cfg.getTighteningStatus(24)->uiOkCounter = 0xFFFFFFFFu;
    cfg.getToolFasteningCounter(1)->uiCounter = 3;
    cfg.getToolFasteningCounter(4)->uiCounter = 0x90000000u;
    EXPECT_EQ(cfg.readToolCounter(), 0x80000000u);
    EXPECT_EQ(cfg.readToolOKCounter(), 0xFFFFFFFFu);
    EXPECT_EQ(cfg.getMaxFasteningCounter(), 0x90000000u);
}
