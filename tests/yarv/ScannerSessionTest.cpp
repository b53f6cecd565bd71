/*
 * Runs the barcode reader's session manager against a device held in memory and checks which words
 * it writes, what barcode it returns and what it logs. The fixture loads the reference table and
 * calls init, so the default configuration is already written when a test begins, and counts of
 * writes include it. A test then presets register bytes or failing statuses by reference number,
 * calls the scanner and looks at the last write or the log.
 */
#include "DeviceManagerDoubles.h"
#include "FakeDeviceSession.h"
#include "ScannerConfig.h"
#include "ScannerManagerYarvSession.h"

#include <gtest/gtest.h>

using namespace yarvtest;
using YarvDeviceManagerImplementationPkg::ScannerManagerYarvSession;

namespace
{

// Reference numbers that preset the fake device's registers and pick out its recorded requests.
// They must agree with the table the scanner loads, or a test would look at the wrong register.
constexpr uint16_t kStatus = 1;
constexpr uint16_t kReceive = 2;
constexpr uint16_t kCommand = 3;
constexpr uint16_t kMode = 4;
constexpr uint16_t kResetTime = 5;
constexpr uint16_t kScanTimeout = 6;

// A barcode reader in memory and its session manager, initialised on the reader's table.
struct ScannerFixture
{
    ScannerFixture() : device(46), table("BarcodeReaderAlpRef.xml", readerTable()), scanner(&log, &device)
    {
        // The table path comes first, because init already writes through the references that the
        // table describes.
        scanner.setAlpRefXmlFile(table.path);
        scanner.init();
    }
    // A barcode in the scan engine: the header word, then the bytes.
    void scanned(uint16_t header, const std::string& bytes)
    {
        // Words travel low byte first: the header 0x0106 is stored as 06 01, with the length 6 in
        // front of the flags.
        Bytes data = {static_cast<uint8_t>(header & 0xFF), static_cast<uint8_t>(header >> 8)};
        data.insert(data.end(), bytes.begin(), bytes.end());
        // The status word becomes 0x0100, the bit that reports data waiting; without it the
        // receive register is not read.
        device.setBytes(kStatus, {0x00, 0x01}, 1);
        device.setBytes(kReceive, data, 125);
    }
    std::vector<uint16_t> written(uint16_t reference)
    {
        auto writes = device.requestsOf('w', reference);
        // Gives the words of the latest write. A reference never written gives an empty list, so a
        // comparison fails instead of reading past the end.
        return writes.empty() ? std::vector<uint16_t>() : writes.back().words;
    }

    // The scanner keeps pointers to the log and the device and uses both in its destructor, so it
    // is declared last and destroyed first.
    RecordingEventLog log;
    FakeDeviceSession device;
    TableFile table;
    ScannerManagerYarvSession scanner;
};

} // namespace

TEST(ScannerSession, InitAppliesTheDefaultConfigurationWithEachWrite)
{
    ScannerFixture f;
    EXPECT_FALSE(f.scanner.getMbBadData());
    EXPECT_EQ(f.written(kMode), std::vector<uint16_t>({0x5000, 0xFFFF}));
    // Two timeouts are switched off through this one reference, hence two writes of 0 from init
    // and, after the second configuration below, four in all.
    EXPECT_EQ(f.device.count('w', kResetTime), 2u);
    EXPECT_EQ(f.written(kResetTime), std::vector<uint16_t>({0}));

    // Each failing write has its own message and the others still run.
    f.device.writeStatus[kResetTime] = 0x42;
    f.device.writeStatus[kMode] = 0x42;
    EXPECT_FALSE(f.scanner.setDefaultConfig());
    EXPECT_TRUE(f.log.contains("Failed on setting automatic LEDs (error code=66)"));
    EXPECT_TRUE(f.log.contains("Failed on setting no econfiguration reset timeout (error code=66)"));
    EXPECT_TRUE(f.log.contains("Failed on setting no reconfiguration timeout (error code=66)"));
    EXPECT_EQ(f.device.count('w', kResetTime), 4u);
}

TEST(ScannerSession, TheBarcodeIsTheDataOfTheScanEngineWithinItsLimits)
{
    const std::string long240(240, 'x');
    struct Case
    {
        // The low byte of the header is the length and the high byte holds flags: 01 data present,
        // 80 none received, 40 wrong count. Lengths of 229 to 240 are cut to 228 with a message,
        // while 241 and more count as paged data and give no barcode. A zero byte ends the barcode
        // early, which is why "AB\0CD123" is built with an explicit size of 8 and yields "AB".
        uint16_t header;
        std::string bytes;
        std::string barcode;
        const char* message;
    } cases[] = {
        {0x0100 | 6, "ABC123", "ABC123", nullptr},
        {0x0100 | 8, std::string("AB\0CD123", 8), "AB", nullptr},
        {0x0100 | 228, long240, std::string(228, 'x'), nullptr},
        {0x0100 | 229, long240, std::string(228, 'x'), "limiting length to 228 bytes!!!"},
        {0x0100 | 240, long240, std::string(228, 'x'), "limiting length to 228 bytes!!!"},
        {0x0100 | 241, long240, "", "Scan Engine: data paging not supported !"},
        {0x8100 | 6, "ABC123", "", "Scan Engine: no data received !"},
        {0x4100 | 6, "ABC123", "", "Scan Engine: wrong number of bytes received !"},
        {0x0000 | 6, "ABC123", "", "Scan Engine: unexpected no data received !"},
        // A length beyond the data read stops at its end.
        {0x0100 | 200, "", "", nullptr},
    };
    for (const Case& c : cases)
    {
        ScannerFixture f;
        f.scanned(c.header, c.bytes);
        EXPECT_EQ(f.scanner.getScannedBarcode(&f.device), c.barcode) << std::hex << c.header;
        if (c.message != nullptr)
        {
            EXPECT_TRUE(f.log.contains(c.message)) << c.message;
        }
    }
}

