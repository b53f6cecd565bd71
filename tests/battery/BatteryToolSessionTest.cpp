/*
 * Checks the battery tool session against scripted devices, so that each case can count the
 * requests that reached them and compare the bytes. SessionFixture builds a session without
 * starting its behaviour, and its cases call the methods directly on the test thread.
 * RunningSession starts the session on its own thread and drives it with events, so its cases wait
 * for a state or a write before they check anything. References travel through readAlpReference
 * and writeAlpReference to the ReferenceTable, banks through readBank and writeBank to the
 * ScriptedYarvSession. Failures planted in either one come back as statuses, log lines and
 * repeated requests.
 */
#include "BatteryToolManagerEvents.h"
#include "BatteryToolManagerYarvSession.h"
#include "OMProtected.h"
#include "SessionTestDevices.h"
#include "TempFolder.h"
#include "TimeValue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

using namespace sessiontest;
using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;

namespace
{

// One session on scripted devices; the handler and the device session outlive it.
struct SessionFixture
{
    // Without a callback the session receives a null pointer for it, and its tool id and tool
    // number then read 0. The logger and the device are members declared before the session, so
    // they are already constructed when their addresses are passed here.
    explicit SessionFixture(bool withCallback = true)
    {
        ensureRuntime();
        if (withCallback)
        {
            callback.reset(new NumberedCallback(7, 3));
        }
        device.sessionId = 5;
        session.reset(
            new BatteryToolManagerYarvSession(nullptr, &logger, callback.get(), &device, 1300, "yarv/", 0));
        // The scripted devices answer at once: the cases count the attempts, not the pauses
        // between them (250 ms live).
        session->setRetryPauseMs(1);
        session->setItsIAlpRefHandlerTool(&table);
    }
    // The table is taken out before the session is destroyed, because it is a member of this
    // fixture and is destroyed by the fixture; the session's destructor then finds no handler.
    ~SessionFixture()
    {
        session->setItsIAlpRefHandlerTool(nullptr);
        session.reset();
    }

