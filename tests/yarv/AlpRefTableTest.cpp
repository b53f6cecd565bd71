#include "FakeYarvSession.h"
#include "TempFolder.h"
#include "YarvTestSupport.h"
#include "device/AlpRef.h"
#include "device/AlpRefHandler.h"
#include "device/AlpRefHandlerScanner.h"
#include "device/AlpRefHandlerUWBTracker.h"
#include "device/AlpRefHashTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

using namespace AlpRefHandlerImplementationPkg;
using namespace yarvtest;

namespace
{

std::string element(const std::string& number, const std::string& name, const std::string& cls,
                    const std::string& size, const std::string& group)
{
    return "<Ref Number=\"" + number + "\" Name=\"" + name + "\" Class=\"" + cls + "\" Size=\"" + size +
           "\" ChecksumGroup=\"" + group + "\" Access=\"RW\" Comment=\"c\" Options=\"\"/>\n";
}

// The handler as the device handlers use it, with its event log in reach.
class TableHandler : public AlpRefHandler
{
public:
    explicit TableHandler(IEventLog* log) { itsIEventLog = log; }
};

struct TableFixture : public ::testing::Test
{
    void load(const std::string& children)
    {
        path = folder.path("table.xml");
        std::ofstream(path) << "<?xml version=\"1.0\"?>\n<!-- sample -->\n<Device>\n"
                            << children << "</Device>\n";
        handler.doInitHandler(&session, path);
    }
    bool logged(const std::string& text) { return log.contains(text); }

    TempFolder folder;
    std::string path;
    RecordingEventLog log;
    FakeYarvSession session;
    TableHandler handler{&log};
};

} // namespace

TEST_F(TableFixture, LoadsEveryCompleteElementInOrderAndKeepsTheFirstOfTwoNames)
{
    load(element("7", "Alpha", "", "2", "CS3") +
         // Without Options: skipped without a message.
         "<Ref Number=\"8\" Name=\"NoOptions\" Class=\"\" Size=\"1\" ChecksumGroup=\"\" Access=\"\" "
         "Comment=\"\"/>\n" +
         "<!-- a comment child -->text\n" + element("  +9xyz", "Beta", "", "-1", "CS10") +
         element("10", "Alpha", "", "5", "CS1") + element("", "Gamma", "", "abc", "BPG"));
    int32_t words = -5;
    EXPECT_EQ(handler.getNumberOfWord("NoOptions", words), 0);
    EXPECT_EQ(words, -5);
    EXPECT_EQ(handler.getNumberOfWord("Alpha", words), 1);
    EXPECT_EQ(words, 2);
    EXPECT_EQ(handler.getReferenceNumber("Alpha"), 7);
    EXPECT_EQ(handler.getChecksumGroup("Alpha"), 3);
    EXPECT_EQ(handler.getReferenceNumber("Beta"), 9);
    EXPECT_EQ(handler.getChecksumGroup("Beta"), 10);
    EXPECT_EQ(handler.getReferenceNumber("Gamma"), 0);
    EXPECT_EQ(handler.getNumberOfWord("Gamma", words), 1);
    EXPECT_EQ(words, 0);
    EXPECT_EQ(handler.getChecksumGroup("Gamma"), 255);
    EXPECT_EQ(handler.getChecksumGroup("Unknown"), 0);
    EXPECT_TRUE(logged("AlpRefHandler: AlpRefHandler::getNumberOfWord pAlpRef=NULL ! for ref NoOptions "));
}