TEST(ScannerSession, NoBarcodeWithoutDataOrFromAnotherSession)
{
    ScannerFixture f;
    f.scanned(0x0106, "ABC123");
    // A session created with the same number is still refused: the scanner answers only for the
    // session object it was given.
    FakeDeviceSession other(46);
    EXPECT_EQ(f.scanner.getScannedBarcode(&other), "");
    EXPECT_TRUE(f.log.contains("getScannedBarcode uncorrespondent IYarvSessions !"));

    // This is 0x0180: data is reported, but the error bit 0x80 wins and no barcode is returned.
    f.device.setBytes(kStatus, {0x80, 0x01}, 1);
    EXPECT_EQ(f.scanner.getScannedBarcode(&f.device), "");
    EXPECT_TRUE(f.log.contains("getScannedBarcode scanning error !"));
    f.device.setBytes(kStatus, {0x00, 0x00}, 1);
    EXPECT_EQ(f.scanner.getScannedBarcode(&f.device), "");
    EXPECT_TRUE(f.log.contains("getScannedBarcode no data received !"));
    // None of the refusals so far got as far as reading the receive register.
    EXPECT_EQ(f.device.count('r', kReceive), 0u);
    f.device.readStatus[kStatus] = 126;
    EXPECT_EQ(f.scanner.getScannedBarcode(&f.device), "");
    EXPECT_TRUE(f.log.contains("unable to read ref StatusRegister , read status 126"));
}

TEST(ScannerSession, TriggersFollowTheScanButtonSettingAndKeepBit15)
{
    // The mode written is 0x5000, plus 0x0004 for the scan button, plus bit 15 of the current
    // mode. From 0x8123 without the button only 0x8000 survives, which gives 0xD000.
    struct Case
    {
        bool button;
        uint16_t current;
        uint16_t mode;
        uint16_t command;
    } cases[] = {
        {true, 0x0000, 0x5004, 0x0100},
        {true, 0x8000, 0xD004, 0x0100},
        {false, 0x8123, 0xD000, 0x0000},
        {false, 0x0000, 0x5000, 0x0000},
    };
    for (const Case& c : cases)
    {
        ScannerFixture f;
        ScannerConfig config;
        config.setBStartWithScanButton(c.button);
        config.setUiMaxScanTime(7);
        f.device.setBytes(kMode,
                          {static_cast<uint8_t>(c.current & 0xFF), static_cast<uint8_t>(c.current >> 8)}, 2);
        EXPECT_TRUE(f.scanner.setScannerConfig(&config));
        EXPECT_EQ(f.written(kMode), std::vector<uint16_t>({c.mode, 0xFFFF})) << c.button << c.current;
        EXPECT_EQ(f.written(kCommand), std::vector<uint16_t>({c.command}));
        // The scan time goes out multiplied by ten: 7 is written as 70.
        EXPECT_EQ(f.written(kScanTimeout), std::vector<uint16_t>({70}));
    }
}

TEST(ScannerSession, ANullConfigurationChangesNothingAndTheRearmUsesTheDefaults)
{
    ScannerFixture f;
    // Initialisation has already written, so only a difference from this count would show a write
    // caused by the null configuration.
    const size_t before = f.device.countKind('w');
    EXPECT_FALSE(f.scanner.setScannerConfig(nullptr));
    EXPECT_EQ(f.device.countKind('w'), before);

    // No settings held: the reader is re-armed with the default scan button setting.
    f.scanner.resetScannerForNewScan();
    const auto commands = f.device.requestsOf('w', kCommand);
    // The list covers the fixture's whole life, so initialisation wrote no command. The order
    // matters too: 12 goes out before the trigger command 0x0100.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].words, std::vector<uint16_t>({12}));
    EXPECT_EQ(commands[1].words, std::vector<uint16_t>({0x0100}));
    EXPECT_EQ(f.written(kMode), std::vector<uint16_t>({0x5004, 0xFFFF}));
    EXPECT_TRUE(f.scanner.sendScanModeCommand());
    EXPECT_EQ(f.written(kCommand), std::vector<uint16_t>({0x0300}));

    // A failed mode read still writes, from a current value of 0, and fails the re-arm.
    f.device.readStatus[kMode] = 126;
    // The register holds 0x8000. Had that value been used in spite of the failed read, bit 15
    // would have been kept and 0xD004 written instead of 0x5004.
    f.device.setBytes(kMode, {0x00, 0x80}, 2);
    f.scanner.resetScannerForNewScan();
    EXPECT_EQ(f.written(kMode), std::vector<uint16_t>({0x5004, 0xFFFF}));
    EXPECT_TRUE(f.log.contains("resetScannerForNewScan failed (triggers) !"));
}

TEST(ScannerSession, TheEndClosesTheReaderSession)
{
    RecordingEventLog log;
    FakeDeviceSession device(46);
    TestDeviceManager manager;
    TableFile table("BarcodeReaderAlpRef.xml", readerTable());
    {
        // The inner block destroys the scanner while the log, device and manager still exist, so
        // the effects of its destructor can be checked afterwards.
        ScannerManagerYarvSession scanner(&log, &device);
        // A callback is installed first, so that finding none at the end proves the scanner
        // removed it.
        device.setSessionCallback(&manager);
        scanner.setAlpRefXmlFile(table.path);
        scanner.init();
    }
    EXPECT_EQ(device.callback, nullptr);
    EXPECT_EQ(device.closed, 1);
    EXPECT_TRUE(log.contains("~ScannerManagerYarvSession ok"));
}
