/*
 * Checks how ToolTransfer moves data between a tool's memory image and the OvikTool document, how
 * it judges the tool it has read, and how it reacts to device reports and closes the port. Most
 * tests set raw bytes through cfg(), ext() and zone(), or fields through tool(), run
 * updateDataFromToolCfg() (a Read) or updateToolCfgFromData() (a Write), and compare the other
 * side. Log lines count as results too, taken by a MessageCapture. The TransferDock tests put a
 * fake or test-made connection into the application first. That application object is shared by
 * the tests, so what they change in it or in static settings has to be put back.
 */
#include "ToolTransfer.h"
#include "TransferUnderTest.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/TempAppFolder.h"
#include "CKNestConnection.h"
#include "Enum_DeviceType.h"
#include "FakeKNestConnection.h"
#include "NoChangeCommand.h"
#include "OVikConfigApp.h"
#include "OvikUndoStack.h"
#include "Settings.h"
#include "SharedAppState.h"
#include "ToolDeceleration.h"
#include "ToolSettings.h"

#include <QPointer>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace
{
// A shipped tool type; its file gives the code 0C.
const QString kToolType = "OVK-S 8 - 95 100 031 11";

// Offsets count bytes from the start of the block and need no alignment, since qFromLittleEndian
// takes an untyped pointer. The bytes 84 03 read as 0x0384, which is 900, on a host of either byte
// order.
quint16 le16(const quint8* p, int offset)
{
    return qFromLittleEndian<quint16>(p + offset);
}
quint32 le32(const quint8* p, int offset)
{
    return qFromLittleEndian<quint32>(p + offset);
}
// The parameter type fixes the number of bytes written. Passing a plain int straight to
// qToLittleEndian would write four bytes and overwrite the next field.
void putLe16(quint8* p, int offset, quint16 value)
{
    qToLittleEndian(value, p + offset);
}
void putLe32(quint8* p, int offset, quint32 value)
{
    qToLittleEndian(value, p + offset);
}
// Bit 0 is the least significant one: for a byte of 0x20, n = 5 gives true.
bool bit(const quint8* p, int offset, int n)
{
    return (p[offset] >> n) & 1;
}
// ORs the bit in, so calls on the same byte add up: bits 5, 6, 4, 3 and 1 of 0x3A together make
// 0x7A. It can't clear a bit.
void setBit(quint8* p, int offset, int n)
{
    p[offset] = static_cast<quint8>(p[offset] | (1 << n));
}
// A plain, case-sensitive substring match. Tests take size() of the result to state how often a
// message may appear.
QStringList containing(const QStringList& lines, const QString& part)
{
    return lines.filter(part);
}

// A serial-port thread that only ends when told to, whatever quit() asks.
class StuckPortThread : public QThread
{
public:
    // Starts with no permits, so run() blocks until the test releases one.
    QSemaphore release;

protected:
    // There is no event loop here, and quit() acts on nothing but an event loop, so it has no
    // effect on this thread.
    void run() override { release.acquire(); }
};

// A dock connection whose serial-port thread is the test's.
class PortThreadConnection : public CKNestConnection
{
public:
    // The thread is borrowed, not owned: the test declares it, starts it and must keep it alive
    // while the connection may use it. The base constructor runs before m_pPortThread is set, and
    // a virtual call made from there would reach the base version of getSerialPortThread().
    PortThreadConnection(QObject* parent, const QString& portName, QSerialPort* port, QThread* portThread)
        : CKNestConnection(parent, portName, true, port, DEVICE_TYPE_DOCK_CONNECTION),
          m_pPortThread(portThread)
    {
    }
    // Replaces the thread that closeComPort() stops and waits for, so a test can choose whether
    // that thread obeys.
    QThread* getSerialPortThread() override { return m_pPortThread; }

private:
    QThread* m_pPortThread;
};

// The application's dock connection made by a fake dock, in an application folder
// with the connection's reference tables.
class TransferDock : public TempAppFolder
{
protected:
    // The base SetUp() comes first because appPath() needs the temporary folder. The stop timeout
    // is static, so its value is kept here for TearDown() to restore.
    void SetUp() override
    {
        TempAppFolder::SetUp();
        ASSERT_TRUE(FakeDockInstaller::prepareAppFolder(appPath("")));
        m_iOldTimeout = OVikConfigApp::kNestStopTimeout();
    }
    // The connection goes first, while the application folder and the fixture's dock still exist.
    // The factory and the timeout are static and would otherwise carry over into later tests; a
    // factory left behind would also hold a reference to a thread local to a finished test.
    void TearDown() override
    {
        app()->deleteKNestConnection();
        OVikConfigApp::setKNestConnectionFactory(nullptr);
        OVikConfigApp::setKNestStopTimeout(m_iOldTimeout);
        TempAppFolder::TearDown();
    }

    // The serial port is created before the connection because the connection factory is handed
    // that port. ASSERT_NE needs a void function, and when it fails it leaves this helper alone,
    // not the calling test.
    void openConnection()
    {
        app()->createSerialPort("ttyDock0");
        app()->createKNestConnection();
        ASSERT_NE(app()->getKNestConnection(), nullptr);
    }

    // A fixture member, so it outlives the installers in the test bodies and is still there when
    // TearDown() deletes the connection.
    FakeDock dock;
    int m_iOldTimeout = 0;
};
} // namespace

