/*
 * Runs whole writes from the stored tool to the fake dock and checks the order of the signals, the
 * bytes left in the dock's memory and the requests the dock received. Most tests go through
 * runWrite, which creates the write and a WriteRecorder, starts the task and turns the event loop
 * until sg_finalState. Faults are set either before the run, to hit the checks that precede the
 * transfer, or through onStart, to hit the transfer itself. The planted memory is the reference:
 * bytes that a write has no business with must still equal it afterwards.
 */
#include "ToolTransferWrite.h"
#include "ToolTransferWriteFixture.h"

#include "../widgets/MessageCapture.h"
#include "../widgets/QtPrinters.h"
#include "OvikUtils.h"
#include "UnfinishedWrites.h"

#include <QDate>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace
{
using PlantedMemory::be16;
using PlantedMemory::byteAt;

// Joins two big-endian halves: 0x1122 and 0x3344 give 0x11223344. The upper half is made unsigned
// and 32 bits wide before the shift, so a half of 0x8000 or more does not overflow an int.
quint32 be32(const QByteArray& memory, int iOffset)
{
    return (static_cast<quint32>(be16(memory, iOffset)) << 16) | be16(memory, iOffset + 2);
}

// The signals of one write, in the order they came.
class WriteRecorder : public QObject
{
public:
    explicit WriteRecorder(ToolTransferWrite* pWrite)
    {
        // Makes a slot without parameters, which Qt can connect to a signal whatever its arguments
        // are. Only the pointer to the name is captured, so the names must be string literals or
        // live as long as the recorder.
        const auto note = [this](const char* pcName) { return [this, pcName] { events << pcName; }; };
        connect(pWrite, &ToolTransferWrite::sg_initConnection, this, note("init"));
        connect(pWrite, &ToolTransferWrite::sg_noToolConnected, this, note("noTool"));
        connect(pWrite, &ToolTransferWrite::sg_portAlreadyUsed, this, note("portUsed"));
        connect(pWrite, &ToolTransferWrite::sg_typeInvalid, this, note("typeInvalid"));
        connect(pWrite, &ToolTransferWrite::sg_toolIncompatible, this, note("incompatible"));
        connect(pWrite, &ToolTransferWrite::sg_toolSerialNumberIncompatible, this, note("serialNumber"));
        connect(pWrite, &ToolTransferWrite::sg_startTransferWrite, this, note("start"));
        connect(pWrite, &ToolTransferWrite::sg_transferError, this, note("error"));
        connect(pWrite, &ToolTransferWrite::sg_transferFinished, this, note("finished"));
        connect(pWrite, &ToolTransferWrite::sg_toolBlobUpdated, this,
                [this](QString sBlob)
                {
                    events << "blob";
                    // Keeps the latest document, so a test can unserialize it after the run and
                    // compare it with the tool.
                    blob = sBlob;
                });
        connect(pWrite, &ToolTransferWrite::sg_taskFinished, this, note("task"));
        // This is the event runWrite waits for, so it has to stay connected under the name
        // "final"; otherwise every run would end in the timeout.
        connect(pWrite, &ToolTransferWrite::sg_finalState, this, note("final"));
    }
    QStringList events;
    QString blob;
};

class ToolTransferWriteTest : public ToolTransferWriteFixture
{
protected:
    // Runs one write to its final state; false when it does not get there in time.
    bool runWrite(Enum_TransferType eType, const QVariant& value = QVariant(),
                  const QString& sPort = QString(), const QString& sId = "T1")
    {
        // A null port, the default, means the pseudo terminal of the fixture; an empty but
        // non-null string would be passed on as it is. reset destroys the previous write only
        // after the new one is constructed.
        write.reset(new ToolTransferWrite(sId, sPort.isNull() ? pty.slavePath() : sPort, QString()));
        write->setTransferType(eType, value);
        recorder.reset(new WriteRecorder(write.get()));
        // onStart is a member and stays set for later runs in the same test, so a loop that needs
        // another fault for each case has to set it again.
        if (onStart)
        {
            // Connected after the recorder, so "start" is already noted when the fault is set. A
            // dock request number given in onStart therefore counts from the transfer, not from
            // the checks before it.
            QObject::connect(write.get(), &ToolTransferWrite::sg_startTransferWrite, write.get(), onStart);
        }
        write->onRunTask();
        // Returns as soon as "final" is noted; the 20 seconds are only the limit for a write that
        // hangs.
        return QTest::qWaitFor([this] { return recorder->events.contains("final"); }, 20000);
    }

    std::unique_ptr<ToolTransferWrite> write;
    std::unique_ptr<WriteRecorder> recorder;
    // Runs when the write reaches its transfer state, before it writes.
    std::function<void()> onStart;
};
} // namespace