TEST(AlpRefTable, ChecksumGroupTexts)
{
    const struct
    {
        const char* text;
        int32_t group;
    } cases[] = {{"CS1", 1}, {"CS5", 5},  {"CS10", 10}, {"BPG", 255}, {"cs1", 0}, {" CS1", 0},
                 {"CS0", 0}, {"CS11", 0}, {"CS01", 0},  {"", 0},      {"bpg", 0}, {"CS1 ", 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(AlpRefHandler::groupOf(c.text), c.group) << '"' << c.text << '"';
    }
}

TEST(AlpRefTable, ClassFromClassTextOrElseFromName)
{
    AlpRefFactory factory;
    const struct
    {
        const char* name;
        const char* cls;
        int size;
    } cases[] = {{"x", "TighteningCounter", 8},
                 {"x", "HWSerialNumber", 6},
                 {"x", "MotorTune", 128},
                 {"x", "MotorControl", 128},
                 {"x", "OrderingNumber", 28},
                 {"x", "ProductModel", 28},
                 {"x", "BootSW", 6},
                 {"ApplicationSW", "", 6},
                 {"x", "PulsesPerRevolution", 2},
                 {"x", "SignalDirectionTorque", 2},
                 {"x", "OffsetCMT", 4},
                 {"x", "bootsw", 0},
                 {"BootSW", "Other", 0},
                 {"Plain", "", 0}};
    for (const auto& c : cases)
    {
        AlpRef* reference = factory.createAlpRef(c.name, c.cls);
        EXPECT_EQ(reference->getDataSize(), c.size) << c.name << "/" << c.cls;
        delete reference;
    }
    AlpRef* app = factory.createAlpRef("ApplicationSW", "");
    EXPECT_NE(dynamic_cast<ApplicationSW*>(app), nullptr);
    delete app;
}

TEST_F(TableFixture, VersionClassesReadAsTextAndOthersAsTheirBytes)
{
    load(element("120", "BootSW", "BootSW", "3", "") + element("121", "ApplicationSW", "", "2", "") +
         element("50", "Words", "", "2", ""));
    session.setWords(120, {3, 12, 7});
    session.setWords(121, {5, 1});
    session.setWords(50, {0x1234, 0xABCD});
    OctetData value;
    ASSERT_EQ(handler.doReadReference("BootSW", value, 0), 0);
    EXPECT_EQ(value.getSize(), 7u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(value.getData()), 7), std::string("3.12.7\0", 7));
    // Words the reference does not have count as 0.
    ASSERT_EQ(handler.doReadReference("ApplicationSW", value, 0), 0);
    EXPECT_EQ(value.toStdString(), "5.1.0");
    ASSERT_EQ(handler.doReadReference("Words", value, 0x81), 0);
    EXPECT_EQ(value.toHexString(),
              OctetData(reinterpret_cast<const uint8_t*>("\x34\x12\xCD\xAB"), 4).toHexString());
    EXPECT_EQ(session.calls().back(), "read 50 0 2 @129");
}

TEST_F(TableFixture, OneWordGoesBySingleRequestsAndLongerValuesByBlocks)
{
    load(element("5", "One", "", "1", "") + element("6", "Two", "", "2", ""));
    OctetData two(reinterpret_cast<const uint8_t*>("\x01\x02"), 2);
    ASSERT_EQ(handler.doWriteReference("One", two, 0), 0);
    EXPECT_EQ(session.calls().back(), "sWrite 5 @0: 201");
    // One byte into two words: extended with zeros in the caller's value.
    OctetData one(reinterpret_cast<const uint8_t*>("\x07"), 1);
    ASSERT_EQ(handler.doWriteReference("Two", one, 0), 0);
    EXPECT_EQ(one.getSize(), 4u);
    EXPECT_EQ(session.calls().back(), "write 6 0 2 @0: 7 0");
    OctetData five(reinterpret_cast<const uint8_t*>("\x01\x02\x03\x04\x05"), 5);
    EXPECT_EQ(handler.doWriteReference("Two", five, 0), 21);
    EXPECT_TRUE(logged("AlpRefHandler::doWriteReference alpDataSize (5) != noWords*2(4) for ref Two"));
    OctetData word;
    ASSERT_EQ(handler.doReadReference("One", word, 0), 0);
    EXPECT_EQ(session.calls().back(), "sRead 5 @0");
    EXPECT_EQ(word.getSize(), 2u);
}