// Report 1 is the connect report. The tool counts as connected when both the boot option call and
// the synchronisation return 0; a failure of either leaves it disconnected and gives one warning
// that carries the returned code, here -1 or 7.
TEST_F(TransferDock, ConnectReportCountsTheToolOnlyWhenBootOptionsAndSyncSucceed)
{
    struct Case
    {
        int bootOptions;
        int sync;
        bool connected;
        // Null means that no warning may appear and that the connect state must be logged once
        // instead.
        const char* warning;
    };
    const Case cases[] = {
        {0, 0, true, nullptr},
        {-1, 0, false, "BTLoaderApp::updateDeviceStatus : iSetBootOption : -1"},
        {0, 7, false, "ToolTransfer::updateDeviceStatus : Cannot synchronise tool 7"},
    };
    for (const Case& c : cases)
    {
        // Made anew for each case, with its script filled before the connection is opened, so no
        // result of an earlier case is carried over.
        FakeDockInstaller installer(&dock);
        installer.script.iStatusOnStart = -1;
        installer.script.iBootOptionsResult = c.bootOptions;
        installer.script.iSyncResult = c.sync;
        openConnection();
        TransferUnderTest transfer;
        // Starts after the connection and the transfer exist, so their own messages stay out of
        // the counts below.
        MessageCapture capture;
        transfer.updateDeviceStatus(1);
        EXPECT_EQ(transfer.isToolConnected(), c.connected) << c.bootOptions << " " << c.sync;
        const QStringList warnings = capture.texts(QtWarningMsg);
        if (c.warning == nullptr)
        {
            EXPECT_TRUE(warnings.isEmpty());
            EXPECT_EQ(containing(capture.texts(QtDebugMsg), "DEVICE_STATE_TOOL_CONNECT").size(), 1);
        }
        else
        {
            // Compares the whole list, so an additional warning fails the case as well as a wrong
            // text.
            EXPECT_EQ(warnings, QStringList{c.warning});
        }
        // isToolConnected() logs on each call, and this test calls it once per case. Another call
        // inside the capture would change the count.
        EXPECT_EQ(containing(capture.texts(QtDebugMsg), "ToolTransfer::isToolConnected : ").size(), 1);
    }
}

// Tries two other reports. Report 5 is the disconnect and gives a warning; report 3 has no meaning
// of its own here and is just logged with its number. Both must clear the flag.
TEST_F(TransferDock, EveryOtherReportClearsTheConnectedTool)
{
    FakeDockInstaller installer(&dock);
    installer.script.iStatusOnStart = -1;
    openConnection();
    TransferUnderTest transfer;

    transfer.updateDeviceStatus(1);
    ASSERT_TRUE(transfer.isToolConnected());
    {
        MessageCapture capture;
        transfer.updateDeviceStatus(5);
        EXPECT_FALSE(transfer.isToolConnected());
        EXPECT_EQ(capture.texts(QtWarningMsg),
                  QStringList{"ToolTransfer::updateDeviceStatus: DEVICE_STATE_TOOL_DISCONNECT"});
    }
    // Connects again, because the disconnect has cleared the flag and the next check for false
    // would otherwise prove nothing.
    transfer.updateDeviceStatus(1);
    ASSERT_TRUE(transfer.isToolConnected());
    {
        MessageCapture capture;
        transfer.updateDeviceStatus(3);
        EXPECT_FALSE(transfer.isToolConnected());
        EXPECT_TRUE(capture.texts(QtWarningMsg).isEmpty());
        // Filters twice: first for the method's prefix, then for the report number at the end of
        // that message.
        EXPECT_EQ(
            containing(capture.texts(QtDebugMsg), "ToolTransfer::updateDeviceStatus : ").filter(" 3").size(),
            1);
    }
}

// openConnection() is not called, so the application has no connection to set boot options on. The
// report must then end in one warning and a disconnected tool.
TEST_F(TransferDock, ConnectReportWithoutConnectionLeavesTheToolDisconnected)
{
    TransferUnderTest transfer;
    MessageCapture capture;
    transfer.updateDeviceStatus(1);
    EXPECT_FALSE(transfer.isToolConnected());
    EXPECT_EQ(capture.texts(QtWarningMsg).size(), 1);
}

// A plain QThread runs an event loop, so quit() can end it. This is the counterpart of the stuck
// thread in the next test.
TEST_F(TransferDock, CloseComPortEndsTheSerialPortThread)
{
    QThread portThread;
    // The lambda holds the thread by reference, so portThread is declared before it. The
    // connection gets the application as its parent.
    OVikConfigApp::setKNestConnectionFactory(
        [&portThread](OVikConfigApp* pApp, const QString& portName, QSerialPort* port) -> CKNestConnection*
        { return new PortThreadConnection(pApp, portName, port, &portThread); });
    openConnection();
    portThread.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return portThread.isRunning(); }, 10000));

    TransferUnderTest transfer;
    MessageCapture capture;
    transfer.closeComPort();
    // Checked straight after the call with no waiting in the test, so closeComPort() itself has to
    // wait until the thread has ended.
    EXPECT_TRUE(portThread.isFinished());
    EXPECT_TRUE(capture.texts(QtCriticalMsg).isEmpty());
    EXPECT_EQ(containing(capture.texts(QtDebugMsg), "BTLoaderApp::closeComPort").size(), 1);
}

TEST_F(TransferDock, CloseComPortGivesUpOnAPortThreadThatDoesNotEnd)
{
    // Shortens the wait so that giving up takes 100 ms. The same number must turn up in the
    // critical message, which shows that this setting is the one used.
    OVikConfigApp::setKNestStopTimeout(100);
    StuckPortThread portThread;
    OVikConfigApp::setKNestConnectionFactory(
        [&portThread](OVikConfigApp* pApp, const QString& portName, QSerialPort* port) -> CKNestConnection*
        { return new PortThreadConnection(pApp, portName, port, &portThread); });
    openConnection();
    portThread.start();

    TransferUnderTest transfer;
    {
        MessageCapture capture;
        transfer.closeComPort();
        const QStringList critical = capture.texts(QtCriticalMsg);
        // Stops the test unless there is exactly one message, since the next line indexes the
        // list.
        ASSERT_EQ(critical.size(), 1);
        EXPECT_TRUE(critical[0].contains("within 100 ms")) << critical[0].toStdString();
    }
    // The thread is still blocked after closeComPort() has given up. It must end before portThread
    // goes out of scope, because destroying a running QThread aborts the program.
    portThread.release.release();
    EXPECT_TRUE(portThread.wait(30000));
}

// Having nothing to close is a normal case: no warning and no critical message, unlike a connect
// report without a connection, which warns.
TEST_F(TransferDock, CloseComPortWithoutConnectionOnlyLogs)
{
    TransferUnderTest transfer;
    MessageCapture capture;
    transfer.closeComPort();
    EXPECT_TRUE(capture.texts(QtWarningMsg).isEmpty());
    EXPECT_TRUE(capture.texts(QtCriticalMsg).isEmpty());
}

