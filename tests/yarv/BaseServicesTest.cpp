#include "YarvTestSupport.h"

#include "BaseClassesPkg.h"
#include "ConnectionConfiguration.h"
#include "EventLogStub.h"
#include "GenericDomainAdministrator.h"
#include "OctetData.h"
#include "evARQCleared.h"
#include "evLowerLayersTerminated.h"
#include "evReadableCallback.h"
#include "evTerminate.h"
#include "evTransaction.h"

#include <gtest/gtest.h>
#include <utility>

using namespace YarvStackImplementationPkg;
using namespace yarvtest;

TEST(OctetData, KeepsATerminatingZeroAndCopiesItsBytes)
{
    OctetData text("AB");
    ASSERT_EQ(text.getSize(), 3u);
    EXPECT_EQ(text.getData()[2], 0);
    const uint8_t bytes[] = {0x34, 0x12, 0x0A, 0xFF, 0x05};
    OctetData data(bytes, 5);
    EXPECT_EQ(data.getData()[5], 0);
    EXPECT_EQ(data.toUInt16(), 0x1234);
    EXPECT_EQ(OctetData(bytes, 1).toUInt16(), 0);
    EXPECT_EQ(OctetData(bytes + 2, 2).toHexString(), "0AFF");
    uint8_t two[2] = {};
    EXPECT_EQ(data.copyTo(two, 2), 2u);
    EXPECT_EQ(two[1], 0x12);
    OctetData copy = data;
    copy.getData()[0] = 0;
    EXPECT_EQ(data.getData()[0], 0x34);
    copy = std::as_const(copy);
    EXPECT_EQ(copy.getSize(), 5u);
    EXPECT_TRUE(OctetData() == OctetData());
    EXPECT_FALSE(OctetData() == OctetData(bytes, 1));
    EXPECT_EQ(OctetData() + OctetData(bytes, 3), OctetData(bytes, 3));
    OctetData grown(bytes, 2);
    grown.append(bytes + 2, 3);
    EXPECT_EQ(grown, data);
    EXPECT_FALSE(grown.grow(0));
}

TEST(OctetData, DumpListsSixteenBytesALine)
{
    std::vector<uint8_t> bytes(17, 0xAB);
    const std::string dump = OctetData(bytes.data(), 17).dump();
    EXPECT_EQ(dump.find("\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"), 0u);
    EXPECT_NE(dump.find("\n0000 AB "), std::string::npos);
    EXPECT_NE(dump.find("\n0010 AB \n"), std::string::npos);
    EXPECT_EQ(OctetData().dump(), "Empty OctetData");
}

TEST(ConnectionConfiguration, EthernetDefaultsAndTheRescueAddresses)
{
    ConfigurationEth eth;
    EXPECT_EQ(eth.getDeviceAddress(), 2);
    EXPECT_EQ(eth.getLinkPeriod(), 2500);
    EXPECT_EQ(eth.getLinkTimeout(), 10000);
    EXPECT_EQ(eth.getPacketPoolSize(), 18);
    EXPECT_EQ(eth.getSubscriptionPoolSize(), 10);
    EXPECT_EQ(eth.getSegmentTimeout(), 3083);
    struct Case
    {
        uint16_t type;
        uint8_t address;
    };
    const Case cases[] = {{4, 6},        {7, 2},        {0x8001, 2}, {46, 128},
                          {0x8006, 129}, {0x8007, 130}, {0x8005, 0}, {9, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(GenericDomainAdministrator::rescueAddressOf(c.type), c.address) << c.type;
    }
}

TEST(IEventLog, TheMaskFiltersByCategoryAndSeverity)
{
    RecordingEventLog log;
    log.setMask(0x000001FF);
    log.logCategory(EventLogCategory::DEVEL, EventLogSeverity::ERROR, "devel");
    log.logCategory(EventLogCategory::DEFAULT, EventLogSeverity::ERROR, "default");
    EXPECT_FALSE(log.contains("devel"));
    EXPECT_TRUE(log.contains("default"));
    log.setMask(0x00000300);
    log.logCategory(EventLogCategory::DEFAULT, 9, "undefined severity");
    EXPECT_TRUE(log.contains("undefined severity"));
    EXPECT_STREQ(IEventLog::severityText(9), "UNDEF    ");
    EXPECT_STREQ(IEventLog::categoryText(168, false), "UNDEF     ");
    const std::string longText(300, 'x');
    log.setMask(0xFFFFFFFF);
    log.log(EventLogSeverity::INFO, "%s", longText.c_str());
    EXPECT_EQ(log.lines.back().text.size(), 255u);
}

TEST(EventLogStub, PrintsTheStampCategorySeverityNameAndMessage)
{
    EventLogStub eventLog;
    testing::internal::CaptureStdout();
    eventLog.log(EventLogSeverity::ERROR, "text");
    const std::string line = testing::internal::GetCapturedStdout();
    EXPECT_EQ(line.front(), '[');
    EXPECT_NE(line.find("] DEFAULT    ERROR     dummyname text\n"), std::string::npos) << line;
}

TEST(BaseClassesPkg, SwapAndSleepAndTheFatalAssertion)
{
    uint16_t word = 0x1234;
    BaseClassesPkg::swapWords(1, &word);
    EXPECT_EQ(word, 0x3412);
    EXPECT_FALSE(BaseClassesPkg::isBigEndian());
    // The nanoseconds count in whole milliseconds; less than one is none, and returns.
    const auto start = std::chrono::steady_clock::now();
    BaseClassesPkg::sleep(0, 999999);
    BaseClassesPkg::sleep(0, 20999999);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    // The runtime's threads may run already: the child starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(BaseClassesPkg::swapWords(0, &word), testing::ExitedWithCode(255), "");
}

TEST(YarvEvents, EachClassAnswersOnlyToItsOwnId)
{
    evTerminate terminate;
    EXPECT_TRUE(terminate.isTypeOf(23608));
    EXPECT_FALSE(terminate.isTypeOf(23607));
    EXPECT_FALSE(terminate.isTypeOf(23609));
    EXPECT_EQ(evARQCleared().getId(), 23623);
    EXPECT_EQ(evLowerLayersTerminated().getId(), 23641);
    evReadableCallback readable(OctetData("abc"));
    EXPECT_EQ(readable.data.getSize(), 4u);
    // An event refused with its transaction in it still answers the requester.
    RecordingEventLog log;
    YarvTransaction transaction(&log);
    uint16_t word = 0;
    transaction.initGic(0, 0, 2, 3, 19, 1, 8, &word, 1, nullptr, 0);
    (new evTransaction(&transaction))->destroy();
    EXPECT_TRUE(transaction.isDone());
    EXPECT_EQ(transaction.getStatus(), 127);
}
