#include "ToolManagerYarvSession.h"
#include "DeviceManagerDoubles.h"
#include "FakeDeviceSession.h"
#include "IAlpRefService.h"
#include "LedRequest.h"

#include <gtest/gtest.h>

using namespace yarvtest;
using YarvDeviceManagerImplementationPkg::ToolManagerYarvSession;
using YarvDeviceManagerImplementationPkg::YarvDeviceManagerYarvSession;

namespace
{

constexpr uint16_t kLedPattern = 40;
constexpr uint16_t kShunt = 41;
constexpr uint16_t kMotorControl = 42;
constexpr uint16_t kDateAndTime = 43;
constexpr uint16_t kText = 44;

// A tool session with its real reference handler over a tool kept in memory.
struct ToolFixture
{
    explicit ToolFixture(int ledWords = 6)
        : table("BatteryToolAlpRef_V57.xml", {{kLedPattern, "LEDpattern", ledWords, "", ""},
                                              {kShunt, "LastShuntCalibration", 4, "", ""},
                                              {kMotorControl, "MotorControl", 64, "CS2", "MotorControl"},
                                              {kDateAndTime, "DateAndTime", 2, "CS1", ""},
                                              {kText, "ShortText", 4, "", ""}}),
          tool(&log, &device)
    {
        ensureRuntime();
        tool.setAlpRefXmlFile(table.path);
        tool.init();
    }

    RecordingEventLog log;
    FakeDeviceSession device;
    TableFile table;
    TestToolSession tool;
};

} // namespace

TEST(SessionManagerBase, LoadAndSyncRequestsAnswerOneWithoutASessionAndMapTheDeviceStatus)
{
    ensureRuntime();
    RecordingEventLog log;
    TestToolSession none(&log, nullptr);
    YarvDeviceManagerYarvSession& base = none;
    EXPECT_EQ(base.getSync(2), 1);
    EXPECT_EQ(base.completeLoad(2), 1);
    EXPECT_EQ(base.prepareLoadImage(2), 1);

    FakeDeviceSession device;
    TestToolSession tool(&log, &device);
    for (uint8_t status : {uint8_t(0), uint8_t(1), uint8_t(126), uint8_t(200)})
    {
        device.syncStatus = device.completeStatus = device.prepareStatus = status;
        const int expected = status == 0 ? 0 : 1;
        EXPECT_EQ(tool.getSync(2), expected) << int(status);
        EXPECT_EQ(tool.completeLoad(2), expected) << int(status);
        EXPECT_EQ(tool.prepareLoadImage(2), expected) << int(status);
    }
}