// bResult goes through the signal by reference and must be true as soon as emit returns, so the
// receiver has to run directly; a queued call would come too late. The stack belongs to the
// application, so it is emptied before the count and again at the end, after the last look at
// pCmd.
TEST(ToolTransfer, AppendUndoReachesTheApplicationUndoStack)
{
    OvikUndoStack* stack = app()->getUndoStack();
    stack->clear();
    TransferUnderTest transfer;
    auto* pCmd = new NoChangeCommand;
    bool bResult = false;
    emit transfer.sg_appendUndo(pCmd, bResult);
    EXPECT_TRUE(bResult);
    EXPECT_EQ(stack->count(), 1);
    EXPECT_EQ(pCmd->getReceiver(), app());
    stack->clear();
}

// The type code is byte 0x69 of the configuration. 0x7F is the highest code with bit 7 clear and
// so valid; 0x8C is 0x0C with bit 7 set and so invalid.
TEST(ToolTransfer, ToolTypeIsValidWhileBitSevenOfItsCodeIsClear)
{
    TransferUnderTest transfer;
    const std::pair<quint8, bool> cases[] = {{0x0C, true}, {0x7F, true}, {0x8C, false}, {0xFF, false}};
    for (const auto& c : cases)
    {
        transfer.cfg()[0x69] = c.first;
        EXPECT_EQ(transfer.isToolTypeValid(), c.second) << int(c.first);
    }
}

TEST(ToolTransfer, ToolIsCompatibleWhenItsCodeIsTheTypeFileCode)
{
    loadShippedToolTypes();
    // The table below relies on this code. If the type file gave another one, the test would stop
    // here rather than fail in each case.
    ASSERT_EQ(ToolSettings(app()->getToolTypeLoader()->getToolFilePath(kToolType)).getToolType(), "0C");
    struct Case
    {
        QString toolType;
        quint8 code;
        bool compatible;
        // Either 0 or 2: a mismatch logs the expected code and the read code as a pair, while a
        // type without a file gives no message at all.
        int warnings;
    };
    const Case cases[] = {
        {kToolType, 0x0C, true, 0},     // read as "0c": the comparison ignores case
        {kToolType, 0x1C, false, 2},    // another code
        {kToolType, 0x8C, false, 2},    // the invalid-type bit is part of the code
        {"OVK-NONE 1", 0x0C, false, 0}, // no tool-type file: silent
        {QString(), 0x0C, false, 0},
    };
    for (const Case& c : cases)
    {
        TransferUnderTest transfer;
        transfer.tool().Tool_type = c.toolType;
        transfer.cfg()[0x69] = c.code;
        MessageCapture capture;
        EXPECT_EQ(transfer.isToolCompatible(), c.compatible)
            << c.toolType.toStdString() << " " << int(c.code);
        const QStringList warnings = capture.texts(QtWarningMsg);
        ASSERT_EQ(warnings.size(), c.warnings);
        if (c.warnings == 2)
        {
            EXPECT_EQ(warnings[0], "ToolTransfer::isToolCompatible() : Tool type expected : 0C");
            // Two hex digits padded with zero, then upper case: 0x1C becomes "1c" and then "1C".
            EXPECT_EQ(warnings[1], "ToolTransfer::isToolCompatible() : tool type read :  " +
                                       QString("%1").arg(c.code, 2, 16, QChar('0')).toUpper());
        }
    }
}

// An empty expected number accepts whatever the tool holds. Otherwise the comparison ignores case,
// and a mismatch logs both numbers in upper case.
TEST(ToolTransfer, SerialNumberIsCheckedOnlyWhenOneIsExpected)
{
    struct Case
    {
        QString expected;
        bool valid;
    };
    const Case cases[] = {{"", true}, {"00a1b2c3", true}, {"00A1B2C3", true}, {"00a1b2c4", false}};
    for (const Case& c : cases)
    {
        TransferUnderTest transfer;
        // The four bytes at 0x76 are read in the order they are stored, first byte first, so 00 A1
        // B2 C3 gives "00A1B2C3". The 16-bit and 32-bit fields of the image are little-endian
        // instead.
        const quint8 serial[] = {0x00, 0xA1, 0xB2, 0xC3};
        std::copy(serial, serial + 4, transfer.cfg() + 0x76);
        transfer.expectSerialNumber(c.expected);
        MessageCapture capture;
        EXPECT_EQ(transfer.isToolSerialNumberValid(), c.valid) << c.expected.toStdString();
        if (!c.valid)
        {
            EXPECT_EQ(capture.texts(QtWarningMsg),
                      QStringList({"ToolTransfer::isToolSerialNumberValid : tool SN expected : 00A1B2C4",
                                   "ToolTransfer::isToolSerialNumberValid : tool SN read :  00A1B2C3"}));
        }
        else
        {
            EXPECT_TRUE(capture.texts(QtWarningMsg).isEmpty());
        }
    }
}