TEST_F(ToolTransferWriteTest, FullWritePutsTheDocumentIntoTheToolAndKeepsWhatItDoesNotHold)
{
    tool.Number_speed_enable = 3;
    tool.First_turn_count = 77;
    tool.Second_turn_count = 9;
    tool.Buzzer_enable = true;
    tool.Tool_comment_text = "new comment";
    tool.Tool_sub_counter = 1234;
    tool.Tool_accessory_gear_ratio = 2.5;
    // With no serial number in the document there is nothing to compare, so the event list below
    // has no "serialNumber". The firmware version and platform set next are stale on purpose and
    // must be replaced by the tool's own in the document handed back.
    tool.Tool_serial_number.clear();
    tool.Tool_firmware_version = "1.0.0.0";
    tool.Tool_platform_revision = "QV01";
    storeTool();

    ASSERT_TRUE(runWrite(TRANSFER_FULL));
    EXPECT_EQ(recorder->events, QStringList({"init", "start", "blob", "finished", "task", "final"}));

    const QByteArray after = memory();
    EXPECT_EQ(byteAt(after, 0x74), 77);
    EXPECT_EQ(byteAt(after, 0x75), 9);
    EXPECT_EQ(QByteArray(after.constData() + 0x754, 11), QByteArray("new comment"));
    // The byte after the 11 letters must be 0, or the rest of a longer old comment would still be
    // read as part of the new one.
    EXPECT_EQ(byteAt(after, 0x754 + 11), 0);
    EXPECT_EQ(be32(after, 0x754 + 54), 1234u);
    // The ratio is held in hundredths, so 2.5 is stored as 250.
    EXPECT_EQ(be16(after, 0x198 + 4), 250);
    // Not in the document: the tool's own values stay.
    EXPECT_EQ(be32(after, 0x00), 0x11223344u);
    EXPECT_EQ(after.mid(0x754 + 66, 7), planted.mid(0x754 + 66, 7));
    EXPECT_EQ(byteAt(after, 0x198 + 8), 3);
    EXPECT_EQ(after.mid(0x76, 4), planted.mid(0x76, 4));
    EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(after));
    EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(after));
    // The write has to give the dock connection back when it is done; one left open would hold the
    // port for the next user.
    EXPECT_EQ(app()->getKNestConnection(), nullptr);

    // The handed-back document carries what the tool said about itself.
    OvikTool back;
    ASSERT_TRUE(back.unserialize(recorder->blob));
    EXPECT_EQ(back.Tool_identifier, "T1");
    // The tool's serial number comes back in lower case, although the fixture stores it as
    // "0A1B2C3D".
    EXPECT_EQ(back.Tool_serial_number, "0a1b2c3d");
    EXPECT_EQ(back.Tool_firmware_version, "3.1.0.7");
    EXPECT_EQ(back.Tool_platform_revision, "QV05");
}