TEST(ToolManagerYarvSession, ComputeLedByteFollowsTheBlinkTable)
{
    ensureRuntime();
    TestToolSession tool(nullptr, nullptr);
    struct Case
    {
        int frequency, duty;
        unsigned delay;
        uint8_t pattern;
    } cases[] = {
        {1, 50, 0, 0x0F},    {2, 50, 0, 0x33},   {3, 50, 250, 0x55},  {1, 10, 125, 0x80}, {1, 5, 0, 0x00},
        {1, 6, 0, 0x01},     {1, 92, 0, 0x7F},   {1, 93, 0, 0xFF},    {2, 11, 0, 0x00},   {2, 12, 0, 0x11},
        {2, 88, 0, 0x77},    {2, 89, 0, 0xFF},   {3, 24, 0, 0x00},    {4, 74, 0, 0x55},   {9, 74, 0, 0x55},
        {0, 50, 0, 0x00},    {0, 100, 0, 0xFF},  {3, 100, 375, 0xFF}, {2, 0, 0, 0x00},    {1, 200, 0, 0xFF},
        {1, 50, 1000, 0x0F}, {1, 50, 375, 0xE1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(
            tool.computeLedByte(static_cast<uint8_t>(c.frequency), static_cast<uint8_t>(c.duty), c.delay),
            c.pattern)
            << c.frequency << " " << c.duty << " " << c.delay;
    }
}

TEST(ToolManagerYarvSession, MultipleLedsGoToTheirBytesOfThePatternAndAreWritten)
{
    ToolFixture f;
    AllLedsStatus leds;
    addLed(leds, true, 0, 1, 0, 50);   // byte 1, copied to 6
    addLed(leds, true, 1, 2, 0, 50);   // byte 2, copied to 7
    addLed(leds, false, 3, 4, 0, 100); // off
    addLed(leds, true, 9, 0, 0, 100);  // byte 6 too: the later entry wins
    addLed(leds, true, 11, 1, 0, 100);
    f.tool.setMultipleLeds(leds);

    const Bytes expected = {0x00, 0x0F, 0x33, 0x00, 0x00, 0x00, 0xFF, 0x33, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(f.device.bytesOf(kLedPattern), expected);
    EXPECT_TRUE(f.log.contains("ToolManagerYarvSession::getLedByteOffset Unknown led = 11"));
    // The image keeps its bytes: a later call with one LED leaves the others.
    AllLedsStatus one;
    addLed(one, true, 5, 0, 0, 100);
    f.tool.setMultipleLeds(one);
    Bytes next = expected;
    next[8] = 0xFF;
    EXPECT_EQ(f.device.bytesOf(kLedPattern), next);
}

TEST(ToolManagerYarvSession, ALedReferenceLongerThanTheImageGetsTheImageOnly)
{
    ToolFixture f(8);
    AllLedsStatus leds;
    addLed(leds, true, 7, 0, 0, 100); // byte 10
    f.tool.setMultipleLeds(leds);
    const auto writes = f.device.requestsOf('w', kLedPattern);
    ASSERT_EQ(writes.size(), 1u);
    ASSERT_EQ(writes[0].words.size(), 8u);
    EXPECT_EQ(writes[0].words[5], 0x00FF);
    EXPECT_EQ(writes[0].words[6], 0);
    EXPECT_EQ(writes[0].words[7], 0);
}

TEST(ToolManagerYarvSession, WithoutAHandlerNothingIsSentAndWritesAreRefused)
{
    ensureRuntime();
    RecordingEventLog log;
    FakeDeviceSession device;
    TestToolSession tool(&log, &device);
    OctetData value;
    EXPECT_FALSE(tool.readAlpReference("ShortText", value));
    EXPECT_NE(tool.writeAlpReference("ShortText", OctetData("ab"), false), 0);
    EXPECT_NE(tool.rawWriteAlpReference("ShortText", OctetData("ab"), false, 0, 0), 0);
    AllLedsStatus leds;
    addLed(leds, true, 0, 1, 0, 50);
    tool.setMultipleLeds(leds);
    EXPECT_EQ(tool.getLedPattern()[1], 0x0F);
    EXPECT_TRUE(log.contains("ToolManagerYarvSession::setMultipleLeds itsIAlpRefHandlerTool is NULL !"));
    EXPECT_TRUE(log.contains("ToolManagerYarvSession::writeAlpReference itsIAlpRefHandlerTool is NULL !"));
    EXPECT_TRUE(device.requests.empty());
}

TEST(ToolManagerYarvSession, EveryTenthTighteningWritesTheCounterAndTheThousandsWriteTheDates)
{
    ToolFixture f;
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(f.tool.incrementToolCounter(), 0);
    }
    EXPECT_TRUE(f.tool.parameterWrites.empty());
    EXPECT_EQ(f.tool.incrementToolCounter(), 0);
    ASSERT_EQ(f.tool.parameterWrites.size(), 1u);
    EXPECT_EQ(f.tool.parameterWrites[0], std::make_pair(29, std::string("10")));
    int tightenings = 0, alarm = 0;
    f.tool.getTighteningCounters(tightenings, alarm);
    EXPECT_EQ(tightenings, 10);

    for (int i = 10; i < 2000; ++i)
    {
        f.tool.incrementToolCounter();
    }
    std::vector<std::pair<int, std::string>> others;
    for (const auto& write : f.tool.parameterWrites)
    {
        if (write.first != 29)
        {
            others.push_back(write);
        }
    }
    // The warranty date once, at 1000; the time at 1000 and at 2000.
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].first, 27);
    EXPECT_EQ(others[0].second.size(), 10u);
    EXPECT_EQ(f.tool.parameterWrites.back(), std::make_pair(29, std::string("2000")));
    EXPECT_EQ(f.tool.parameterWrites.size(), 201u);
    EXPECT_EQ(f.device.count('w', kDateAndTime), 2u);
    const uint32_t seconds =
        f.device.references[kDateAndTime][0] | (f.device.references[kDateAndTime][1] << 16);
    EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(time(nullptr)), 60.0);
    EXPECT_NE(f.tool.getItsToolParameters().getItsToolMaintenance()->getWarrantyDate().getSeconds(), 0);
}

TEST(ToolManagerYarvSession, PulsesAndTorqueOverflowsAreCountedAndWritten)
{
    ToolFixture f;
    EXPECT_EQ(f.tool.incrementTorqueMaxCounter(0), 3);
    EXPECT_TRUE(f.tool.parameterWrites.empty());
    f.tool.getItsToolParameters().getItsToolMaintenance()->setUiTorqueMaxCounter(5);
    EXPECT_EQ(f.tool.incrementTorqueMaxCounter(2), 0);
    EXPECT_EQ(f.tool.parameterWrites.back(), std::make_pair(60, std::string("7")));
    EXPECT_EQ(f.tool.getItsToolParameters().getItsToolMaintenance()->getUiTorqueMaxCounter(), 5u);

    // A pulse tool writes its pending pulses with every tenth tightening; a failed
    // write keeps them.
    f.tool.getItsToolCharacteristics().setIsPulseSupported(true);
    f.tool.incrementPulseCounterIdx(4);
    f.tool.incrementPulseCounterIdx(3);
    f.tool.parameterAnswer = 5;
    for (int i = 0; i < 10; ++i)
    {
        f.tool.incrementToolCounter();
    }
    EXPECT_EQ(f.tool.parameterWrites.back(), std::make_pair(90, std::string("7")));
    f.tool.parameterAnswer = 0;
    for (int i = 0; i < 10; ++i)
    {
        f.tool.incrementToolCounter();
    }
    EXPECT_EQ(f.tool.parameterWrites.back(), std::make_pair(90, std::string("14")));
    for (int i = 0; i < 10; ++i)
    {
        f.tool.incrementToolCounter();
    }
    EXPECT_EQ(f.tool.parameterWrites.back(), std::make_pair(90, std::string("14")));
    EXPECT_EQ(f.tool.getPulseCounter(), 14u);
}