// Gives each field a value of its own where it can, so that two mixed-up offsets would show in the
// checks below.
TEST(ToolTransfer, ImageFieldsReachTheDocument)
{
    TransferUnderTest transfer;
    quint8* c = transfer.cfg();
    quint8* e = transfer.ext();
    quint8* a = transfer.zone();
    // The document holds just a flag for this field: a value other than zero, here 3, reads as
    // ramp-up enabled. The rehit field at 0x50 works the same way.
    putLe16(c, 0x4A, 3);
    c[0x74] = 12;
    setBit(c, 0x33, 5);
    c[0x75] = 20;
    putLe16(c, 0x44, 900);
    putLe16(c, 0x50, 1);
    putLe16(c, 0x46, 450);
    putLe16(c, 0x42, 350);
    setBit(c, 0x3B, 1);
    setBit(c, 0x31, 2);
    setBit(c, 0x3A, 5);
    setBit(c, 0x3A, 6); // tightening only
    putLe16(c, 0x7A, 33);
    setBit(c, 0x3B, 0);
    putLe16(c, 0x66, 510);
    putLe16(c, 0x6A, 1440);
    // The gear ratio is stored in hundredths: 250 reads as 2.5.
    putLe16(e, 0x04, 250);
    e[0x06] = 55;
    e[0x07] = 3;
    e[0x09] = 0x30; // no accessory, inverter, disabled trigger guard
    setBit(c, 0x32, 3);
    setBit(c, 0x30, 4);
    putLe32(a, 0x36, 4321);
    // Dates in this form take three bytes, day, month and year, each holding its two decimal
    // digits as hex digits: 15 06 24 is 15 June 2024.
    a[0x3A] = 0x15;
    a[0x3B] = 0x06;
    a[0x3C] = 0x24;
    // This date is text of eight characters with no NUL after it, so exactly eight bytes are
    // copied. It starts at 0x29, which is 41, right after the comment's 40 characters and their
    // NUL.
    std::memcpy(a + 0x29, "31/12/23", 8);
    // Nine bytes: the eight characters and the NUL that ends the text for the reader.
    std::memcpy(a, "line two", 9);
    setBit(c, 0x30, 6);
    setBit(c, 0x3A, 4);
    a[0x3D] = 0x01;
    a[0x3E] = 0x02;
    a[0x3F] = 0x25;
    setBit(c, 0x3A, 3);
    // More than 65535, so a Read that took just 16 bits of this counter would fail.
    putLe32(a, 0x32, 100000);
    setBit(c, 0x3A, 1);
    setBit(a, 0x49, 7);
    putLe16(a, 0x40, 4);
    putLe16(c, 0x5A, 600);

    transfer.updateDataFromToolCfg();
    const OvikTool& t = transfer.tool();
    EXPECT_TRUE(t.Acceleration_rampup_enable);
    EXPECT_EQ(t.First_turn_count, 12u);
    // Three speeds because bit 5 of 0x33 is set and the second turn count, 20, is not zero.
    EXPECT_EQ(t.Number_speed_enable, 3u);
    EXPECT_EQ(t.Second_turn_count, 20u);
    EXPECT_EQ(t.First_speed_value, 900.0);
    EXPECT_TRUE(t.Rehit_prevent_enable);
    EXPECT_EQ(t.Second_speed_value, 450.0);
    EXPECT_EQ(t.Third_speed_value, 350.0);
    EXPECT_TRUE(t.Config_using_trigger_enable);
    EXPECT_FALSE(t.Buzzer_enable);
    EXPECT_TRUE(t.Reverse_mode);
    EXPECT_TRUE(t.Activate_unscrewing_angle_value);
    EXPECT_EQ(t.Working_mode, OvikTool::WORKING_MODE_TIGHTENING_ONLY);
    EXPECT_EQ(t.Loosening_end_tightening_value, 33u);
    EXPECT_TRUE(t.Loosening_at_end_enable);
    EXPECT_EQ(t.Run_reverse_speed_value, 510u);
    EXPECT_EQ(t.Unscrewing_angle_value, 1440u);
    EXPECT_DOUBLE_EQ(t.Tool_accessory_gear_ratio, 2.5);
    EXPECT_EQ(t.Tool_accessory_reindex_speed, 55u);
    EXPECT_EQ(t.Tool_accessory_reindex_power, 3u);
    EXPECT_EQ(t.Tool_accessory_type, OvikTool::ACCESSORY_NONE);
    EXPECT_TRUE(t.Tool_accessory_inverter);
    EXPECT_TRUE(t.Tool_accessory_disabled_trigger_guard);
    EXPECT_TRUE(t.Tool_lock_at_disconnection);
    EXPECT_TRUE(t.Tool_block_if_fifo_result_is_full);
    EXPECT_EQ(t.Tool_sub_counter, 4321u);
    EXPECT_EQ(t.Tool_reset_date, QDate(2024, 6, 15));
    EXPECT_EQ(t.Tool_comment_date, QDate(2023, 12, 31));
    EXPECT_EQ(t.Tool_comment_text, "line two");
    EXPECT_TRUE(t.Tool_maintenance_alert);
    EXPECT_TRUE(t.Tool_maintenance_next_date_checked);
    EXPECT_EQ(t.Tool_maintenance_next_date, QDate(2025, 2, 1));
    EXPECT_TRUE(t.Tool_maintenance_sub_counter_checked);
    EXPECT_EQ(t.Tool_maintenance_subcounter, 100000u);
    EXPECT_TRUE(t.Tool_result_only_after_clutch);
    EXPECT_TRUE(t.Cross_thread_prevention_enable);
    EXPECT_EQ(t.Nb_turns_cross_thread_prevention_value, 4u);
    EXPECT_EQ(t.Tool_delay_before_standby, 600u);
    // The counters come from the image's counter blocks, the identity from elsewhere.
    EXPECT_EQ(t.Tool_Counter, transfer.image().readToolOKCounter());
    EXPECT_EQ(t.Tool_Total_Counter, transfer.image().readToolCounter());
    EXPECT_TRUE(t.Tool_serial_number.isEmpty());
}

// With the bit clear there is one speed, even if the second count is 9. With the bit set, a second
// count of 0 means two speeds and any of the other tested values, here 9, means three.
TEST(ToolTransfer, NumberOfSpeedsFollowsTheTwoSpeedBitAndTheSecondTurnCount)
{
    struct Case
    {
        bool twoSpeedBit;
        quint8 secondTurns;
        quint32 speeds;
        // With one speed the Read takes the 12 into the document and then zeroes the byte in the
        // image; with two or three speeds the image keeps it.
        quint8 firstTurnsLeftInImage;
    };
    const Case cases[] = {{false, 9, 1, 0}, {true, 0, 2, 12}, {true, 9, 3, 12}};
    for (const Case& c : cases)
    {
        TransferUnderTest transfer;
        transfer.cfg()[0x74] = 12;
        transfer.cfg()[0x75] = c.secondTurns;
        if (c.twoSpeedBit)
        {
            setBit(transfer.cfg(), 0x33, 5);
        }
        // A marker value: the Read replaces it for three speeds and leaves it alone for one or
        // two.
        transfer.tool().Second_turn_count = 77;
        transfer.updateDataFromToolCfg();
        EXPECT_EQ(transfer.tool().Number_speed_enable, c.speeds);
        EXPECT_EQ(transfer.tool().First_turn_count, 12u);
        EXPECT_EQ(transfer.tool().Second_turn_count, c.speeds == 3 ? 9u : 77u);
        EXPECT_EQ(transfer.cfg()[0x74], c.firstTurnsLeftInImage) << c.speeds;
    }
}