TEST_F(TableFixture, SizeLimitsRefuseBeforeTheSessionIsAsked)
{
    load(element("1", "Max", "", "30000", "") + element("2", "Over", "", "30001", "") +
         element("3", "Negative", "", "-2", ""));
    OctetData value;
    OctetData empty;
    EXPECT_EQ(handler.doReadReference("Max", value, 0), 0);
    EXPECT_EQ(handler.doClearReference("Max"), 0);
    session.clearCalls();
    const struct
    {
        const char* name;
    } refused[] = {{"Over"}, {"Negative"}};
    for (const auto& c : refused)
    {
        EXPECT_EQ(handler.doReadReference(c.name, value, 0), 23) << c.name;
        EXPECT_EQ(handler.doRawReadReference(c.name, value, 0, 0, 0), 23) << c.name;
        EXPECT_EQ(handler.doWriteReference(c.name, empty, 0), 21) << c.name;
        EXPECT_EQ(handler.doRawWriteReference(c.name, empty, 0, 0, 0), 21) << c.name;
        EXPECT_EQ(handler.doClearReference(c.name), 21) << c.name;
    }
    EXPECT_TRUE(session.calls().empty());
    EXPECT_TRUE(logged("AlpRefHandler::doReadReference - Reference size > Buffer size - ref Negative "));
    EXPECT_TRUE(logged("AlpRefHandler::doClearReference - Reference size > Buffer size - ref Over "));
}

TEST_F(TableFixture, RawTransfersTakeTheirWindow)
{
    load(element("9", "Two", "", "2", "") + element("10", "Four", "", "4", ""));
    session.setWords(9, {0x0201, 0x0403, 0x0605});
    OctetData out;
    ASSERT_EQ(handler.doRawReadReference("Two", out, 0, 7, 0), 0);
    EXPECT_EQ(session.calls().back(), "read 9 0 3 @0");
    EXPECT_EQ(out.getSize(), 6u);
    ASSERT_EQ(handler.doRawReadReference("Two", out, 1, 0, 0), 0);
    EXPECT_EQ(session.calls().back(), "read 9 1 2 @0");
    // A read of one word is still a block request.
    ASSERT_EQ(handler.doRawReadReference("Two", out, 0, 2, 0), 0);
    EXPECT_EQ(session.calls().back(), "read 9 0 1 @0");

    const OctetData four(reinterpret_cast<const uint8_t*>("\x11\x22\x33\x44"), 4);
    EXPECT_EQ(handler.doRawWriteReference("Two", four, 1, 0, 0), 21);
    EXPECT_TRUE(logged("AlpRefHandler::doRawWriteReference too much data for ref Two "));
    ASSERT_EQ(handler.doRawWriteReference("Two", four, 0, 0, 0), 0);
    EXPECT_EQ(session.calls().back(), "write 9 0 2 @0: 2211 4433");
    // With a byte count the data are not checked against the reference: missing bytes go as 0.
    ASSERT_EQ(handler.doRawWriteReference("Four", four, 2, 6, 0x81), 0);
    EXPECT_EQ(session.calls().back(), "write 10 2 3 @129: 2211 4433 0");
    const OctetData odd(reinterpret_cast<const uint8_t*>("\x01\x02\x03"), 3);
    ASSERT_EQ(handler.doRawWriteReference("Four", odd, 0, 0, 0), 0);
    EXPECT_EQ(session.calls().back(), "write 10 0 1 @0: 201");
}

TEST_F(TableFixture, SessionStatusesComeBackAndLeaveTheValue)
{
    load(element("4", "Ref", "", "2", ""));
    session.answer("read", 126);
    OctetData out(reinterpret_cast<const uint8_t*>("keep"), 4);
    EXPECT_EQ(handler.doReadReference("Ref", out, 0), 126);
    EXPECT_EQ(handler.doRawReadReference("Ref", out, 0, 0, 0), 126);
    EXPECT_EQ(out.toStdString(), "keep");
    session.answer("write", 127);
    OctetData value(reinterpret_cast<const uint8_t*>("abcd"), 4);
    EXPECT_EQ(handler.doWriteReference("Ref", value, 0), 127);
}

TEST_F(TableFixture, AMissingOrBrokenFileLeavesAnEmptyTable)
{
    const struct
    {
        const char* content; // null: no file at all
    } cases[] = {{nullptr}, {""}, {"<Device><Ref"}, {"<Other><Ref Number=\"1\"/></Other>"}};
    for (const auto& c : cases)
    {
        std::string file = folder.path("broken.xml");
        std::remove(file.c_str());
        if (c.content != nullptr)
        {
            std::ofstream(file) << c.content;
        }
        handler.doInitHandler(&session, file);
        EXPECT_TRUE(
            logged("AlpRefHandler: AlpREfHandler::doInitHandler Cannot find root element in file " + file));
        OctetData out;
        EXPECT_EQ(handler.doReadReference("Ref", out, 0), 23);
        EXPECT_EQ(handler.doWriteReference("Ref", out, 0), 21);
        EXPECT_TRUE(logged("AlpRefHandler::doWriteReference AlpRef=NULL ! ref Ref "));
    }
    EXPECT_TRUE(session.calls().empty());
}

