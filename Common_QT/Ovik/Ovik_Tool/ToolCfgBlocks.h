#pragma once

#include <QtGlobal>
#include <cstddef>

// Typed views of the blocks of the tool's configuration memory. The image holds
// them in host form (little-endian numbers, flag bytes in PC bit order), so the
// fields read directly on this machine; the tool stores them big-endian with
// bit-reversed flag bytes. Fields are unaligned: the blocks are packed.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "host form is little-endian");

#pragma pack(push, 1)

struct e2p_Tool_Cfg_t
{
    quint32 uiOkGreenLed;                // 0x00
    quint32 uiOkRedLed;                  // 0x04
    quint32 uiNokGreenLed;               // 0x08
    quint32 uiNokRedLed;                 // 0x0C
    quint32 uiErrorGreenLed;             // 0x10
    quint32 uiErrorRedLed;               // 0x14
    quint32 uiLowBatteryGreenLed;        // 0x18
    quint32 uiLowBatteryRedLed;          // 0x1C
    quint32 uiOkBuzzer;                  // 0x20
    quint32 uiNokBuzzer;                 // 0x24
    quint32 uiErrorBuzzer;               // 0x28
    quint32 uiLowBatteryBuzzer;          // 0x2C
    quint8 aucToolConfiguration[4];      // 0x30, 32 option flags
    quint8 aucApplicableFirmware[4];     // 0x34, a.b.c.d
    quint16 usUnscrewingSpeed;           // 0x38
    quint8 aucExtraToolConfiguration[2]; // 0x3A, 16 option flags
    quint16 usMaxToolSpeed;              // 0x3C
    quint16 usCurrentTimeProduct;        // 0x3E
    quint16 usOverloadTemperature;       // 0x40
    quint16 usStartupSpeed;              // 0x42
    quint16 usPretightening;             // 0x44
    quint16 usTighteningSpeed;           // 0x46
    quint16 usStartupTime;               // 0x48
    quint16 usAccelerationTime;          // 0x4A
    quint16 usMaxOnTime;                 // 0x4C
    quint16 usDecelerationTime;          // 0x4E
    quint16 usTimeBetweenTightenings;    // 0x50
    quint16 usEndOfCycleWaitTime;        // 0x52
    quint16 usGaugeDelay;                // 0x54
    quint16 usReverseOnOffTime;          // 0x56
    quint16 usReverseToForwardTime;      // 0x58
    quint16 usDelayBeforeStandby;        // 0x5A
    quint16 usEndOfTighteningLightTime;  // 0x5C
    quint16 usReportingStandby;          // 0x5E
    quint16 usCoordinatorScanInterval;   // 0x60
    quint16 usMinAngleOk;                // 0x62
    quint16 usMaxAngleOk;                // 0x64
    quint16 usLooseningSpeed;            // 0x66
    quint8 ucAngleHeadGearboxRatio;      // 0x68
    quint8 ucToolType;                   // 0x69
    quint16 usMaxLooseningAngle;         // 0x6A
    qint16 sClutchSlopeRisingThreshold;  // 0x6C
    quint16 usGearboxRatio;              // 0x6E
    quint16 usMinToolSpeed;              // 0x70
    quint8 ucTighteningsByCycle;         // 0x72
    quint8 ucEndOfPretighteningCurrent;  // 0x73
    quint8 ucPretighteningTurns;         // 0x74
    quint8 ucStartCurrentTime;           // 0x75
    quint8 aucSerialNumber[4];           // 0x76
    quint16 usUnscrewingAngle;           // 0x7A
    quint16 usConfigurationRevision;     // 0x7C
    quint16 usChecksum;                  // 0x7E, over 0x00-0x7D
};

struct e2p_Tool_Cfg_Ext_t
{
    quint16 usChecksum;   // over bytes 2-13
    quint16 usLength;     // 14
    quint16 usHundredths; // a decimal setting times 100
    quint8 ucSetting6;
    quint8 ucSetting7;
    quint8 ucSetting8;
    quint8 ucFlags; // bits 7-6 a 2-bit value, bits 5 and 4 flags
    quint8 aucReserved[4];
};

struct e2p_Fastening_Counter_t
{
    quint32 uiCounter;
    quint16 usChecksum;
};