// The mode sits in bits 7 and 6 of byte 0x3A: 00 is both, 01 tightening only, 11 run reverse only.
// The remaining pattern, 10, must not be taken for one of the three.
TEST(ToolTransfer, WorkingModeBitsTenAreHeldAsTheUnknownMode)
{
    const std::pair<quint8, OvikTool::Enum_WorkingMode> cases[] = {
        {0x00, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE},
        {0x40, OvikTool::WORKING_MODE_TIGHTENING_ONLY},
        {0xC0, OvikTool::WORKING_MODE_RUNREVERSE_ONLY},
        {0x80, OvikTool::WORKING_MODE_UNKNOWN},
    };
    for (const auto& c : cases)
    {
        TransferUnderTest transfer;
        transfer.tool().setWorkingMode(OvikTool::WORKING_MODE_TIGHTENING_ONLY);
        transfer.cfg()[0x3A] = c.first;
        transfer.updateDataFromToolCfg();
        EXPECT_EQ(transfer.tool().Working_mode, c.second) << int(c.first);
    }
}

// All bits set is what an erased counter looks like, not a count of 4294967295. The 5 put into the
// document shows that the zero is really assigned and not just left over.
TEST(ToolTransfer, ErasedSubCounterReadsAsZeroAndIsZeroedInTheImage)
{
    TransferUnderTest transfer;
    putLe32(transfer.zone(), 0x36, 0xFFFFFFFF);
    transfer.tool().Tool_sub_counter = 5;
    transfer.updateDataFromToolCfg();
    EXPECT_EQ(transfer.tool().Tool_sub_counter, 0u);
    EXPECT_EQ(le32(transfer.zone(), 0x36), 0u);
}

// The open crowfoot tightens and runs reverse once, without loosening at the end: a Read
// keeps what the tool holds (the pages say what the Write sends in its place), the Write
// sends the crowfoot's own values and hands back the document as the tool then holds it.
TEST(ToolTransfer, OpenCrowfootReadKeepsTheModesAndItsWriteSendsItsOwn)
{
    TransferUnderTest transfer;
    setBit(transfer.cfg(), 0x3B, 0); // loosening at end
    setBit(transfer.cfg(), 0x31, 2); // reverse mode
    transfer.cfg()[0x3A] = 0xC0;     // run reverse only
    // The accessory sits in bits 7 and 6, so 0x80 is the pattern 10, which is 2.
    transfer.ext()[0x09] = 0x80;     // accessory 2
    transfer.updateDataFromToolCfg();
    EXPECT_EQ(transfer.tool().Tool_accessory_type, OvikTool::ACCESSORY_OPEN_CROWFOOT);
    EXPECT_TRUE(transfer.tool().Reverse_mode);
    EXPECT_EQ(transfer.tool().Working_mode, OvikTool::WORKING_MODE_RUNREVERSE_ONLY);
    EXPECT_TRUE(transfer.tool().Loosening_at_end_enable);
    // Changes both sides: the three image bytes checked first, then the document fields. Without
    // the second part the document would go on showing modes that the tool no longer has.
    transfer.updateToolCfgFromData();
    EXPECT_EQ(transfer.cfg()[0x3B] & 0x01, 0);
    EXPECT_EQ(transfer.cfg()[0x31] & 0x04, 0);
    EXPECT_EQ(transfer.cfg()[0x3A] & 0xC0, 0);
    EXPECT_FALSE(transfer.tool().Loosening_at_end_enable);
    EXPECT_FALSE(transfer.tool().Reverse_mode);
    EXPECT_EQ(transfer.tool().Working_mode, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE);
}

TEST(ToolTransfer, CommentDateIsOfThisCenturyAndWrittenBackAsRead)
{
    TransferUnderTest transfer;
    std::memcpy(transfer.zone() + 0x29, "31/12/23", 8);
    transfer.updateDataFromToolCfg();
    EXPECT_EQ(transfer.tool().Tool_comment_date, QDate(2023, 12, 31));
    // Wipes the field so that the text found afterwards must come from the Write and not from the
    // bytes that were read.
    std::memset(transfer.zone() + 0x29, 0, 8);
    transfer.updateToolCfgFromData();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(transfer.zone() + 0x29), 8), "31/12/23");

    // Text that is no date stays invalid, and the field keeps its bytes.
    std::memcpy(transfer.zone() + 0x29, "99/99/99", 8);
    transfer.updateDataFromToolCfg();
    EXPECT_FALSE(transfer.tool().Tool_comment_date.isValid());
    // With an invalid date in the document the Write skips the field, so text that could not be
    // read is not destroyed.
    transfer.updateToolCfgFromData();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(transfer.zone() + 0x29), 8), "99/99/99");
}