TEST(ToolManagerYarvSession, TextIsWrittenWithItsZeroByteFittedToTheWords)
{
    ToolFixture f;
    struct Case
    {
        std::string text;
        unsigned words;
        Bytes bytes;
    } cases[] = {
        {"abc", 4, {'a', 'b', 'c', 0, 0, 0, 0, 0}},
        {"abcdef", 2, {'a', 'b', 'c', 'd'}},
        {"abcd", 3, {'a', 'b', 'c', 'd', 0, 0}},
    };
    for (const Case& c : cases)
    {
        f.device.references[kText].clear();
        EXPECT_EQ(f.tool.writeAlpReferenceFromText("ShortText", c.text, c.words, false), 0) << c.text;
        Bytes written = f.device.bytesOf(kText);
        written.resize(c.bytes.size());
        EXPECT_EQ(written, c.bytes) << c.text;
    }
}

TEST(ToolManagerYarvSession, ShuntCalibrationReadsSignedWordsAndTheSecondPairOnlyWithASecondTransducer)
{
    ToolFixture f;
    f.device.setBytes(kShunt, {0xFE, 0xFF, 0x2C, 0x01, 0x07, 0x00, 0xF8, 0xFF}, 4);
    int a = 9, b = 9, c = 9, d = 9;
    EXPECT_EQ(f.tool.getShuntCalibrationReport(a, b, c, d), 0);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({-2, 300, 0, 0}));
    f.tool.getItsTorqueConfiguration().setIsSecondEmbeddedTorquePresent(true);
    EXPECT_EQ(f.tool.getShuntCalibrationReport(a, b, c, d), 0);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({-2, 300, 7, -8}));

    f.device.readStatus[kShunt] = 126;
    EXPECT_EQ(f.tool.getShuntCalibrationReport(a, b, c, d), 1);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({0, 0, 0, 0}));
    EXPECT_TRUE(
        f.log.contains("ToolManagerYarvSession::getShuntCalibrationReport Impossible to read reference"));
}

TEST(ToolManagerYarvSession, ParametersAreReadAgainAfterAWriteUnlessTheCacheIsAsked)
{
    ToolFixture f;
    std::string text;
    f.tool.readAllDeviceParameters(text, true);
    EXPECT_EQ(f.tool.fullReads, 0);
    f.tool.readAllDeviceParameters(text, false);
    EXPECT_EQ(f.tool.fullReads, 1);
    f.tool.writeAlpReference("ShortText", OctetData("xy"), false);
    f.tool.readAllDeviceParameters(text, true);
    EXPECT_EQ(f.tool.fullReads, 1);
    f.tool.readAllDeviceParameters(text, false);
    EXPECT_EQ(f.tool.fullReads, 2);
    // Success only with the parameters' text in hand.
    text.clear();
    const int answer = f.tool.readAllDeviceParameters(text, true);
    EXPECT_EQ(answer == 0, !text.empty());
}

TEST(ToolManagerYarvSession, AMotorControlWriteUpdatesItsChecksumGroupAndASecondInitReplacesTheHandler)
{
    ToolFixture f;
    uint8_t block[128];
    for (int i = 0; i < 128; ++i)
    {
        block[i] = static_cast<uint8_t>(i);
    }
    EXPECT_EQ(f.tool.writeMotorControl(block), 0);
    EXPECT_EQ(f.device.bytesOf(kMotorControl), Bytes(block, block + 128));
    EXPECT_EQ(f.device.count('c', 1), 1u); // CS2, sent as 1 to this tool type
    auto* first = f.tool.getItsIAlpRefHandlerTool();
    f.tool.init();
    EXPECT_TRUE(f.log.contains("ItsIAlpRefHandlerTool already exists ! calling shutdown()"));
    EXPECT_NE(f.tool.getItsIAlpRefHandlerTool(), nullptr);
    (void)first;
    OctetData value;
    EXPECT_TRUE(f.tool.readAlpReference("MotorControl", value));
    EXPECT_EQ(Bytes(value.getData(), value.getData() + value.getSize()), Bytes(block, block + 128));
}