struct e2p_Total_Counter_t
{
    quint32 uiCounter;
    quint16 usChecksum;
};

struct e2p_Tightening_Status_t
{
    quint8 aucReserved0[7];
    quint32 uiTighteningCounter; // 7
    quint16 usResult11;          // 11
    quint16 usResult13;          // 13
    quint8 aucReserved15[33];
    quint32 uiOkCounter; // 48
    quint16 usStatus;    // 52
    quint16 usResult54;  // 54
};

struct e2p_Application_Zone_t
{
    quint8 aucComment[50];
    quint32 uiMaintenanceCounter;     // 50
    quint32 uiSubCounter;             // 54
    quint8 aucSubCounterResetDate[3]; // 58, BCD day, month, year
    quint8 aucMaintenanceDate[3];     // 61, BCD day, month, year
    quint16 usSetting;                // 64
    quint8 aucReserved66[7];
    quint8 ucFlags;     // 73
    quint16 usChecksum; // 74, over bytes 0-73
};

#pragma pack(pop)

static_assert(sizeof(e2p_Tool_Cfg_t) == 128, "configuration block size");
static_assert(offsetof(e2p_Tool_Cfg_t, usUnscrewingSpeed) == 0x38, "configuration block layout");
static_assert(offsetof(e2p_Tool_Cfg_t, ucToolType) == 0x69, "configuration block layout");
static_assert(offsetof(e2p_Tool_Cfg_t, aucSerialNumber) == 0x76, "configuration block layout");
static_assert(sizeof(e2p_Tool_Cfg_Ext_t) == 14, "extended configuration size");
static_assert(sizeof(e2p_Fastening_Counter_t) == 6, "fastening counter size");
static_assert(sizeof(e2p_Total_Counter_t) == 6, "total counter size");
static_assert(sizeof(e2p_Tightening_Status_t) == 56, "tightening status size");
static_assert(offsetof(e2p_Tightening_Status_t, uiOkCounter) == 48, "tightening status layout");
static_assert(sizeof(e2p_Application_Zone_t) == 76, "application zone size");
static_assert(offsetof(e2p_Application_Zone_t, ucFlags) == 73, "application zone layout");

// Where the blocks lie: image offsets (tool address = base + offset) and the
// older layout of firmware 1.x and 2.x, which the reads map into the image.
namespace ToolCfgMap
{
constexpr int IMAGE_SIZE = 2048;
constexpr quint32 BASE_ADDRESS = 0x10000000;

constexpr int TOOL_CFG = 0x000;
constexpr int TOOL_CFG_SIZE = 128;
constexpr int TOOL_CFG_READ_SIZE = 384; // the block and the 256 bytes after it
constexpr int SUB_COUNTER_TABLE = 0x180;
constexpr int SUB_COUNTER_TABLE_SIZE = 24;
constexpr int TOOL_EXT_CFG = 0x198;
constexpr int TOOL_EXT_CFG_SIZE = 14;
constexpr int FASTENING_COUNTERS = 0x1A6;
constexpr int FASTENING_COUNTER_COUNT = 5;
constexpr int TOTAL_COUNTER = 0x1C4;
constexpr int TOTAL_COUNTER_READ_SIZE = 18; // the counter and 12 bytes kept raw
constexpr int TIGHTENING_STATUSES = 0x1DC;
constexpr int TIGHTENING_STATUS_COUNT = 25;
constexpr int APPLICATION_ZONE = 0x754;
constexpr int APPLICATION_ZONE_SIZE = 76;

// Generation of the layout: firmware major versions below this use the old one.
constexpr int CURRENT_LAYOUT_GENERATION = 3;
constexpr quint32 OLD_TOOL_EXT_CFG_ADDRESS = 0x100004A0;
constexpr int OLD_TOOL_EXT_CFG_SIZE = 10;
constexpr quint32 OLD_TIGHTENING_STATUSES_ADDRESS = 0x10000180;
constexpr int OLD_TIGHTENING_STATUS_SIZE = 32;

constexpr quint32 address(int iOffset)
{
    return BASE_ADDRESS + static_cast<quint32>(iOffset);
}
} // namespace ToolCfgMap