TEST(ToolTransfer, DocumentFieldsReachTheImage)
{
    loadShippedToolTypes();
    TransferUnderTest transfer;
    OvikTool& t = transfer.tool();
    t.Tool_type = kToolType;
    t.First_turn_count = 15;
    t.Number_speed_enable = 3;
    t.Second_turn_count = 25;
    t.Buzzer_enable = true;
    t.Reverse_mode = true;
    t.Config_using_trigger_enable = true;
    t.Loosening_at_end_enable = true;
    t.Working_mode = OvikTool::WORKING_MODE_RUNREVERSE_ONLY;
    t.Activate_unscrewing_angle_value = true;
    t.Loosening_end_tightening_value = 44;
    t.Tool_accessory_gear_ratio = 2.5;
    t.Tool_accessory_reindex_speed = 60;
    t.Tool_accessory_reindex_power = 4;
    t.Tool_accessory_type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
    t.Tool_accessory_inverter = true;
    t.Tool_accessory_disabled_trigger_guard = true;
    t.Tool_lock_at_disconnection = true;
    t.Tool_block_if_fifo_result_is_full = true;
    t.Tool_comment_text = "hello";
    t.Tool_comment_date = QDate(2024, 3, 9);
    t.Tool_sub_counter = 777;
    t.Tool_reset_date = QDate(2024, 6, 15);
    t.Tool_maintenance_alert = true;
    t.Tool_maintenance_next_date_checked = true;
    t.Tool_maintenance_sub_counter_checked = true;
    t.Tool_maintenance_next_date = QDate(2025, 2, 1);
    t.Tool_maintenance_subcounter = 123456;
    t.Cross_thread_prevention_enable = true;
    t.Nb_turns_cross_thread_prevention_value = 3;
    t.Tool_result_only_after_clutch = true;
    t.Tool_delay_before_standby = 1800;
    transfer.ext()[0x09] = 0x0A; // bits 3-0 are not the document's

    // The expected speeds come from the document's own getToolSpeed() for this tool type, not from
    // fixed numbers. They are taken before the Write, which can change the document. The check
    // that maxSpeed is above zero makes sure the type was found; otherwise zeros could be compared
    // with zeros.
    ToolSpeed speeds;
    t.getToolSpeed(speeds, true);
    ASSERT_GT(speeds.maxSpeed, 0.0);
    transfer.updateToolCfgFromData();

    const quint8* c = transfer.cfg();
    const quint8* e = transfer.ext();
    const quint8* a = transfer.zone();
    // Image speeds are whole 16-bit numbers, so the cast drops a fraction from the computed value.
    EXPECT_EQ(le16(c, 0x3C), quint16(speeds.maxSpeed));
    EXPECT_EQ(le16(c, 0x70), quint16(speeds.minSpeed));
    EXPECT_EQ(le16(c, 0x44), quint16(speeds.firstSpeed));
    EXPECT_EQ(le16(c, 0x46), quint16(speeds.secondSpeed));
    EXPECT_EQ(le16(c, 0x42), quint16(speeds.thirdSpeed));
    EXPECT_EQ(le16(c, 0x66), quint16(speeds.looseningSpeed));
    EXPECT_EQ(le16(c, 0x6A), quint16(speeds.unscrewingAngle));
    EXPECT_EQ(le16(c, 0x38), quint16(speeds.unscrewingSpeed));
    quint16 usDeceleration = 0;
    // With the unscrewing angle active, the expected time is the table's enabled one, although the
    // fitted accessory turns loosening at the end off.
    ASSERT_TRUE(app()->getToolDeceleration()->getAccelerationRampDownEnable(kToolType, usDeceleration));
    EXPECT_EQ(le16(c, 0x4E), usDeceleration);
    EXPECT_EQ(c[0x74], 15);
    EXPECT_EQ(c[0x75], 25);
    EXPECT_TRUE(bit(c, 0x33, 5));
    EXPECT_TRUE(bit(c, 0x33, 2));
    EXPECT_TRUE(bit(c, 0x31, 2));
    EXPECT_TRUE(bit(c, 0x3B, 1));
    // A fitted accessory runs without loosening at the end, as a Read of the tool gives back.
    EXPECT_FALSE(bit(c, 0x3B, 0));
    // The closed crowfoot keeps the document's run reverse only mode; the open crowfoot would have
    // it replaced.
    EXPECT_EQ(c[0x3A] & 0xC0, 0xC0);
    EXPECT_TRUE(bit(c, 0x3A, 5));
    EXPECT_EQ(le16(c, 0x7A), 44);
    EXPECT_EQ(le16(e, 0x02), 14);
    EXPECT_EQ(le16(e, 0x04), 250);
    EXPECT_EQ(e[0x06], 60);
    EXPECT_EQ(e[0x07], 4);
    // Adds up to 0x7A: accessory 1 in bits 7 and 6, the two accessory flags in bits 5 and 4, and
    // the low four bits as they were in the image.
    EXPECT_EQ(e[0x09], 0x40 | 0x20 | 0x10 | 0x0A);
    EXPECT_TRUE(bit(c, 0x32, 3));
    EXPECT_TRUE(bit(c, 0x30, 4));
    // The Write fills the rest of the 41-byte field with zeros, 5 + 36, so no tail of an older,
    // longer comment remains.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a), 41), QByteArray("hello") + QByteArray(36, '\0'));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a + 0x29), 8), "09/03/24");
    EXPECT_EQ(le32(a, 0x36), 777u);
    // The length is given explicitly so that the comparison covers three bytes and does not depend
    // on a NUL.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a + 0x3A), 3), QByteArray("\x15\x06\x24", 3));
    EXPECT_TRUE(bit(c, 0x30, 6));
    EXPECT_TRUE(bit(c, 0x3A, 4));
    EXPECT_TRUE(bit(c, 0x3A, 3));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a + 0x3D), 3), QByteArray("\x01\x02\x25", 3));
    EXPECT_EQ(le32(a, 0x32), 123456u);
    EXPECT_TRUE(bit(a, 0x49, 7));
    EXPECT_EQ(le16(a, 0x40), 3);
    EXPECT_TRUE(bit(c, 0x3A, 1));
    EXPECT_EQ(le16(c, 0x5A), 1800);

    // And back: what was written reads as the document that wrote it.
    TransferUnderTest reader;
    // The three blocks lie apart in the full image, at 0, 0x198 and 0x754. Copying them into a
    // second transfer gives it just what the Write produced, with none of the first document's
    // fields.
    reader.image().writeImageBytes(0, 128, c);
    reader.image().writeImageBytes(0x198, 14, e);
    reader.image().writeImageBytes(0x754, 76, a);
    reader.updateDataFromToolCfg();
    EXPECT_DOUBLE_EQ(reader.tool().Tool_accessory_gear_ratio, 2.5);
    EXPECT_EQ(reader.tool().Tool_comment_text, "hello");
    EXPECT_EQ(reader.tool().Tool_comment_date, QDate(2024, 3, 9));
    EXPECT_EQ(reader.tool().Tool_maintenance_next_date, QDate(2025, 2, 1));
}

// Sets every bit of the shared bytes, then writes a document with its flags off. A Write that
// stored a whole byte instead of changing its own bits would clear neighbours too.
TEST(ToolTransfer, SingleBitWritesKeepTheOtherBits)
{
    TransferUnderTest transfer;
    quint8* c = transfer.cfg();
    for (int offset : {0x30, 0x31, 0x32, 0x33, 0x3A, 0x3B})
    {
        c[offset] = 0xFF;
    }
    transfer.ext()[0x09] = 0xFF;
    transfer.zone()[0x49] = 0xFF;
    OvikTool& t = transfer.tool();
    t.Number_speed_enable = 1;
    t.Buzzer_enable = t.Reverse_mode = t.Config_using_trigger_enable = t.Loosening_at_end_enable = false;
    t.Activate_unscrewing_angle_value = t.Tool_accessory_inverter = false;
    t.Tool_accessory_disabled_trigger_guard = t.Tool_lock_at_disconnection = false;
    t.Tool_block_if_fifo_result_is_full = t.Tool_maintenance_alert = false;
    t.Tool_maintenance_next_date_checked = t.Tool_maintenance_sub_counter_checked = false;
    t.Cross_thread_prevention_enable = t.Tool_result_only_after_clutch = false;
    t.Tool_accessory_type = OvikTool::ACCESSORY_NONE;
    t.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
    transfer.updateToolCfgFromData();

    EXPECT_EQ(c[0x30], 0xFF & ~0x10 & ~0x40);
    EXPECT_EQ(c[0x31], 0xFF & ~0x04);
    EXPECT_EQ(c[0x32], 0xFF & ~0x08);
    EXPECT_EQ(c[0x33], 0xFF & ~0x04 & ~0x20);
    // Bits 7 and 6 are the working mode and the other four masks are single flags, which leaves
    // 0x05.
    EXPECT_EQ(c[0x3A], 0xFF & ~0xC0 & ~0x20 & ~0x10 & ~0x08 & ~0x02);
    EXPECT_EQ(c[0x3B], 0xFF & ~0x03);
    EXPECT_EQ(transfer.ext()[0x09], 0x0F);
    EXPECT_EQ(transfer.zone()[0x49], 0x7F);
}