    // Members are destroyed in reverse order, so the logger, first in the list, is still there for
    // whatever the session logs while it is destroyed. Keep the session last.
    RecordingLogger logger;
    std::unique_ptr<NumberedCallback> callback;
    ScriptedYarvSession device;
    ReferenceTable table;
    std::unique_ptr<BatteryToolManagerYarvSession> session;
};

// Runs the action and returns what it printed to standard output, where the session writes its own
// log lines. Google Test allows one capture at a time, so an action must not call capturedLog
// itself.
std::string capturedLog(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

} // namespace

// ---- The object ------------------------------------------------------------------

TEST(BatteryToolSession, TakesItsNumbersFromTheCallbackAndTellsTheManagersLog)
{
    // The 7 and the 3 are the numbers given to the NumberedCallback, and the 5 is the sessionId
    // set on the scripted device before the session was built.
    SessionFixture with;
    EXPECT_EQ(with.session->getMToolId(), 7);
    EXPECT_EQ(with.session->getMToolNumber(), 3);
    EXPECT_EQ(with.session->getDomainNumber(), 5);
    EXPECT_EQ(with.session->getSXmlBTFolder(), "yarv/");
    // Nothing in the fixture sets these values, so they are what a new session starts with. The
    // 30000 is also the piece size that the first large read further down relies on.
    EXPECT_TRUE(with.session->getBParametersStale());
    EXPECT_EQ(with.session->getMaxReadSize(), 30000);
    EXPECT_EQ(with.session->getIPsetAnalysisResult(), 3);
    EXPECT_EQ(with.session->getItsBatteryToolAPIAdapter(), nullptr);
    EXPECT_TRUE(with.logger.contains("constructor BatteryToolManagerYarvSession, this="));

    std::string log;
    // Held by pointer so that the constructor runs inside the capture; the line about the missing
    // callback is printed during construction and would be lost otherwise.
    std::unique_ptr<SessionFixture> without;
    log = capturedLog([&] { without.reset(new SessionFixture(false)); });
    EXPECT_NE(log.find("[TU:0]BatteryToolManagerYarvSession|L"), std::string::npos) << log;
    EXPECT_NE(log.find("|pIBatteryToolManagerCallBack is NULL"), std::string::npos) << log;
    EXPECT_EQ(without->session->getMToolId(), 0);
    EXPECT_EQ(without->session->getMToolNumber(), 0);
    without.reset();

    // Lines of a session with a callback carry its tool number.
    OctetData nothing;
    // Missing is not in the table, so the read ends at the size lookup and prints a line without
    // any transfer.
    log = capturedLog([&] { with.session->readAlpReference("Missing", nothing, 0, 0); });
    EXPECT_NE(log.find("[TU:3]BatteryToolManagerYarvSession|L"), std::string::npos) << log;
    EXPECT_NE(log.find("|readAlpReference|ERROR ! failed to getNumberOfWord for ref=Missing"),
              std::string::npos)
        << log;
}

// A flag of 1 means that older dumps are deleted. Each marker file found in the marker folder
// turns its own flag to 0 and leaves the other one alone, which the four combinations show.
TEST(BatteryToolSession, MarkerFilesKeepTheCorruptedDumps)
{
    struct Case
    {
        std::vector<std::string> markers;
        int resultFlag;
        int curveFlag;
    };
    const Case cases[] = {{{}, 1, 1},
                          {{"store_all_corrupted_results"}, 0, 1},
                          {{"store_all_corrupted_curves"}, 1, 0},
                          {{"store_all_corrupted_results", "store_all_corrupted_curves"}, 0, 0}};
    for (const Case& c : cases)
    {
        TempFolder folder;
        for (const std::string& marker : c.markers)
        {
            // Opening the stream creates the file, and the temporary closes it at the end of the
            // statement, so the marker is on disk before the session is built.
            std::ofstream(folder.path() + "/" + marker) << "";
        }
        // The marker folder is static, shared by all sessions. It is set before the fixture is
        // built because the flags are checked right after construction.
        BatteryToolManagerYarvSession::setMarkerFolder(folder.path());
        SessionFixture fixture;
        EXPECT_EQ(fixture.session->getIDeleteOlderResultDumps(), c.resultFlag) << c.markers.size();
        EXPECT_EQ(fixture.session->getIDeleteOlderCurveDumps(), c.curveFlag) << c.markers.size();
    }
    // A folder that is not there keeps both dumps deleted.
    BatteryToolManagerYarvSession::setMarkerFolder("/nonexistent/ovik");
    SessionFixture missing;
    EXPECT_EQ(missing.session->getIDeleteOlderResultDumps(), 1);
    EXPECT_EQ(missing.session->getIDeleteOlderCurveDumps(), 1);
    // The setting outlives this case, so it is moved off the missing folder before other cases
    // build their sessions.
    BatteryToolManagerYarvSession::setMarkerFolder("/var/tmp");
}

TEST(BatteryToolSession, PartialCountersTriggerMaskAndBcdDates)
{
    SessionFixture fixture;
    ToolParameters& parameters = fixture.session->getItsToolParameters();
    // The alarm and the partial counter share one index: the value put into alarm 2 comes back as
    // counter 2, while counter 3, which was not set, reads 0.
    parameters.getMaintenanceAlarm(2)->setUiPartialCounter(4321);
    EXPECT_EQ(fixture.session->getToolPartialCounter(2), 4321u);
    EXPECT_EQ(fixture.session->getToolPartialCounter(3), 0u);

    ToolTriggerConfiguration* trigger = parameters.getItsToolTriggerConfiguration();
    trigger->setIsToolEquippedOfAFrontTrigger(true);
    trigger->setIsToolEquippedOfASafetyTriggerGuard(true);
    // Each kind of trigger has one bit of the mask. The front trigger and the safety guard
    // together give 0x0A, bits 1 and 3; the handle trigger and the push start add bits 0 and 2,
    // which makes 0x0F.
    EXPECT_EQ(fixture.session->getToolTriggerConfiguration(), 0x0A);
    trigger->setIsToolEquippedOfAHandleTrigger(true);
    trigger->setIsToolEquippedOfAPushStart(true);
    EXPECT_EQ(fixture.session->getToolTriggerConfiguration(), 0x0F);

    // A date takes four BCD bytes: day, month, century and year. Date 1 starts at byte 4, so 01 02
    // 19 99 reads 01/02/1999. With seven bytes its last one is missing, and the answer is an empty
    // string instead of a partial date.
    const uint8_t dates[] = {0x31, 0x12, 0x20, 0x24, 0x01, 0x02, 0x19, 0x99};
    EXPECT_EQ(fixture.session->getBCDDate(OctetData(dates, 8), 0), "31/12/2024");
    EXPECT_EQ(fixture.session->getBCDDate(OctetData(dates, 8), 1), "01/02/1999");
    EXPECT_EQ(fixture.session->getBCDDate(OctetData(dates, 7), 1), "");
}

TEST(BatteryToolSession, AttributeDump)
{
    SessionFixture fixture;
    const std::string fresh = fixture.session->dumpAttributes();
    // A position of 0 requires the dump to begin with this line; the other lines may stand
    // anywhere.
    EXPECT_EQ(fresh.find("    mToolId              =7\n"), 0u) << fresh;
    EXPECT_NE(fresh.find("    bQuickStopState       =true\n"), std::string::npos);
    EXPECT_NE(fresh.find("    bSendingPSet   \t\t=false\n"), std::string::npos);
    EXPECT_NE(fresh.find("    tCheckToolVsPset    = Enum_ERROR_NO\n"), std::string::npos);
    EXPECT_NE(fresh.find(
                  "    List of status with true value in bArraySpindleStatus :\n      No true value found\n"),
              std::string::npos);

    // 0x10021 is 65569, made of bits 16, 5 and 0, and the dump names three flags for it. Bit 16 is
    // the highest one that gets a name: 0x20001 further down has bit 17 set and shows just the
    // name of bit 0.
    fixture.session->setTCheckToolVsPset(0x10021);
    fixture.session->setBArraySpindleStatus(2, true);
    fixture.session->setBArraySpindleStatus(25, true);
    fixture.session->setBArraySpindleStatus(26, true);
    // Index 25 is stored but 26 lies past the end of the array: the setter drops it and the getter
    // answers false instead of reading beyond the array.
    EXPECT_FALSE(fixture.session->getBArraySpindleStatus(26));
    const std::string set = fixture.session->dumpAttributes();
    EXPECT_NE(set.find("    tCheckToolVsPset    = 65569 (Enum_ERROR_WARNING_TORQUE, Enum_ERROR_CRITICAL, "
                       "Enum_ERROR_CRITICAL_JUMP, )\n"),
              std::string::npos)
        << set;
    // A status without a name is listed by its number, as 25 is here, so a set flag does not
    // vanish from the dump.
    EXPECT_NE(set.find(":\n      Enum_SPINDLE_STATE_RUNNING\n      Enum value 25\n"), std::string::npos)
        << set;
    // Flags above 0x10000 are not named by the dump.
    fixture.session->setTCheckToolVsPset(0x20001);
    EXPECT_NE(fixture.session->dumpAttributes().find(
                  "    tCheckToolVsPset    = 131073 (Enum_ERROR_WARNING_TORQUE, )\n"),
              std::string::npos);
    EXPECT_EQ(set.find("No true value found"), std::string::npos);
}

TEST(BatteryToolSession, ToolVersionReport)
{
    SessionFixture fixture;
    // Without a string to fill, the call answers 1 before it reads anything from the tool.
    EXPECT_EQ(fixture.session->getToolVersionReport(nullptr), 1);
    EXPECT_TRUE(fixture.table.reads.empty());

    // Twelve bytes make the six words of the version section, each printed first byte first: 04 00
    // becomes 0x0400 and AB CD becomes 0xABCD.
    fixture.table.set("ApplicationVersion",
                      {0x04, 0x00, 0x00, 0x07, 0x12, 0x34, 0xAB, 0xCD, 0x01, 0x02, 0x03, 0x04});
    fixture.table.set("EEPROMRevision", {0x00, 0x05});
    fixture.table.set("ResultCount", {0x00, 0x0C, 0x00, 0x03});
    std::string report = "head";
    // The report is appended to the text already in the string, hence the head. References that
    // are not in the table get a line saying that they can't be read, and the call still answers
    // 0.
    EXPECT_EQ(fixture.session->getToolVersionReport(&report), 0);
    EXPECT_EQ(report.find(
                  "head\r\nTool Version :\r\n - Version  : 0x0400\r\n - Revision : 0x0007\r\n"
                  " - Build    : 0x1234\r\n - CRC of Appli : 0xABCD\r\n - CRC of NAND (in-build) : 0x0102\r\n"
                  " - CRC of NAND (in-flash) : 0x0304\r\n"
                  "\r\nEEPROM Version :\r\n - External : 0x0005\r\n"
                  "\r\nCan't read Releases version !\r\n"
                  "\r\nCan't read Tool Error ! !\r\n"
                  "\r\nCan't read Tool Mutex !\r\n"
                  "\r\nResult/Curve Counters :\r\n - Result Count : 000C\r\n - Curve Count : 0003\r\n"),
              0u)
        << report;
    // Searched at any position, since other sections may stand between the counters and these two
    // lines.
    EXPECT_NE(
        report.find(
            "\r\nCan't read the current Selected AP !\r\n\r\nCan't read the current Selected PSet !\r\n"),
        std::string::npos);

    // A version of ten bytes is read but not printed.
    fixture.table.set("ApplicationVersion", Bytes(10, 0x11));
    std::string shorter;
    // The other references are the same as in the call that answered 0, so the 1 comes from the
    // length of the version. The read itself succeeded, which is why its error line is absent too.
    EXPECT_EQ(fixture.session->getToolVersionReport(&shorter), 1);
    EXPECT_EQ(shorter.find("Tool Version"), std::string::npos);
    EXPECT_EQ(shorter.find("Can't read Software Version"), std::string::npos);
}

// ---- Reference reads ---------------------------------------------------------------

TEST(BatteryToolSession, ReadRefusesBadRangesWithoutTouchingTheLink)
{
    SessionFixture fixture;
    // Sizes and offsets in these calls are in bytes, so this reference has 8 bytes, or four words.
    fixture.table.add("Block", 8);
    struct Case
    {
        const char* name;
        uint16_t offset;
        uint32_t size;
        const char* text;
    };
    // A size of 0 stands for the whole reference, not for what is left after the offset. Offset 4
    // with size 0 therefore asks for 8 bytes from byte 4, reaches byte 12 and is refused. Offset 6
    // with size 4 would end at byte 10 and is refused as well.
    const Case cases[] = {
        {"Block", 3, 0, "ERROR ! offset value must be even : 3"},
        {"Block", 0, 7, "ERROR ! forced size value must be even : 7"},
        {"Block", 4, 0, "ERROR ! size/offset to read (8/4) > size=8 for ref=Block"},
        {"Block", 6, 4, "ERROR ! size/offset to read (4/6) > size=8 for ref=Block"},
        {"Other", 0, 0, "ERROR ! failed to getNumberOfWord for ref=Other"},
    };
    for (const Case& c : cases)
    {
        OctetData data;
        bool read = true;
        const std::string log =
            capturedLog([&] { read = fixture.session->readAlpReference(c.name, data, c.offset, c.size); });
        EXPECT_FALSE(read) << c.text;
        EXPECT_NE(log.find(c.text), std::string::npos) << log;
    }
    // All five refusals came from checks made before the first transfer.
    EXPECT_TRUE(fixture.table.reads.empty());

    OctetData data;
    // Offset 4 plus size 4 ends exactly at byte 8, the largest range that still fits.
    ASSERT_TRUE(fixture.session->readAlpReference("Block", data, 4, 4));
    ASSERT_EQ(fixture.table.reads.size(), 1u);
    // The handler takes its offset in words, so byte 4 becomes word 2, while the size stays in
    // bytes.
    EXPECT_EQ(fixture.table.reads[0].wordOffset, 2);
    EXPECT_EQ(fixture.table.reads[0].size, 4);

    fixture.session->setItsIAlpRefHandlerTool(nullptr);
    EXPECT_NE(capturedLog([&] { fixture.session->readAlpReference("Block", data, 0, 0); })
                  .find("ERROR ! getItsIAlpRefHandlerTool() returned NULL"),
              std::string::npos);
    // The handler is put back before the link is taken away; with both missing, the message about
    // the handler could hide the one about the link.
    fixture.session->setItsIAlpRefHandlerTool(&fixture.table);
    fixture.session->setItsIYarvSession(nullptr);
    EXPECT_NE(capturedLog([&] { fixture.session->readAlpReference("Block", data, 0, 0); })
                  .find("ERROR ! getItsIYarvSession() returned NULL"),
              std::string::npos);
    fixture.session->setItsIYarvSession(&fixture.device);
}

TEST(BatteryToolSession, LargeReadsGoInPiecesOfTheMaximumReadSize)
{
    SessionFixture fixture;
    // 48642 bytes are one full piece of 30000 and a rest of 18642. The second piece starts at byte
    // 30000, which is word 15000.
    fixture.table.add("Curve", 48642);
    OctetData data;
    ASSERT_TRUE(fixture.session->readAlpReference("Curve", data, 0, 0));
    ASSERT_EQ(fixture.table.reads.size(), 2u);
    EXPECT_EQ(fixture.table.reads[0].wordOffset, 0);
    EXPECT_EQ(fixture.table.reads[0].size, 30000);
    EXPECT_EQ(fixture.table.reads[1].wordOffset, 15000);
    EXPECT_EQ(fixture.table.reads[1].size, 18642);
    // Swapped pairwise, "Curve" not being a host-order reference.
    Bytes expected = fixture.table.references["Curve"];
    for (size_t i = 0; i + 1 < expected.size(); i += 2)
    {
        std::swap(expected[i], expected[i + 1]);
    }
    EXPECT_EQ(bytesOf(data), expected);

    // No piece is larger than one transfer of the handler can carry.
    fixture.table.reads.clear();
    fixture.table.add("Huge", 70000);
    // The session's maximum is now larger than the reference, yet the pieces stay at 65534 bytes,
    // the largest even number that fits into 16 bits. The second piece starts at word 32767 and
    // carries the remaining 4466 bytes.
    fixture.session->setMaxReadSize(100000);
    ASSERT_TRUE(fixture.session->readAlpReference("Huge", data, 0, 0));
    ASSERT_EQ(fixture.table.reads.size(), 2u);
    EXPECT_EQ(fixture.table.reads[0].size, 65534);
    EXPECT_EQ(fixture.table.reads[1].wordOffset, 32767);
    EXPECT_EQ(data.getSize(), 70000u);

    // With no maximum of its own the session takes 2 x GIC - 8 bytes.
    struct Case
    {
        uint16_t gicWords;
        uint16_t piece;
    };
    // 133 words give 2 x 133 - 8 = 258 bytes. For 4 words the formula gives 0 and for 2 words it
    // falls below 0; both are raised to 2 bytes, so that the read still moves forward.
    for (const Case& c : {Case{133, 258}, Case{4, 2}, Case{2, 2}})
    {
        fixture.table.reads.clear();
        // A maximum of 0 switches the session to the size derived from the link's GIC length.
        fixture.session->setMaxReadSize(0);
        fixture.device.gicWords = c.gicWords;
        fixture.table.add("Block", 600);
        ASSERT_TRUE(fixture.session->readAlpReference("Block", data, 2, 0 + 516)) << c.gicWords;
        EXPECT_EQ(fixture.table.reads.front().size, std::min<int>(c.piece, 516)) << c.gicWords;
        uint32_t total = 0;
        // The read starts at byte 2, which is word 1. From there each piece must begin where the
        // one before ended, so a gap or an overlap shows at once. With pieces of 258 bytes the 516
        // bytes take two reads.
        uint16_t at = 1;
        for (const ReferenceTable::Transfer& read : fixture.table.reads)
        {
            EXPECT_LE(read.size, c.piece);
            EXPECT_EQ(read.wordOffset, at);
            at = static_cast<uint16_t>(at + read.size / 2);
            total += read.size;
        }
        EXPECT_EQ(total, 516u);
        EXPECT_EQ(data.getSize(), 516u);
    }
}

TEST(BatteryToolSession, AFailedPieceRestartsTheWholeRead)
{
    SessionFixture fixture;
    fixture.session->setMaxReadSize(100);
    fixture.table.add("Block", 250, 3);
    // Failures are keyed by the number of the handler call, counted from 0, so this one hits the
    // second piece of the first attempt.
    fixture.table.failures[1] = 126;
    OctetData data;
    std::string log;
    log = capturedLog([&] { EXPECT_TRUE(fixture.session->readAlpReference("Block", data, 0, 0)); });
    // The counter in the message starts at 0, so the first failed attempt is logged as
    // nbRetries=0.
    EXPECT_NE(log.find("ERROR ! failed to read ref=Block status=126 nbRetries=0"), std::string::npos) << log;
    // 0-100 read, 100-200 failed, then 0-100, 100-200 and 200-250 again.
    ASSERT_EQ(fixture.table.reads.size(), 5u);
    EXPECT_EQ(fixture.table.reads[2].wordOffset, 0);
    // The 100 bytes read before the failure are thrown away; kept, they would make the result 350
    // bytes long.
    EXPECT_EQ(data.getSize(), 250u);
    Bytes expected = fixture.table.references["Block"];
    for (size_t i = 0; i + 1 < expected.size(); i += 2)
    {
        std::swap(expected[i], expected[i + 1]);
    }
    EXPECT_EQ(bytesOf(data), expected);
}

TEST(BatteryToolSession, AReadGivesUpAfterFourAttemptsOrWhenDisconnecting)
{
    SessionFixture fixture;
    fixture.table.add("Block", 8);
    // Every attempt fails, so the read runs through its four attempts, logged as nbRetries 0 to 3.
    // The final failure is told to the manager's logger as well.
    fixture.table.failEveryCall = 126;
    OctetData data;
    std::string log =
        capturedLog([&] { EXPECT_FALSE(fixture.session->readAlpReference("Block", data, 0, 0)); });
    EXPECT_EQ(fixture.table.reads.size(), 4u);
    EXPECT_NE(log.find("nbRetries=3"), std::string::npos);
    EXPECT_EQ(log.find("nbRetries=4"), std::string::npos);
    EXPECT_TRUE(fixture.logger.contains("ERROR ! failed to read ref=Block"));

    fixture.table.reads.clear();
    fixture.table.failEveryCall = 0;
    fixture.logger.lines.clear();
    // The flag is looked at before the first attempt, so nothing reaches the table, but the
    // failure is still reported to both logs.
    fixture.session->setBDisconnecting(true);
    log = capturedLog([&] { EXPECT_FALSE(fixture.session->readAlpReference("Block", data, 0, 0)); });
    EXPECT_TRUE(fixture.table.reads.empty());
    EXPECT_NE(log.find("|ERROR ! failed to read ref=Block"), std::string::npos);
    EXPECT_TRUE(fixture.logger.contains("ERROR ! failed to read ref=Block"));
}

TEST(BatteryToolSession, SupervisorExtendedStatusWordsAndTheBatteryLevel)
{
    SessionFixture fixture;
    // 46 bytes are words 0 to 22, each with its low byte first: bytes 10 and 11, 34 12, are word 5
    // with the value 0x1234. The battery level is word 22, the last one, at bytes 44 and 45.
    Bytes words(46, 0);
    words[10] = 0x34;
    words[11] = 0x12;
    words[44] = 87;
    fixture.table.set("SupervisorExtendedStatus", words);
    int value = -1;
    EXPECT_EQ(fixture.session->readSupervisorExtendedStatus(5, value), 0);
    EXPECT_EQ(value, 0x1234);
    EXPECT_EQ(fixture.session->getBatteryLevel(value), 0);
    EXPECT_EQ(value, 87);
    fixture.table.reads.clear();
    // An index out of range answers 5 before any read, which tells it apart from the 1 of a failed
    // read.
    EXPECT_EQ(fixture.session->readSupervisorExtendedStatus(43, value), 5);
    EXPECT_EQ(fixture.session->readSupervisorExtendedStatus(-1, value), 5);
    EXPECT_TRUE(fixture.table.reads.empty());
    // A 12-byte answer reaches word 5, not word 22.
    fixture.table.set("SupervisorExtendedStatus", Bytes(12, 1));
    EXPECT_EQ(fixture.session->readSupervisorExtendedStatus(5, value), 0);
    // The -1 shows that a failed call leaves the caller's value as it was.
    value = -1;
    EXPECT_EQ(fixture.session->getBatteryLevel(value), 1);
    EXPECT_EQ(value, -1);
}

TEST(BatteryToolSession, ADisconnectionDuringARetryStopsReadsAndWrites)
{
    SessionFixture fixture;
    fixture.table.add("Block", 8);
    fixture.table.failEveryCall = 126;
    // The hook runs after a transfer, so the flag goes up between the first attempt and the
    // second. The session has to look at it again before each retry, not just at the start.
    fixture.table.afterTransfer = [&] { fixture.session->setBDisconnecting(true); };
    OctetData data;
    EXPECT_FALSE(fixture.session->readAlpReference("Block", data, 0, 0));
    EXPECT_EQ(fixture.table.reads.size(), 1u);

    // A write stopped between attempts answers the status of its failed attempt.
    fixture.session->setBDisconnecting(false);
    OctetData value(Bytes{1, 2}.data(), 2);
    // The hook is still in place and raises the flag again after the first write, so one attempt
    // is made and its 126 is what the caller gets.
    EXPECT_EQ(fixture.session->writeAlpReference("Block", value, false, 0, 0), 126);
    EXPECT_EQ(fixture.table.writes.size(), 1u);
}

TEST(BatteryToolSession, ByteOrderOfReadReferences)
{
    SessionFixture fixture;
    // The table holds words low byte first: 01 88 is the word 0x8801. Of the two references with
    // equal bytes, Mode comes back swapped within each word and ResultCount as it is stored, since
    // it is one of the names that keep the host's order.
    fixture.table.set("DeviceStatus", {0x01, 0x88});
    fixture.table.set("Mode", {0x12, 0x34, 0x56, 0x78});
    fixture.table.set("ResultCount", {0x12, 0x34, 0x56, 0x78});
    uint16_t status = 0;
    ASSERT_EQ(fixture.session->readDeviceStatus(status), 0);
    EXPECT_EQ(status, 0x8801);
    OctetData data;
    ASSERT_TRUE(fixture.session->readAlpReference("Mode", data, 0, 0));
    EXPECT_EQ(bytesOf(data), (Bytes{0x34, 0x12, 0x78, 0x56}));
    ASSERT_TRUE(fixture.session->readAlpReference("ResultCount", data, 0, 0));
    EXPECT_EQ(bytesOf(data), (Bytes{0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(BatteryToolManagerYarvSession::keepsHostByteOrder("PulsePrevailingThreshold"), true);
    EXPECT_EQ(BatteryToolManagerYarvSession::keepsHostByteOrder("toolmutex"), false);

    fixture.table.set("DeviceStatus", {});
    // A reference without bytes is an error, not a status of 0; the preset value shows that the
    // output is left alone.
    status = 0x1234;
    EXPECT_NE(capturedLog([&] { EXPECT_EQ(fixture.session->readDeviceStatus(status), 1); })
                  .find("Error when reading ref DeviceStatus"),
              std::string::npos);
    EXPECT_EQ(status, 0x1234);
}

TEST(BatteryToolSession, BankReadsAndCommunicationInformation)
{
    SessionFixture fixture;
    fixture.device.bank = {1, 2, 3, 4};
    uint8_t bytes[4] = {};
    // A read command carries no address, so the bank has to be selected first. The record shows
    // the address in decimal: 268435584 is 0x10000080.
    EXPECT_EQ(fixture.session->readBank(2, 1, 0x10000080, 4, bytes), 0);
    EXPECT_EQ(fixture.device.requests, (std::vector<std::string>{"select 268435584 1 2", "read 4 2"}));
    EXPECT_EQ(Bytes(bytes, bytes + 4), (Bytes{1, 2, 3, 4}));

    fixture.device.requests.clear();
    // After a failed selection no read may follow, since it would take bytes from wherever the
    // bank pointer stood before. The device's own status, here 126, reaches the caller as a plain
    // 1.
    fixture.device.selectStatus = 126;
    EXPECT_NE(capturedLog([&] { EXPECT_EQ(fixture.session->readBank(2, 1, 0, 4, bytes), 1); })
                  .find("|readBank|selectBank error"),
              std::string::npos);
    EXPECT_EQ(fixture.device.requests, (std::vector<std::string>{"select 0 1 2"}));
    fixture.device.selectStatus = 0;
    fixture.device.readStatus = 125;
    EXPECT_EQ(fixture.session->readBank(2, 0, 0, 4, bytes), 1);

    uint8_t info[8] = {};
    EXPECT_EQ(fixture.session->readCommInfo(2, 3, info), 0);
    EXPECT_EQ(info[7], 0xA7);
    fixture.device.commInfoStatus = 126;
    EXPECT_EQ(fixture.session->readCommInfo(2, 3, info), 1);

    uint32_t length = 0;
    EXPECT_EQ(fixture.session->getCurrentGicLength(length), 0);
    EXPECT_EQ(length, 64u);
    EXPECT_EQ(fixture.session->getMaxGicLength(length), 0);
    EXPECT_EQ(length, 256u);
    fixture.device.maxGicStatus = 126;
    EXPECT_EQ(fixture.session->getMaxGicLength(length), 1);
    // The second and third values start at 9 to show that the call overwrites them with 0 and
    // doesn't just leave them.
    uint32_t first = 0, second = 9, third = 9;
    fixture.session->getTimeoutValues(first, second, third);
    EXPECT_EQ(first, 2500u);
    EXPECT_EQ(second + third, 0u);

    // Without a link each of these calls answers 1 instead of using the null pointer.
    fixture.session->setItsIYarvSession(nullptr);
    EXPECT_EQ(fixture.session->readBank(2, 1, 0, 4, bytes), 1);
    EXPECT_EQ(fixture.session->readCommInfo(2, 0, info), 1);
    EXPECT_EQ(fixture.session->getCurrentGicLength(length), 1);
    EXPECT_EQ(fixture.session->writeBank(0, 4, bytes), 1);
    fixture.session->setItsIYarvSession(&fixture.device);
}

TEST(BatteryToolSession, LinkSettingsOfTheDeviceSession)
{
    SessionFixture fixture;
    // The low byte of the first argument is what goes to the device: 0x102 arrives as 2.
    EXPECT_EQ(fixture.session->setCommSpeed(0x102, 3), 0);
    EXPECT_EQ(fixture.session->setMaxGicLength(128), 0);
    fixture.session->setTimeoutSession(5000);
    EXPECT_EQ(fixture.device.requests, (std::vector<std::string>{"speed 2 3", "gic 128"}));
    EXPECT_EQ(fixture.device.timeout, 5000u);
    // A refusal is a failure, also for the GIC length.
    fixture.device.linkStatus = 1;
    EXPECT_NE(
        capturedLog([&] { EXPECT_EQ(fixture.session->setCommSpeed(2, 3), 1); }).find("setCommSpeed error"),
        std::string::npos);
    EXPECT_EQ(fixture.session->setMaxGicLength(100), 1);
    fixture.session->setItsIYarvSession(nullptr);
    EXPECT_EQ(fixture.session->setCommSpeed(2, 3), 1);
    EXPECT_EQ(fixture.session->setMaxGicLength(128), 1);
    // Setting the time-out returns nothing, so without a link it is simply dropped; the device
    // still has 5000 at the end.
    fixture.session->setTimeoutSession(100);
    fixture.session->setItsIYarvSession(&fixture.device);
    EXPECT_EQ(fixture.device.timeout, 5000u);
}

// ---- Write primitives ----------------------------------------------------------------

TEST(BatteryToolSession, WritesPadOddValuesAndRefuseWhatDoesNotFit)
{
    // A value of odd length gets a zero byte at its end and is then swapped word by word: 1 2 3 4
    // 5 becomes 1 2 3 4 5 0 and goes out as 2 1 4 3 0 5. A forced size of 5 is rounded up to 6 in
    // the same way.
    SessionFixture fixture;
    fixture.table.add("Mode", 6);
    const uint8_t five[] = {1, 2, 3, 4, 5};
    OctetData value(five, 5);
    EXPECT_EQ(fixture.session->writeAlpReference("Mode", value, false, 0, 0), 0);
    ASSERT_EQ(fixture.table.writes.size(), 1u);
    EXPECT_EQ(fixture.table.writes[0].bytes, (Bytes{2, 1, 4, 3, 0, 5}));
    OctetData sized(five, 5);
    EXPECT_EQ(fixture.session->writeAlpReference("Mode", sized, false, 0, 5), 0);
    EXPECT_EQ(fixture.table.writes[1].size, 6);

    struct Case
    {
        uint16_t offset;
        uint32_t size;
        const char* text;
    };
    // The range is checked with the padded length: five bytes count as six, and from offset 2 they
    // would end at byte 8 of a reference of 6 bytes.
    const Case cases[] = {{3, 0, "ERROR ! offset value must be even : 3"},
                          {2, 0, "ERROR ! size/offset to write (6/2) > size=6 for ref=Mode"},
                          // A size beyond the value given is not read past its end.
                          {0, 8, "ERROR ! size/offset to write (9/0) > size=6 for ref=Mode"}};
    for (const Case& c : cases)
    {
        // Cleared before each case, so that the check below shows the refused write itself marking
        // the parameters as stale.
        fixture.session->setBParametersStale(false);
        OctetData six(five, 5);
        uint8_t status = 0;
        const std::string log = capturedLog(
            [&] { status = fixture.session->writeAlpReference("Mode", six, false, c.offset, c.size); });
        EXPECT_EQ(status, 21) << c.text;
        EXPECT_NE(log.find(c.text), std::string::npos) << log;
        EXPECT_TRUE(fixture.session->getBParametersStale());
    }
    OctetData unknown(five, 4);
    EXPECT_EQ(fixture.session->writeAlpReference("Nothing", unknown, false, 0, 0), 21);
    // Still the two writes from the start of the case: none of the refused ones reached the table.
    EXPECT_EQ(fixture.table.writes.size(), 2u);
}

TEST(BatteryToolSession, LongWritesGoInChunksAndTheChecksumFollowsTheLastOne)
{
    SessionFixture fixture;
    // The scripted GIC length is 64 words, and a chunk is twice that less 6, or 122 bytes. 300
    // bytes make chunks of 122, 122 and 56, at bytes 0, 122 and 244, which are words 0, 61 and
    // 122.
    fixture.table.add("Block", 300);
    Bytes bytes(300);
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        bytes[i] = static_cast<uint8_t>(i);
    }
    OctetData value(bytes.data(), 300);
    EXPECT_EQ(fixture.session->writeAlpReference("Block", value, true, 0, 0), 0);
    ASSERT_EQ(fixture.table.writes.size(), 3u);
    const uint16_t sizes[] = {122, 122, 56};
    const uint16_t offsets[] = {0, 61, 122};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(fixture.table.writes[i].size, sizes[i]);
        EXPECT_EQ(fixture.table.writes[i].wordOffset, offsets[i]);
        // The checksum is asked for with the last chunk alone; with an earlier one it would be
        // computed over a block that is still half old.
        EXPECT_EQ(fixture.table.writes[i].updateChecksum, i == 2);
    }
    // Each chunk is the next part of the swapped value.
    EXPECT_EQ(fixture.table.writes[1].bytes[0], 123);
    EXPECT_EQ(fixture.table.writes[1].bytes[1], 122);

    // A second chunk refused twice: the next attempts resume at it.
    fixture.table.writes.clear();
    // The call count goes on from the first write, which used calls 0 to 2. The new write begins
    // at call 3, so 4 and 5 are its second chunk and the first repeat of it. Unlike a read, a
    // write does not go back to the start: one chunk, three tries of the second and the last chunk
    // make five writes.
    fixture.table.failures = {{4, 3}, {5, 3}};
    OctetData again(bytes.data(), 300);
    const std::string log =
        capturedLog([&] { EXPECT_EQ(fixture.session->writeAlpReference("Block", again, true, 0, 0), 0); });
    ASSERT_EQ(fixture.table.writes.size(), 5u);
    EXPECT_EQ(fixture.table.writes[2].wordOffset, 61);
    EXPECT_EQ(fixture.table.writes[3].wordOffset, 61);
    EXPECT_EQ(fixture.table.writes[4].wordOffset, 122);
    EXPECT_NE(log.find("ERROR ! failed to write ref=Block status=3 nbRetries=0"), std::string::npos);
    EXPECT_NE(log.find("ERROR ! failed to write ref=Block status=3 nbRetries=1"), std::string::npos);
    EXPECT_EQ(log.find("nbRetries=2"), std::string::npos);

    // A GIC length too small for any payload still makes progress, two bytes at a time.
    fixture.table.writes.clear();
    fixture.table.failures.clear();
    fixture.device.gicWords = 2;
    OctetData small(bytes.data(), 6);
    EXPECT_EQ(fixture.session->writeAlpReference("Block", small, false, 0, 0), 0);
    EXPECT_EQ(fixture.table.writes.size(), 3u);
}

TEST(BatteryToolSession, CommandAnswersAreNotRetriedOtherFailuresAre)
{
    SessionFixture fixture;
    fixture.table.add("Command", 4);
    // A status of 0x85 is handed to the caller after a single write and is not logged as a failed
    // one. Status 3, below, uses up all four attempts.
    fixture.table.failEveryCall = 0x85;
    std::string log = capturedLog([&] { EXPECT_EQ(fixture.session->sendCommand(0x1000), 0x85); });
    EXPECT_EQ(fixture.table.writes.size(), 1u);
    EXPECT_EQ(log.find("failed to write"), std::string::npos);

    fixture.table.writes.clear();
    fixture.table.failEveryCall = 3;
    log = capturedLog([&] { EXPECT_EQ(fixture.session->sendCommand(0x1000), 3); });
    EXPECT_EQ(fixture.table.writes.size(), 4u);
    EXPECT_NE(log.find("ERROR ! failed to write ref=Command status=3 nbRetries=3"), std::string::npos);
}

TEST(BatteryToolSession, SmallWritersSendBigEndianFieldsThatReachTheHandlerInHostOrder)
{
    SessionFixture fixture;
    fixture.table.add("Command", 4);
    fixture.table.add("AccessStoredData", 20);
    fixture.table.add("DeleteStoredData", 4);
    fixture.table.add("ResultCount", 4);
    // The one-argument form sends two bytes and the two-argument form four. 0x1000 is laid out as
    // 10 00 and reaches the handler swapped, as 00 10.
    EXPECT_EQ(fixture.session->sendCommand(0x1000), 0);
    EXPECT_EQ(fixture.session->sendCommand(0x0100, 2), 0);
    EXPECT_EQ(fixture.session->sendAccessStoredData(73, 5), 0);
    EXPECT_EQ(fixture.session->sendDeleteStoredData(67, 1, 300), 0);
    OctetData counts(Bytes{0x12, 0x34}.data(), 2);
    EXPECT_EQ(fixture.session->writeAlpReference("ResultCount", counts, false, 0, 0), 0);
    ASSERT_EQ(fixture.table.writes.size(), 5u);
    // Words in host order on this little-endian machine.
    EXPECT_EQ(fixture.table.writes[0].bytes, (Bytes{0x00, 0x10}));
    EXPECT_EQ(fixture.table.writes[1].bytes, (Bytes{0x00, 0x01, 0x02, 0x00}));
    EXPECT_EQ(fixture.table.writes[2].bytes, (Bytes{0x49, 0x00, 0x05, 0x00}));
    // Four bytes go out although the reference holds 20: a write is as long as its value, not as
    // its reference.
    EXPECT_EQ(fixture.table.writes[2].size, 4);
    // The kind and the flag take one byte each and the count takes two: 67, 1 and 300 are laid out
    // as 43 01 01 2C, and swapping each word gives 01 43 2C 01.
    EXPECT_EQ(fixture.table.writes[3].bytes, (Bytes{0x01, 0x43, 0x2C, 0x01}));
    EXPECT_EQ(fixture.table.writes[4].bytes, (Bytes{0x12, 0x34}));
}

TEST(BatteryToolSession, NothingIsWrittenWhileDisconnectingAndTheWriteSaysSo)
{
    SessionFixture fixture;
    fixture.table.add("Mode", 4);
    fixture.session->setBDisconnecting(true);
    OctetData value(Bytes{1, 2}.data(), 2);
    uint8_t status = 0;
    const std::string log =
        capturedLog([&] { status = fixture.session->writeAlpReference("Mode", value, false, 0, 0); });
    // No attempt was made, so there is no status from the handler to pass on; the write must still
    // not answer 0, or the caller would take the value as written.
    EXPECT_NE(status, 0);
    EXPECT_NE(log.find("ERROR ! disconnecting in progress, abort action"), std::string::npos);
    EXPECT_TRUE(fixture.table.writes.empty());
}

TEST(BatteryToolSession, BankWrites)
{
    SessionFixture fixture;
    const uint8_t bytes[] = {9, 8, 7};
    // A bank takes bytes, not words: the three bytes go out unpadded and in their own order, and
    // 268435712 is the decimal form of 0x10000100.
    EXPECT_EQ(fixture.session->writeBank(0x10000100, 3, bytes), 0);
    EXPECT_EQ(fixture.device.requests, (std::vector<std::string>{"select 268435712 1 0", "write 3 0"}));
    EXPECT_EQ(fixture.device.bank, (Bytes{9, 8, 7}));

    fixture.device.requests.clear();
    fixture.device.selectStatus = 126;
    EXPECT_NE(capturedLog([&] { EXPECT_EQ(fixture.session->writeBank(0, 3, bytes), 1); })
                  .find("writeBank : selectBank error"),
              std::string::npos);
    // Just the selection was sent. A write command carries no address, so after a failed selection
    // its bytes could land at an old one.
    EXPECT_EQ(fixture.device.requests.size(), 1u);
    fixture.device.selectStatus = 0;
    fixture.device.writeStatus = 124;
    EXPECT_NE(
        capturedLog([&] { EXPECT_EQ(fixture.session->writeBank(0, 3, bytes), 1); }).find("writeBank error"),
        std::string::npos);
}

// A bank read or write never lets the device session resend its boot command (the tool may
// have carried it out and moved its bank pointer): each retry selects the bank again.
TEST(BatteryToolSession, BankTransfersSelectTheBankAgainBeforeEachRetry)
{
    // The two lists give the statuses that successive selections and successive reads or writes
    // will answer. Once a list is empty, its command succeeds.
    struct Case
    {
        const char* name;
        bool write;
        std::deque<uint8_t> selects, moves;
        int result;
        std::vector<std::string> requests;
    };
    const std::string select = "select 268435584 1 ";
    // One round is a selection with its transfer, and three rounds are the limit whichever half
    // fails: with four answers of 126 in the list, the third round is the last. Statuses 124, 125
    // and 126 start a new round, while 127 and 1 end the call at once.
    const std::vector<Case> cases = {
        {"lost read answer", false, {}, {126}, 0, {select + "2", "read 4 2", select + "2", "read 4 2"}},
        {"late answer taken by the read",
         false,
         {},
         {124, 125},
         0,
         {select + "2", "read 4 2", select + "2", "read 4 2", select + "2", "read 4 2"}},
        {"lost selection answer",
         false,
         {126, 126},
         {},
         0,
         {select + "2", select + "2", select + "2", "read 4 2"}},
        {"lost write answer", true, {}, {126}, 0, {select + "0", "write 4 0", select + "0", "write 4 0"}},
        {"no answer at all",
         false,
         {},
         {126, 126, 126, 126},
         1,
         {select + "2", "read 4 2", select + "2", "read 4 2", select + "2", "read 4 2"}},
        {"link lost", true, {}, {127}, 1, {select + "0", "write 4 0"}},
        {"tool busy", false, {}, {1}, 1, {select + "2", "read 4 2"}},
    };
    for (const Case& c : cases)
    {
        SessionFixture fixture;
        // The device's own count of resends. It must be 1 during the transfer and 3 again
        // afterwards, also when the transfer fails, which is why the settings are checked in every
        // case.
        fixture.device.retries = 3;
        fixture.device.bank = {1, 2, 3, 4};
        fixture.device.selectScript = c.selects;
        (c.write ? fixture.device.writeScript : fixture.device.readScript) = c.moves;
        uint8_t bytes[4] = {5, 6, 7, 8};
        const int result = c.write ? fixture.session->writeBank(0x10000080, 4, bytes)
                                   : fixture.session->readBank(2, 1, 0x10000080, 4, bytes);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(fixture.device.requests, c.requests) << c.name;
        // Every command went out once; the resend count is the session's again.
        EXPECT_EQ(fixture.device.retrySettings, (std::vector<int>{1, 3})) << c.name;
        if (c.result == 0)
        {
            EXPECT_EQ(Bytes(bytes, bytes + 4), c.write ? (Bytes{5, 6, 7, 8}) : (Bytes{1, 2, 3, 4})) << c.name;
            EXPECT_EQ(fixture.device.bank, c.write ? (Bytes{5, 6, 7, 8}) : (Bytes{1, 2, 3, 4})) << c.name;
        }
    }
}

// ---- Reference table, checksum groups, clock --------------------------------------------

TEST(BatteryToolSession, ReferenceTableFileAndChecksumGroups)
{
    SessionFixture fixture;
    // The file name is appended to the folder as it stands, so the folder has to end with a slash.
    fixture.session->setSXmlBTFolder("C:/app/yarv/");
    const std::string log = capturedLog([&] { fixture.session->updateAlpRefXMLFile(42); });
    EXPECT_EQ(fixture.session->getAlpRefXmlFile(), "C:/app/yarv/BatteryToolAlpRef_V42.xml");
    EXPECT_NE(log.find("XMLFile=C:/app/yarv/BatteryToolAlpRef_V42.xml"), std::string::npos);

    // The third of ten groups is refused, yet the other seven are still updated after it; the
    // refusal shows in the result and in the log.
    fixture.table.refusedGroup = "SerialNumber";
    std::string checksums = capturedLog([&] { EXPECT_EQ(fixture.session->updateChecksum(), 1); });
    EXPECT_EQ(fixture.table.checksumGroups,
              (std::vector<std::string>{"ToolType", "TorqueAmplification", "SerialNumber", "MotorTune",
                                        "MaintenanceDate", "UpdateCS6", "UserComment", "ConsumedLifeTime",
                                        "TighteningCounter", "HMI Status"}));
    EXPECT_NE(checksums.find(" Error when updating CS !"), std::string::npos);
    fixture.table.refusedGroup.clear();
    EXPECT_EQ(fixture.session->updateChecksum(), 0);
}

TEST(BatteryToolSession, ToolClockGetsThePcTimeAndEveryStepCounts)
{
    SessionFixture fixture;
    // The clock is reached through references: writing Get() fetches the registers, which are then
    // read, the new time is written over them, Set() puts it into the clock, and a last Get()
    // fetches them again. The read does not appear among the four writes.
    fixture.table.add("HTR_Driver.Get()", 2);
    fixture.table.add("HTR_Driver.Set()", 2);
    fixture.table.set("HTR_Driver.M41T60", {0x00, 0x30, 0x12, 0x01, 0x15, 0x06, 0x24, 0x00});
    EXPECT_EQ(fixture.session->updateTime(), 0);
    EXPECT_TRUE(fixture.logger.contains("Update BT time"));
    ASSERT_EQ(fixture.table.writes.size(), 4u);
    EXPECT_EQ(fixture.table.writes[0].name, "HTR_Driver.Get()");
    EXPECT_EQ(fixture.table.writes[1].name, "HTR_Driver.M41T60");
    EXPECT_EQ(fixture.table.writes[2].name, "HTR_Driver.Set()");
    EXPECT_EQ(fixture.table.writes[3].name, "HTR_Driver.Get()");
    // The clock's registers carry this year, not 1970 (swapped pairwise on the way).
    TimeValue now;
    now.setToCurrentTime();
    unsigned char* image = nullptr;
    // toBCD hands back an array that the caller has to delete.
    now.toBCD(image, true);
    // Just the year is compared, since seconds may pass between the update and this line. The year
    // is register 6, and the swap within its word moves it to byte 7.
    EXPECT_EQ(fixture.table.writes[1].bytes[7], image[6]);
    delete[] image;

    struct Case
    {
        std::map<int, uint8_t> failures;
        Bytes clock;
        size_t writes;
    };
    // The call numbers count reads and writes together. In the last case call 0 is Get(), call 1
    // reads the clock, and calls 2 to 5 are the four attempts to write the time: one write and
    // four make five.
    const Case cases[] = {
        {{{0, 3}, {1, 3}, {2, 3}, {3, 3}}, Bytes(8, 0), 4}, // Get() refused: no clock read
        {{}, Bytes(6, 0), 1},                               // a short clock: nothing more
        {{{2, 5}, {3, 5}, {4, 5}, {5, 5}}, Bytes(8, 0), 5}, // the new time refused
    };
    for (const Case& c : cases)
    {
        fixture.table.writes.clear();
        fixture.table.reads.clear();
        fixture.table.failures.clear();
        // A table of its own for each case starts the call count at 0 again, which the failure
        // numbers rely on.
        ReferenceTable table;
        table.add("HTR_Driver.Get()", 2);
        table.add("HTR_Driver.Set()", 2);
        table.set("HTR_Driver.M41T60", c.clock);
        table.failures = c.failures;
        fixture.session->setItsIAlpRefHandlerTool(&table);
        EXPECT_EQ(fixture.session->updateTime(), 1) << c.writes;
        EXPECT_EQ(table.writes.size(), c.writes);
        // The local table ends with this round of the loop, so the session must be pointed back to
        // the one in the fixture first.
        fixture.session->setItsIAlpRefHandlerTool(&fixture.table);
    }
}

// ---- Statechart ------------------------------------------------------------------------

namespace
{

// A started session on its own thread; it ends through shutdown, and the runtime deletes it.
struct RunningSession
{
    RunningSession()
    {
        ensureRuntime();
        session = new BatteryToolManagerYarvSession(nullptr, &logger, &callback, &device, 1300, "", 0);
        // The handler is set before the behaviour starts, so that the session's thread finds it
        // from its first event on.
        session->setItsIAlpRefHandlerTool(&table);
        started = session->startBehavior();
    }
    ~RunningSession() { end(); }
    // Ends the session and waits until its destructor has logged. The logger, the device and the
    // table are members here and may go only after that. A second call finds a null pointer and
    // answers true, so a case can check the end itself and leave the destructor of this struct
    // nothing to do.
    bool end()
    {
        if (session == nullptr)
        {
            return true;
        }
        session->setBDisconnecting(true);
        session->setItsIAlpRefHandlerTool(nullptr);
        session->shutdown(true);
        session = nullptr;
        return logger.waitFor("destructor BatteryToolManagerYarvSession");
    }
    // The state changes on the session's thread, so it is polled. The session must still be there:
    // after end the pointer is null.
    bool waitState(int state)
    {
        return waitUntil([&] { return session->getActiveState() == state; });
    }

    RecordingLogger logger;
    NumberedCallback callback{1, 1};
    ScriptedYarvSession device;
    ReferenceTable table;
    BatteryToolManagerYarvSession* session = nullptr;
    bool started = false;
};

} // namespace

TEST(BatteryToolSessionStatechart, WaitsForAResultUntilToldToStopAndEndsOnTerminate)
{
    RunningSession running;
    ASSERT_TRUE(running.started);
    EXPECT_EQ(running.session->getRootState(), BatteryToolManagerYarvSession::STATE_ACTIVE);
    ASSERT_TRUE(running.waitState(BatteryToolManagerYarvSession::STATE_IDLE));
    // Stop and errors in idle change nothing.
    running.session->send(new BatteryToolYarvDeviceManagerImplementationPkg::msgStopWaitingForAResult());
    // Events are handled in the order they were sent, so reaching the waiting state shows that the
    // stop before it was handled and did no harm.
    running.session->send(new BatteryToolYarvDeviceManagerImplementationPkg::msgStartWaitingForAResult());
    ASSERT_TRUE(running.waitState(BatteryToolManagerYarvSession::STATE_WAITING));
    // A second start while waiting has no effect of its own: the one stop after it is enough to
    // get back to idle.
    running.session->send(new BatteryToolYarvDeviceManagerImplementationPkg::msgStartWaitingForAResult());
    running.session->send(new BatteryToolYarvDeviceManagerImplementationPkg::msgStopWaitingForAResult());
    ASSERT_TRUE(running.waitState(BatteryToolManagerYarvSession::STATE_IDLE));
    // Nothing was sent to the tool by the loop.
    {
        // The session's thread uses the table too, so its records are read under its mutex.
        std::lock_guard<std::mutex> lock(running.table.mutex);
        EXPECT_TRUE(running.table.writes.empty());
    }

    // With the trigger held and no result possible, the check presses again, fails and returns to idle.
    // An LED request queued behind the start shows that the start was handled; the
    // error that its check sent then brings the statechart back to idle.
    running.table.add("LEDpattern", 12);
    running.session->setBTriggerPressed(true);
    running.session->send(new BatteryToolYarvDeviceManagerImplementationPkg::msgStartWaitingForAResult());
    running.session->setLed(0, 1, 1, 1);
    ReferenceTable::Transfer led;
    ASSERT_TRUE(running.table.waitForWrite("LEDpattern", led));
    // Without the LED write above, this check would prove little: the state was already idle when
    // the start was sent.
    EXPECT_TRUE(running.waitState(BatteryToolManagerYarvSession::STATE_IDLE));

    // Terminate while waiting.
    running.session->setBTriggerPressed(false);
    running.session->send(new BatteryToolYarvDeviceManagerImplementationPkg::msgStartWaitingForAResult());
    ASSERT_TRUE(running.waitState(BatteryToolManagerYarvSession::STATE_WAITING));
    EXPECT_TRUE(running.end());
}

TEST(BatteryToolSessionStatechart, LedRequestsRunOnTheSessionThread)
{
    RunningSession running;
    ASSERT_TRUE(running.started);
    // A reference larger than the pattern table gets the table's 12 bytes.
    running.table.add("LEDpattern", 20);
    running.table.add("FlashTool", 10);

    // LED 2 is byte 0 of the pattern table, and the table goes out whole.
    running.session->setLed(2, 5, 50, 1000);
    ReferenceTable::Transfer pattern;
    ASSERT_TRUE(running.table.waitForWrite("LEDpattern", pattern));
    ASSERT_EQ(pattern.bytes.size(), 12u);
    const uint8_t expected = running.session->computeLedByte(5, 50, 1000);
    // The words of the table are swapped on their way out, so byte 0 of the pattern arrives as
    // byte 1.
    EXPECT_EQ(pattern.bytes[1], expected);
    EXPECT_EQ(running.session->getLedPattern()[0], expected);

    struct Case
    {
        int led;
        double frequency;
        int onShare;
        int intensity;
        std::vector<uint16_t> words;
    };
    // The first two words are the on and off times in milliseconds. 10 Hz is held at 4 Hz, a
    // period of 250, split into 125 and 125; 3 Hz gives 333, split into 166 and 167; a share of
    // 150 counts as 100 percent. The intensity is scaled from 100 to 255 and cut off, so 50
    // becomes 127. The fourth argument, 9, passes through unchanged. LED 11 sends four words,
    // without the last one.
    const Case cases[] = {
        {0, 10.0, 50, 100, {125, 125, 9, 255, 0x0002}},
        {4, 3.0, 50, 50, {166, 167, 9, 127, 0x0008}},
        {7, 1.0, 150, 20, {1000, 0, 9, 51, 0}},
        {11, 2.0, 25, 0, {125, 375, 9, 0}},
    };
    for (const Case& c : cases)
    {
        {
            // Cleared under the lock before each request, so that the wait below can't find the
            // write of the case before.
            std::lock_guard<std::mutex> lock(running.table.mutex);
            running.table.writes.clear();
        }
        running.session->flashTool(c.led, c.frequency, c.onShare, 9, c.intensity);
        ReferenceTable::Transfer flash;
        ASSERT_TRUE(running.table.waitForWrite("FlashTool", flash)) << c.led;
        Bytes bytes;
        for (uint16_t word : c.words)
        {
            bytes.push_back(static_cast<uint8_t>(word & 0xFF));
            bytes.push_back(static_cast<uint8_t>(word >> 8));
        }
        EXPECT_EQ(flash.bytes, bytes) << c.led;
    }
    EXPECT_TRUE(running.end());
}

TEST(BatteryToolSessionStatechart, RefusedLedRequestsWriteNothing)
{
    // This session is not started; the handlers are called directly, so each refusal is complete
    // when the call returns.
    SessionFixture fixture;
    // The reference exists, so it is the frequency that stops the write and not a missing
    // reference.
    fixture.table.add("FlashTool", 10);
    std::string log = capturedLog([&] { fixture.session->process_flashTool(0, 0.0, 50, 0, 50); });
    EXPECT_NE(log.find("requested frequency is nagative or null"), std::string::npos);
    fixture.session->process_flashTool(0, -2.0, 50, 0, 50);
    // The first number is the kind of request, and a kind that is not known is logged and dropped.
    const int32_t unknownKind[8] = {2, 0, 0, 0, 0, 0, 0, 0};
    log = capturedLog([&] { fixture.session->processLedActivation(unknownKind); });
    EXPECT_NE(log.find("Unknown type of Led activation : 2"), std::string::npos);
    // LED 11 has no byte in the pattern table and is refused here, although flashTool accepts it.
    log = capturedLog([&] { fixture.session->process_setLed(11, 1, 1, 1); });
    EXPECT_NE(log.find(" Unknown led 11"), std::string::npos);
    // No pattern reference in the table: the byte is kept, nothing is written.
    log = capturedLog([&] { fixture.session->process_setLed(0, 1, 100, 125); });
    EXPECT_NE(log.find(" Could not get size of the reference!"), std::string::npos);
    // LED 0 is byte 1 of the pattern, as LED 2 is byte 0. The byte changes before the table is
    // sent, so it keeps the new value even when sending fails.
    EXPECT_EQ(fixture.session->getLedPattern()[1], fixture.session->computeLedByte(1, 100, 125));
    EXPECT_TRUE(fixture.table.writes.empty());
}

// ---- Subscriptions ----------------------------------------------------------------------

TEST(BatteryToolSessionSubscriptions, TheReferencesOfEachApiVersionInOrder)
{
    using List = std::vector<std::string>;
    // In each entry the reference number is followed by its length in words; 22 with 6 and 87 with
    // 61 are the lengths that the callback case further down delivers.
    const List head = {"status",        "sub 22 6 10 0", "sub 82 1 10 0",
                       "sub 83 1 10 0", "sub 86 1 10 0", "sub 87 61 10 0"};
    const List tail = {"sub 161 9 10 0", "sub 162 14 10 0", "sub 164 27 100 0"};
    struct Case
    {
        uint8_t api;
        List middle;
        bool barcode;
    };
    // The version decides which count reference is used: 158 with 2 words for 0x32 and 4 for 0x41,
    // then 167 with 3 words for 0x42 and 4 for 0x46. Reference 180 is subscribed from 0x41 on,
    // after all the others.
    const Case cases[] = {{0x32, {"sub 158 2 10 0"}, false},
                          {0x41, {"sub 158 4 10 0"}, true},
                          {0x42, {"sub 167 3 10 0"}, true},
                          {0x46, {"sub 167 4 10 0"}, true}};
    for (const Case& c : cases)
    {
        SessionFixture fixture;
        fixture.session->setAPIVersion(c.api);
        EXPECT_EQ(fixture.session->startSubscription(nullptr), 0) << int(c.api);
        List expected = head;
        expected.insert(expected.end(), c.middle.begin(), c.middle.end());
        expected.insert(expected.end(), tail.begin(), tail.end());
        if (c.barcode)
        {
            expected.push_back("sub 180 122 100 0");
        }
        EXPECT_EQ(fixture.device.subscriptions, expected) << int(c.api);
    }
}

TEST(BatteryToolSessionSubscriptions, TheFirstRefusalEndsStartAndStop)
{
    SessionFixture fixture;
    fixture.session->setAPIVersion(0x42);
    // The status comes first, so its refusal leaves a single request in the record. Requests
    // already accepted are not taken back when a later one is refused.
    fixture.device.statusSubscription = 1;
    std::string log = capturedLog([&] { EXPECT_EQ(fixture.session->startSubscription(nullptr), 1); });
    EXPECT_NE(log.find(" status subscription failure."), std::string::npos);
    EXPECT_EQ(fixture.device.subscriptions, (std::vector<std::string>{"status"}));

    fixture.device.statusSubscription = 0;
    fixture.device.subscriptions.clear();
    fixture.device.refusedReference = 83;
    log = capturedLog([&] { EXPECT_EQ(fixture.session->startSubscription(nullptr), 1); });
    EXPECT_NE(log.find(" condition subscription failure."), std::string::npos);
    EXPECT_EQ(fixture.device.subscriptions.back(), "sub 83 1 10 0");
    // The status, 22, 82 and the refused 83; nothing after it was asked for.
    EXPECT_EQ(fixture.device.subscriptions.size(), 4u);

    fixture.device.subscriptions.clear();
    // Stopping does not look at the version: with 0x42 set, both count references, 167 and then
    // 158, are unsubscribed. The refusal of 158 ends the call before the references that come
    // after it.
    fixture.device.refusedReference = 158;
    log = capturedLog([&] { EXPECT_EQ(fixture.session->stopSubscription(), 1); });
    EXPECT_NE(log.find(" count subscription failure."), std::string::npos);
    EXPECT_EQ(fixture.device.subscriptions,
              (std::vector<std::string>{"unsub 20", "unsub 22", "unsub 82", "unsub 83", "unsub 86",
                                        "unsub 87", "unsub 167", "unsub 158"}));

    // The live result needs the adapter of the tool's API version.
    fixture.device.subscriptions.clear();
    // No adapter has been set, so both calls answer 1 before a request goes to the device.
    EXPECT_EQ(fixture.session->startLiveResultSubscription(nullptr), 1);
    EXPECT_EQ(fixture.session->stopLiveResultSubscription(), 1);
    EXPECT_TRUE(fixture.device.subscriptions.empty());
    fixture.session->setItsIYarvSession(nullptr);
    EXPECT_EQ(fixture.session->startSubscription(nullptr), 1);
    EXPECT_EQ(fixture.session->stopSubscription(), 1);
    fixture.session->setItsIYarvSession(&fixture.device);
}

TEST(BatteryToolSessionSubscriptions, PushedWordsAreSwappedAndDispatched)
{
    SessionFixture fixture;
    uint16_t acknowledge[1] = {0x1234};
    // The words are swapped in place, so the caller's own buffer is changed by the call.
    fixture.session->subscriptionCallback(82, acknowledge, 1);
    EXPECT_EQ(acknowledge[0], 0x3412);
    // The value is the two received bytes read low byte first.
    EXPECT_TRUE(fixture.logger.contains("Callback start acknowledge value=4660"));

    // One word carries two fields: the first byte received, 05, is the data and the second, 07, is
    // the source.
    uint16_t condition[1] = {0x0705};
    fixture.session->subscriptionCallback(83, condition, 1);
    EXPECT_TRUE(fixture.logger.contains("Callback start condition eData=5, eSource=7"));

    // Six words are expected. The last one is checked to show that the swap covers the whole
    // delivery: 6 becomes 0x0600. With five words the length is logged as unexpected.
    uint16_t supervisor[6] = {1, 2, 3, 4, 5, 6};
    fixture.session->subscriptionCallback(22, supervisor, 6);
    EXPECT_EQ(supervisor[5], 0x0600);
    EXPECT_TRUE(fixture.logger.contains("Callback supervisor status"));
    uint16_t shortSupervisor[5] = {};
    std::string log = capturedLog([&] { fixture.session->subscriptionCallback(22, shortSupervisor, 5); });
    EXPECT_NE(log.find("|getSupervisorStatus|Unexpected size=5"), std::string::npos) << log;

    uint16_t command[1] = {0x0001};
    log = capturedLog([&] { fixture.session->subscriptionCallback(86, command, 1); });
    EXPECT_NE(log.find("|subscriptionCallback|Unknown reference=86"), std::string::npos) << log;
    // The full 61 words are handed on to getToolLock, which stops there because no adapter is set.
    uint16_t locks[61] = {};
    log = capturedLog([&] { fixture.session->subscriptionCallback(87, locks, 61); });
    EXPECT_NE(log.find("|getToolLock|itsBatteryToolAPIAdapter is NULL"), std::string::npos) << log;
    // An empty delivery is handed on as it is.
    log = capturedLog([&] { fixture.session->subscriptionCallback(82, nullptr, 0); });
    EXPECT_NE(log.find("Unexpected size=0"), std::string::npos);
}

TEST(BatteryToolSessionStatechart, EventsAreHandledUnderTheManagersLock)
{
    RunningSession running;
    ASSERT_TRUE(running.started);
    running.table.add("LEDpattern", 12);
    // Declared after the running session and so destroyed before it: the session has to let go of
    // this lock before the case ends.
    OMProtected managerLock;
    running.session->setItsManagerLock(&managerLock);
    // The test thread plays the manager here, while the request is handled on the session's
    // thread.
    managerLock.lock();
    running.session->setLed(1, 1, 1, 1);
    // While the manager holds its lock the request waits (a correct session never
    // writes here; a session that ignored the lock would within the short bound).
    ReferenceTable::Transfer early;
    EXPECT_FALSE(running.table.waitForWrite("LEDpattern", early, std::chrono::milliseconds(300)));
    managerLock.unlock();
    ReferenceTable::Transfer pattern;
    EXPECT_TRUE(running.table.waitForWrite("LEDpattern", pattern));

    // The manager lets the session go while a request waits for its lock: the request
    // still runs, and the lock is not left taken.
    {
        std::lock_guard<std::mutex> lock(running.table.mutex);
        running.table.writes.clear();
    }
    managerLock.lock();
    running.session->setLed(2, 1, 1, 1);
    // Besides showing that nothing is written, the 100 ms give the session's thread time to reach
    // the lock and wait there.
    EXPECT_FALSE(running.table.waitForWrite("LEDpattern", early, std::chrono::milliseconds(100)));
    // The pointer is cleared while the session's thread is already waiting on the lock. That
    // thread has to release the very lock it took, not the one the pointer names by then, which is
    // none.
    running.session->setItsManagerLock(nullptr);
    managerLock.unlock();
    EXPECT_TRUE(running.table.waitForWrite("LEDpattern", pattern));
    // This would block for good if the session had left the lock taken.
    managerLock.lock();
    managerLock.unlock();
    EXPECT_TRUE(running.end());
}