TEST_F(TableFixture, AnEmptyPathIsLoggedAndTheProcessGoesOn)
{
    handler.doInitHandler(&session, "");
    EXPECT_TRUE(logged("Object name is empty."));
    EXPECT_EQ(log.severityOf("Object name is empty."), 0u);
    OctetData out;
    EXPECT_EQ(handler.doReadReference("Any", out, 0), 23);
}

TEST_F(TableFixture, NoSessionNoTableAndShutdown)
{
    handler.doInitHandler(nullptr, "whatever.xml");
    EXPECT_TRUE(logged("AlpRefHandler::doInitHandler pYarvSession is NULL !"));
    OctetData out;
    EXPECT_EQ(handler.doReadReference("Ref", out, 0), 23);
    EXPECT_TRUE(logged("AlpRefHandler::doReadReference pHashTable=NULL ! ref Ref "));

    load(element("4", "Ref", "", "2", ""));
    handler.shutdown(false);
    EXPECT_EQ(handler.doReadReference("Ref", out, 0), 0);
    handler.shutdown(true);
    EXPECT_EQ(handler.doReadReference("Ref", out, 0), 23);
    EXPECT_EQ(handler.doRawWriteReference("Ref", out, 0, 0, 0), 21);
    EXPECT_EQ(handler.doClearReference("Ref"), 21);
    int32_t words = 0;
    EXPECT_EQ(handler.getNumberOfWord("Ref", words), 0);
    EXPECT_EQ(handler.getChecksumGroup("Ref"), 0);
    EXPECT_TRUE(logged("AlpRefHandler::doClearReference pHashTable=NULL ! ref = Ref "));
}

TEST(AlpRefTable, AFullTableRefusesAndAnAbsentNameIsNotFound)
{
    AlpRefHashTable table;
    for (int i = 0; i < AlpRefHashTable::BUCKET_COUNT; ++i)
    {
        ASSERT_NE(table.insert("r" + std::to_string(i), new AlpRef), nullptr) << i;
    }
    AlpRef* extra = new AlpRef;
    EXPECT_EQ(table.insert("one more", extra), nullptr);
    delete extra;
    EXPECT_EQ(table.find("absent"), nullptr);
    EXPECT_NE(table.find("r520"), nullptr);
    // Same home bucket, same name: refused.
    AlpRefHashTable small;
    AlpRef* first = new AlpRef;
    AlpRef* second = new AlpRef;
    EXPECT_EQ(small.insert("ab", first), first);
    EXPECT_EQ(small.insert("ab", second), nullptr);
    delete second;
    // Another name of the same sum goes to the next bucket and is still found.
    AlpRef* third = new AlpRef;
    EXPECT_EQ(small.insert("ba", third), third);
    EXPECT_EQ(small.find("ba"), third);
    EXPECT_EQ(small.find("ab"), first);
    EXPECT_EQ(AlpRefHashTable::hashKey("ab"), ('a' + 'b') % 521);
}

TEST(AlpRefTable, SerialNumberText)
{
    HWSerialNumber serial;
    const uint16_t good[3] = {0x0012, 0x3456, 0x12 + 0x56 + 0x34};
    OctetData* text = serial.convertToText(good, 3);
    EXPECT_EQ(text->toStdString(), std::to_string((0x12 << 16) | 0x3456));
    delete text;
    const uint16_t bad[3] = {0x0012, 0x3456, 1};
    text = serial.convertToText(bad, 3);
    EXPECT_EQ(text->toStdString(), "Checksum error");
    delete text;
}