// For one speed the first count is sent as 0, although the document says 15. Two speeds zero the
// second count and also put the second speed in the third speed's place. Three speeds send
// everything as it stands.
TEST(ToolTransfer, NumberOfSpeedsDecidesTheSecondSpeedAndTurnCount)
{
    struct Case
    {
        quint32 speeds;
        bool twoSpeedBit;
        quint8 firstTurns;
        quint8 secondTurns;
        bool secondSpeedAsThird;
    };
    const Case cases[] = {
        {1, false, 0, 0xEE, false},
        {2, true, 15, 0, true},
        {3, true, 15, 25, false},
        {7, false, 15, 0xEE, false}, // not handled: bit and second count unchanged
    };
    loadShippedToolTypes();
    for (const Case& c : cases)
    {
        TransferUnderTest transfer;
        // A marker: where the table expects 0xEE, the Write must not have touched the second
        // count.
        transfer.cfg()[0x75] = 0xEE;
        OvikTool& t = transfer.tool();
        t.Tool_type = kToolType;
        t.First_turn_count = 15;
        t.Second_turn_count = 25;
        t.Second_speed_value = 410;
        t.Third_speed_value = 320;
        t.Number_speed_enable = c.speeds;
        ToolSpeed speeds;
        t.getToolSpeed(speeds, true);
        // If the two speeds were equal, the check on 0x42 could not tell which of them was
        // written.
        ASSERT_NE(quint16(speeds.secondSpeed), quint16(speeds.thirdSpeed));
        MessageCapture capture;
        transfer.updateToolCfgFromData();
        EXPECT_EQ(bit(transfer.cfg(), 0x33, 5), c.twoSpeedBit) << c.speeds;
        EXPECT_EQ(transfer.cfg()[0x74], c.firstTurns) << c.speeds;
        EXPECT_EQ(transfer.cfg()[0x75], c.secondTurns) << c.speeds;
        EXPECT_EQ(le16(transfer.cfg(), 0x46), quint16(speeds.secondSpeed));
        EXPECT_EQ(le16(transfer.cfg(), 0x42),
                  quint16(c.secondSpeedAsThird ? speeds.secondSpeed : speeds.thirdSpeed))
            << c.speeds;
        EXPECT_EQ(containing(capture.texts(QtDebugMsg), "uiNbSpeedEnable not managed").size(),
                  c.speeds == 7 ? 1 : 0);
    }
}

TEST(ToolTransfer, WorkingModeOutsideTheKnownOnesLeavesTheBitsAndIsLogged)
{
    loadShippedToolTypes();
    TransferUnderTest transfer;
    transfer.tool().Tool_type = kToolType;
    // None of the three known modes writes the pattern 10, so finding it again shows that the bits
    // were left alone.
    transfer.cfg()[0x3A] = 0x80;
    transfer.tool().Working_mode = static_cast<OvikTool::Enum_WorkingMode>(5);
    MessageCapture capture;
    transfer.updateToolCfgFromData();
    EXPECT_EQ(transfer.cfg()[0x3A] & 0xC0, 0x80);
    const QStringList critical = capture.texts(QtCriticalMsg);
    ASSERT_EQ(critical.size(), 1);
    EXPECT_TRUE(critical[0].startsWith("ToolTransfer::updateToolCfgFromData()"));
    EXPECT_TRUE(critical[0].contains("not working mode defined"));
}

// Sets the document directly, without a Read before it, so the replacement of the mode is shown to
// depend on the accessory alone and not on earlier image contents.
TEST(ToolTransfer, OpenCrowfootWritesTighteningAndRunReverse)
{
    TransferUnderTest transfer;
    transfer.cfg()[0x3A] = 0xC0;
    transfer.tool().Tool_accessory_type = OvikTool::ACCESSORY_OPEN_CROWFOOT;
    transfer.tool().Working_mode = OvikTool::WORKING_MODE_RUNREVERSE_ONLY;
    transfer.updateToolCfgFromData();
    EXPECT_EQ(transfer.tool().Working_mode, OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE);
    EXPECT_EQ(transfer.cfg()[0x3A] & 0xC0, 0);
    EXPECT_EQ(transfer.ext()[0x09] & 0xC0, 0x80);
}

TEST(ToolTransfer, LongCommentIsCutAtTheFieldWidth)
{
    TransferUnderTest transfer;
    // The date directly follows the comment field, so text running past its 41 bytes would damage
    // it. The document's date is null, which makes the Write leave these bytes alone.
    std::memcpy(transfer.zone() + 0x29, "01/02/03", 8);
    transfer.tool().Tool_comment_text = QString(60, QChar('x'));
    transfer.tool().Tool_comment_date = QDate();
    transfer.updateToolCfgFromData();
    // The 40 characters the Read takes, then the NUL that ends them.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(transfer.zone()), 41), QByteArray(40, 'x') + '\0');
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(transfer.zone() + 0x29), 8), "01/02/03");
}

// Configuration.ini goes into a temporary application folder.
class TransferSettings : public TempAppFolder
{
};