TEST_F(ToolTransferWriteTest, PartialWritesChangeOnlyTheirFields)
{
    const QDate today = QDate::currentDate();
    QByteArray comment("short note");
    // The request carries 50 bytes filled up with zeros, but only 41 of them may reach the memory;
    // the mask below catches a write that runs on into the fields behind the comment.
    comment.append(QByteArray(50 - comment.size(), '\0'));
    const struct
    {
        // In each case the last two bytes of the zone, at 0x79E, are among those that may change,
        // because the checksum there follows every change of the zone.
        const char* pcName;
        Enum_TransferType eType;
        QVariant value;
        // Offsets and lengths of the bytes that may change.
        QList<QPair<int, int>> ranges;
        std::function<void(const QByteArray&)> check;
    } cases[] = {
        {"comment",
         TRANSFER_COMMENT,
         comment,
         {{0x754, 41}, {0x79E, 2}},
         [&](const QByteArray& m) { EXPECT_EQ(m.mid(0x754, 41), comment.left(41)); }},
        {"sub-counter reset",
         TRANSFER_RESET_SUB_COUNTER,
         QVariant(321u),
         {{0x78A, 4}, {0x78E, 3}, {0x79E, 2}, {0x180, 24}},
         [&](const QByteArray& m)
         {
             EXPECT_EQ(be32(m, 0x78A), 321u);
             EXPECT_EQ(m.mid(0x78E, 3), OvikUtils::dateToBcd(today));
         }},
        {"maintenance alert",
         TRANSFER_MAINTENANCE_ALERT,
         QVariantList{true, true, QDate(2027, 5, 6), true, 4321},
         {{0x30, 4}, {0x7E, 2}, {0x3A, 2}, {0x791, 3}, {0x786, 4}, {0x79E, 2}},
         [&](const QByteArray& m)
         {
             // The date is stored as day, month and year in BCD: 6 May 2027 becomes the bytes 06
             // 05 27.
             EXPECT_EQ(m.mid(0x791, 3), QByteArray("\x06\x05\x27", 3));
             EXPECT_EQ(be32(m, 0x786), 4321u);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        // Each case starts from the same bytes; otherwise the changes of the case before would
        // show up as differences.
        dock.plant(IKNestConnection::CONFIGURATION_BANK, BASE, planted);
        ASSERT_TRUE(runWrite(c.eType, c.value));
        EXPECT_TRUE(recorder->events.contains("finished")) << recorder->events.join(",").toStdString();
        const QByteArray after = memory();
        c.check(after);
        QByteArray masked = after;
        for (const auto& range : c.ranges)
        {
            // Puts the planted bytes back over the ranges that may change. What still differs in
            // the comparison of the whole image is a byte this kind of write should have left
            // alone.
            masked.replace(range.first, range.second, planted.mid(range.first, range.second));
        }
        EXPECT_EQ(masked.toHex().toStdString(), planted.toHex().toStdString());
        EXPECT_TRUE(PlantedMemory::toolCfgChecksumHolds(after));
        EXPECT_TRUE(PlantedMemory::zoneChecksumHolds(after));
    }
}

TEST_F(ToolTransferWriteTest, TypeOutsideTheKnownWritesNothingAndSucceeds)
{
    // 7 matches no known kind of transfer. The write still passes its checks, hands the document
    // on and reports success, but sends no write request.
    ASSERT_TRUE(runWrite(static_cast<Enum_TransferType>(7)));
    EXPECT_EQ(recorder->events, QStringList({"init", "start", "blob", "finished", "task", "final"}));
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_EQ(memory(), planted);
}

TEST_F(ToolTransferWriteTest, DifferentSerialNumberWarnsAndStillWrites)
{
    tool.Tool_serial_number = "FFFFFFFF";
    storeTool();
    ASSERT_TRUE(runWrite(TRANSFER_FULL));
    // The warning comes before the transfer starts and does not stop it: the rest of the sequence
    // is that of a normal write.
    EXPECT_EQ(recorder->events,
              QStringList({"init", "serialNumber", "start", "blob", "finished", "task", "final"}));
    EXPECT_FALSE(writes().isEmpty());
}

TEST_F(ToolTransferWriteTest, OldFirmwareWritesNoApplicationZone)
{
    // Major version 2 stands for the old firmware; the fixture's default is 3. The comment set
    // below lives in the application zone and so must not reach the tool.
    setFirmware(2);
    tool.Tool_comment_text = "lost";
    storeTool();
    ASSERT_TRUE(runWrite(TRANSFER_FULL));
    EXPECT_TRUE(recorder->events.contains("finished"));
    ASSERT_FALSE(writes().isEmpty());
    for (const FakeDock::Request& request : writes())
    {
        EXPECT_TRUE(request.uiAddress < BASE + 0x754 || request.uiAddress >= BASE + 0x754 + 76)
            << std::hex << request.uiAddress;
    }
    // The loop looks only at where each request starts. This comparison also catches a request
    // that starts below the zone and reaches into it.
    EXPECT_EQ(memory().mid(0x754, 76), planted.mid(0x754, 76));
}

TEST_F(ToolTransferWriteTest, ChecksThatFailEndTheWriteBeforeAnythingIsWritten)
{
    // The last two cases change the planted type byte: with its top bit set it counts as invalid,
    // with its lowest bit flipped as another type of tool.
    const struct
    {
        const char* pcName;
        std::function<void()> arrange;
        QString sPort;
        const char* pcOutcome;
    } cases[] = {
        {"tool disconnected", [&] { installer.script.iStatusOnStart = 5; }, QString(), "noTool"},
        {"boot options refused", [&] { installer.script.iBootOptionsResult = 1; }, QString(), "noTool"},
        {"no synchronisation", [&] { installer.script.iSyncResult = 2; }, QString(), "noTool"},
        // The tool synchronised: a dock error at its first request is a tool that did not
        // answer reliably, not an empty dock.
        {"dock read error", [&] { dock.failRequest(1); }, QString(), "error"},
        {"port held elsewhere", [] {}, "/nonexistent/ttyDock", "portUsed"},
        {"invalid type", [&] { plantTypeByte(0x80 | m_ucTypeCode); }, QString(), "typeInvalid"},
        {"other type", [&] { plantTypeByte(m_ucTypeCode ^ 0x01); }, QString(), "incompatible"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        // Replacing the script also drops its pointer to the dock, which is why pDock is set again
        // at once.
        installer.script = FakeDockScript();
        installer.script.pDock = &dock;
        // The new dock is assigned into the same object, so the script's pointer stays valid, but
        // firmware, boot loader reply and memory are gone and must be planted again.
        dock = FakeDock();
        setFirmware(3);
        dock.setBootLoaderReply(QByteArray("\x00\x01\x02\x03\x05\xCC", 6));
        plantTypeByte(m_ucTypeCode);
        // Runs last, so that the one fault of the case replaces a value of the healthy setup
        // instead of being overwritten by it.
        c.arrange();
        ASSERT_TRUE(runWrite(TRANSFER_FULL, QVariant(), c.sPort));
        EXPECT_EQ(recorder->events, QStringList({"init", c.pcOutcome, "task", "final"}));
        EXPECT_TRUE(writes().isEmpty());
        EXPECT_EQ(app()->getKNestConnection(), nullptr);
    }
}

TEST_F(ToolTransferWriteTest, FailedStepEndsInErrorAndSkipsTheLaterSteps)
{
    // The three 128-byte writes of the configuration pass, the extended one fails.
    onStart = [this] { dock.failRequest(4); };
    MessageCapture capture;
    ASSERT_TRUE(runWrite(TRANSFER_FULL));
    EXPECT_EQ(recorder->events, QStringList({"init", "start", "error", "task", "final"}));
    // The failed request counts too: three that succeeded and the fourth that did not. A fifth
    // would mean that the write went on after the failure.
    EXPECT_EQ(writes().size(), 4);
    // The application zone is written by a later step, so it must still hold the planted bytes.
    EXPECT_EQ(memory().mid(0x754, 76), planted.mid(0x754, 76));
    const QStringList warnings = capture.texts(QtWarningMsg);
    EXPECT_TRUE(warnings.contains("ToolTransferWrite::doTransferFull() Write tool extended configuration "
                                  "failed  \"Write knest error\""))
        << warnings.join("\n").toStdString();
}

// The written bytes are read back before the write is done: a chunk that the tool took
// at another address fails the write, whichever kind it is.
TEST_F(ToolTransferWriteTest, AWriteThatLandedElsewhereFailsTheVerification)
{
    const struct
    {
        const char* pcName;
        Enum_TransferType eType;
        QVariant value;
        int iFirstWrite; // the request that is the first write
    } cases[] = {
        {"full", TRANSFER_FULL, QVariant(), 1},
        // The comment's write reads the tool's zone first.
        {"comment", TRANSFER_COMMENT, QByteArray("moved").leftJustified(50, '\0'), 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        // The failed Write before left the tool listed as unfinished, which refuses a
        // partial Write: each case starts from a tool no Write left so.
        QFile::remove(UnfinishedWrites::filePath());
        dock = FakeDock();
        setFirmware(3);
        dock.setBootLoaderReply(QByteArray("\x00\x01\x02\x03\x05\xCC", 6));
        plantTypeByte(m_ucTypeCode);
        // The first write lands 16 bytes further on.
        const int iFirstWrite = c.iFirstWrite;
        // onStart outlives the loop pass, so the number is captured as a copy and not by reference
        // to the case.
        onStart = [this, iFirstWrite] { dock.misplaceWrite(iFirstWrite, 16); };
        MessageCapture capture;
        ASSERT_TRUE(runWrite(c.eType, c.value));
        EXPECT_EQ(recorder->events, QStringList({"init", "start", "error", "task", "final"}));
        // The dock took the data without an error, so only reading it back can reveal the wrong
        // address.
        EXPECT_FALSE(writes().isEmpty());
        // Every written byte was read back after the last write.
        const QList<FakeDock::Request> requests = dock.requests();
        EXPECT_EQ(requests.last().kind, FakeDock::READ);
        const QStringList critical = capture.texts(QtCriticalMsg);
        EXPECT_TRUE(critical.filter("where").size() == 1) << critical.join("\n").toStdString();
        // Bytes went to the tool: it stays listed.
        EXPECT_TRUE(UnfinishedWrites::isListed("0a1b2c3d"));
    }
}

TEST_F(ToolTransferWriteTest, MaintenanceAlertStopsAtItsFirstFailingStep)
{
    onStart = [this] { dock.failRequest(1); };
    ASSERT_TRUE(
        runWrite(TRANSFER_MAINTENANCE_ALERT, QVariantList{true, true, QDate(2027, 5, 6), true, 4321}));
    EXPECT_TRUE(recorder->events.contains("error"));
    // The first request failed, so the memory is untouched although the write had several fields
    // to change; the single write request counted below is that failed one.
    EXPECT_EQ(memory(), planted);
    EXPECT_EQ(writes().size(), 1);
}

TEST_F(ToolTransferWriteTest, IncompleteMaintenanceRequestWritesNothing)
{
    // A complete request has five values, as in the test above. With two of them the write must
    // fail before it sends its first byte.
    ASSERT_TRUE(runWrite(TRANSFER_MAINTENANCE_ALERT, QVariantList{true, true}));
    EXPECT_TRUE(recorder->events.contains("error"));
    EXPECT_TRUE(writes().isEmpty());
}

TEST_F(ToolTransferWriteTest, MissingIdentifierPortOrDocumentEndsThroughTheFailedState)
{
    const struct
    {
        const char* pcName;
        QString sId;
        QString sPort;
        const char* pcLog;
        // An entry the database does not hold is no fault of the program: the outcome
        // names it, with no assertion.
        int iAsserts;
        QStringList reason;
    } cases[] = {
        {"no identifier",
         "",
         "ttyDock",
         "ToolTransferWrite::onStartWriting : sToolIdentifier is empty",
         1,
         {}},
        {"no port", "T1", "", "ToolTransferWrite::onStartWriting : sToolIdentifier is empty", 1, {}},
        {"unknown tool",
         "T9",
         "ttyDock",
         "ToolTransferWrite::onStartWriting : can't load tool",
         0,
         {ToolTransfer::kReasonEntryNotLoaded, "T9"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pcName);
        MessageCapture capture;
        write.reset(new ToolTransferWrite(c.sId, c.sPort, QString()));
        recorder.reset(new WriteRecorder(write.get()));
        QStringList reason;
        // Connected before onRunTask so that the reason can't be missed. The identifier and its
        // arguments are put into one list to be compared with the row of the case.
        QObject::connect(write.get(), &ToolTransfer::sg_failureReason,
                         [&reason](const QString& sId, const QStringList& arguments)
                         { reason = QStringList(sId) + arguments; });
        write->onRunTask();
        ASSERT_TRUE(QTest::qWaitFor([this] { return recorder->events.contains("final"); }, 20000));
        // Delivers what is still queued, so a signal that comes after "final" would also appear in
        // the list compared next.
        QCoreApplication::processEvents();
        // The owner learns of the failure and of the task's end; nothing reaches the dock.
        EXPECT_EQ(recorder->events, QStringList({"error", "task", "final"}));
        // No installer was created, so the write gave up before it tried to reach a tool; there is
        // no "init" event either.
        EXPECT_EQ(installer.created, 0);
        EXPECT_TRUE(writes().isEmpty());
        QStringList all;
        for (const MessageCapture::Message& m : capture.all())
        {
            all << m.text;
        }
        EXPECT_TRUE(all.contains(c.pcLog)) << all.join("\n").toStdString();
        EXPECT_EQ(capture.texts(QtCriticalMsg).filter("Assert failed").size(), c.iAsserts);
        EXPECT_EQ(reason, c.reason);
    }
}

TEST_F(ToolTransferWriteTest, SerialFailureOfTheDockEndsAsNoTool)
{
    // With this status the write does not reach an end by itself, so the failure emitted below is
    // what ends it.
    installer.script.iStatusOnStart = -1;
    write.reset(new ToolTransferWrite("T1", pty.slavePath(), QString()));
    recorder.reset(new WriteRecorder(write.get()));
    write->onRunTask();
    // Waits until the write has created its installer, so that the failure arrives while the write
    // is occupied with the dock and not before.
    ASSERT_TRUE(QTest::qWaitFor([this] { return installer.created == 1; }, 20000));
    // The signal names the port, which has to be the one given to the write.
    emit app()->sg_KNestSerialComFailed(pty.slavePath());
    ASSERT_TRUE(QTest::qWaitFor([this] { return recorder->events.contains("final"); }, 20000));
    EXPECT_EQ(recorder->events, QStringList({"init", "noTool", "task", "final"}));
}