TEST_F(TableFixture, ScannerAndTrackerHandlersAddressAndGroups)
{
    path = folder.path("device.xml");
    std::ofstream(path) << "<Device>" << element("20", "Plain", "", "2", "")
                        << element("21", "Grouped", "", "1", "CS3") << element("22", "Boot", "", "1", "BPG")
                        << "</Device>";

    AlpRefHandlerScanner scanner;
    scanner.initHandler(&session, path);
    OctetData value(reinterpret_cast<const uint8_t*>("\x05\x00"), 2);
    EXPECT_EQ(scanner.writeReference("Grouped", value, true), 0);
    EXPECT_EQ(scanner.writeReference("Boot", value, true), 0);
    const std::vector<std::string> scannerCalls = {"sWrite 21 @0: 5", "updateChecksum 3 @0",
                                                   "sWrite 22 @0: 5"};
    EXPECT_EQ(session.calls(), scannerCalls);
    session.answer("updateChecksum", 9);
    EXPECT_EQ(scanner.writeReference("Grouped", value, true), 50);
    session.answer("updateChecksum", 0);
    EXPECT_EQ(AlpRefHandlerScanner::tablePath("/opt/app/yarv/"), "/opt/app/yarv/BarcodeReaderAlpRef.xml");

    session.clearCalls();
    AlpRefHandlerUWBTracker tracker;
    tracker.initHandler(&session, path);
    EXPECT_EQ(tracker.clearReference("Grouped", true), 0);
    OctetData out;
    EXPECT_EQ(tracker.readReference("Plain", out), 0);
    EXPECT_EQ(tracker.rawWriteReference("Grouped", value, true, 0, 0), 0);
    // The clear goes to the tracker, as every other request does; groups are sent minus one.
    const std::vector<std::string> trackerCalls = {"write 21 0 1 @129: 0", "updateChecksum 2 @129",
                                                   "read 20 0 2 @129", "write 21 0 1 @129: 5",
                                                   "updateChecksum 2 @129"};
    EXPECT_EQ(session.calls(), trackerCalls);
    session.answer("write", 7);
    EXPECT_EQ(tracker.clearReference("Grouped", true), 7);
    EXPECT_EQ(session.count("updateChecksum"), 2);

    testing::internal::CaptureStdout();
    scanner.getDescriptor();
    tracker.getDescriptor();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("AlpRefHandlerScanner::getDescriptor() SHOULD NOT BE CALLED IN KVR7 TPM !"),
              std::string::npos);
    EXPECT_NE(printed.find("AlpRefHandlerUWBTracker::getDescriptor() SHOULD NOT BE CALLED IN KVR7 TPM !"),
              std::string::npos);
    scanner.shutdown(true);
    tracker.shutdown(true);
    EXPECT_EQ(scanner.readReference("Plain", out), 23);
}

// The sample tables installed beside the program load whole.
TEST(AlpRefTable, SampleTablesLoad)
{
    const std::string folder = sampleFolder();
    const struct
    {
        const char* file;
        const char* name;
        int32_t group;
    } cases[] = {{"BatteryToolAlpRef_V57.xml", "PSet", 10},
                 {"BatteryToolAlpRef_V57.xml", "LastShuntCalibration", 255},
                 {"BarcodeReaderAlpRef.xml", "ModeAndMainLEDs", 1},
                 {"UWBTrackerAlpRef.xml", "UserComment", 2}};
    for (const auto& c : cases)
    {
        RecordingEventLog log;
        FakeYarvSession session;
        TableHandler handler(&log);
        handler.doInitHandler(&session, folder + c.file);
        int32_t words = 0;
        EXPECT_EQ(handler.getNumberOfWord(c.name, words), 1) << c.file;
        EXPECT_EQ(handler.getChecksumGroup(c.name), c.group) << c.file;
        EXPECT_TRUE(log.lines.empty()) << c.file << ": " << log.lines.front().text;
    }
}

TEST_F(TableFixture, ATableCutInsideACharacterIsRefusedWhole)
{
    path = folder.path("cut.xml");
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<Device>\n"
                        << element("7", "Alpha", "", "1", "CS3") << "<Ref Number=\"8\" Name=\"\xF4";
    handler.doInitHandler(&session, path);
    EXPECT_TRUE(logged("AlpRefHandler: AlpRefHandler::doInitHandler Refused the text of " + path));
    OctetData out;
    EXPECT_EQ(handler.doReadReference("Alpha", out, 0), 23);
    EXPECT_TRUE(session.calls().empty());
}