TEST_F(TransferSettings, RampUpAndRehitPreventionComeFromTheSettings)
{
    // The first part must run with no Settings instance. Both values are then written as 0 even
    // though the document enables them, and the 9s show that the zero is written and not merely
    // found.
    Settings::deleteInstance();
    {
        TransferUnderTest transfer;
        putLe16(transfer.cfg(), 0x4A, 9);
        putLe16(transfer.cfg(), 0x50, 9);
        transfer.tool().Acceleration_rampup_enable = true;
        transfer.tool().Rehit_prevent_enable = true;
        transfer.updateToolCfgFromData();
        EXPECT_EQ(le16(transfer.cfg(), 0x4A), 0);
        EXPECT_EQ(le16(transfer.cfg(), 0x50), 0);
    }
    // Creates the instance, so from here on an enabled flag sends the value from the settings; a
    // disabled one still sends 0, which a Read takes as off.
    Settings* settings = Settings::Instance();
    for (bool enabled : {true, false})
    {
        TransferUnderTest transfer;
        transfer.tool().Acceleration_rampup_enable = enabled;
        transfer.tool().Rehit_prevent_enable = enabled;
        transfer.updateToolCfgFromData();
        EXPECT_EQ(le16(transfer.cfg(), 0x4A), enabled ? quint16(settings->getAccelerationRampUp()) : 0);
        EXPECT_EQ(le16(transfer.cfg(), 0x50), enabled ? quint16(settings->getRehitPreventionValue()) : 0);
    }
    // Drops the instance created in the temporary folder so that later tests do not go on using
    // it.
    Settings::deleteInstance();
}

// A type without an entry gets 0 written over the 9 that stood there, so no old deceleration time
// stays in the image.
TEST(ToolTransfer, DecelerationIsZeroForAnUnknownToolType)
{
    TransferUnderTest transfer;
    putLe16(transfer.cfg(), 0x4E, 9);
    transfer.tool().Tool_type = "OVK-NONE 1";
    transfer.updateToolCfgFromData();
    EXPECT_EQ(le16(transfer.cfg(), 0x4E), 0);
}

// Each line shows the base address plus the offset, the offset itself, and up to sixteen bytes,
// all in hex. Twenty bytes from 0x100 make one full line and one of four bytes, at 110 with offset
// 10.
TEST(ToolTransfer, PrintTableDumpsSixteenBytesALine)
{
    TransferUnderTest transfer;
    QByteArray data;
    for (int i = 0; i < 20; ++i)
    {
        data.append(static_cast<char>(i));
    }
    MessageCapture capture;
    transfer.printTable(data, 0x100, "CFG");
    EXPECT_EQ(capture.texts(QtDebugMsg),
              QStringList({"ToolTransfer::printTable() CFG 100 : 0 000102030405060708090a0b0c0d0e0f",
                           "ToolTransfer::printTable() CFG 110 : 10 10111213"}));

    QByteArray empty;
    // A new capture, because the first one already holds the two lines above.
    MessageCapture none;
    transfer.printTable(empty, 0x100, "CFG");
    EXPECT_TRUE(none.texts(QtDebugMsg).isEmpty());
}

// Under a fitted accessory the tool runs without loosening at the end: the document's
// loosening flag changes no byte of the configuration a Write sends, the deceleration time
// included; without an accessory it gives the ramp-down time of the table.
TEST(ToolTransfer, UnderAnAccessoryTheLooseningFlagChangesNoByteTheWriteSends)
{
    loadShippedToolTypes();
    // Copies the application's table when the object is defined, before load() replaces it, and
    // puts the copy back in the destructor. That also happens when an ASSERT leaves the test
    // early.
    struct DecelerationTable
    {
        ToolDeceleration saved = *OVikConfigApp::instance()->getToolDeceleration();
        ~DecelerationTable() { *OVikConfigApp::instance()->getToolDeceleration() = saved; }
    } table;
    ToolDeceleration* pTable = OVikConfigApp::instance()->getToolDeceleration();
    ASSERT_TRUE(pTable->load(OVIK_BIN_DIR "/toolconfig/Unscrew Strategy Decelerations.csv"));
    quint16 usRampDownOn = 0;
    quint16 usRampDownOff = 0;
    ASSERT_TRUE(pTable->getAccelerationRampDownEnable(kToolType, usRampDownOn));
    ASSERT_TRUE(pTable->getAccelerationRampDownDisable(kToolType, usRampDownOff));
    // Were the two times equal, the checks on 0x4E below could not tell which of them had been
    // written.
    ASSERT_NE(usRampDownOn, usRampDownOff);
    // Builds a new transfer and a default document on each call, so two results can differ through
    // the two arguments alone. The unscrewing angle is kept off in all of them.
    const auto written = [](OvikTool::Enum_ToolAccessory eAccessory, bool bLoosening)
    {
        TransferUnderTest transfer;
        OvikTool& t = transfer.tool();
        t.initDefault(kToolType);
        t.Tool_type = kToolType;
        t.Tool_accessory_type = eAccessory;
        t.Loosening_at_end_enable = bLoosening;
        t.Activate_unscrewing_angle_value = false;
        transfer.updateToolCfgFromData();
        // Copies the whole configuration block, since the transfer and its image are gone once the
        // lambda returns.
        return QByteArray(reinterpret_cast<const char*>(transfer.cfg()),
                          int(sizeof(*transfer.image().getToolCfg())));
    };
    for (const auto eAccessory : {OvikTool::ACCESSORY_CLOSED_CROWFOOT, OvikTool::ACCESSORY_OPEN_CROWFOOT})
    {
        SCOPED_TRACE(int(eAccessory));
        const QByteArray off = written(eAccessory, false);
        EXPECT_EQ(le16(reinterpret_cast<const quint8*>(off.constData()), 0x4E), usRampDownOff);
        // Compares every byte, not just the loosening bit and the time. The hex text makes a
        // differing byte readable in the failure message.
        EXPECT_EQ(written(eAccessory, true).toHex().toStdString(), off.toHex().toStdString());
    }
    // The counter-check: with no accessory the same flag does reach the image, as the enabled
    // ramp-down time and as bit 0 of 0x3B.
    const QByteArray looseningAtEnd = written(OvikTool::ACCESSORY_NONE, true);
    EXPECT_EQ(le16(reinterpret_cast<const quint8*>(looseningAtEnd.constData()), 0x4E), usRampDownOn);
    EXPECT_TRUE(bit(reinterpret_cast<const quint8*>(looseningAtEnd.constData()), 0x3B, 0));
}
