#include "FakeDeviceSession.h"
#include "UWBTrackerManagerYarvSession.h"

#include <gtest/gtest.h>

using namespace yarvtest;
using YarvDeviceManagerImplementationPkg::UWBTrackerManagerYarvSession;

namespace
{

enum : uint16_t
{
    kSerial = 11,
    kModel,
    kDate,
    kMac,
    kChannel,
    kComment,
    kHw,
    kBoot,
    kApplication
};

// The bytes as the tracker holds them: every pair exchanged.
Bytes exchanged(Bytes bytes)
{
    if (bytes.size() % 2 != 0)
    {
        bytes.push_back(0);
    }
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    {
        std::swap(bytes[i], bytes[i + 1]);
    }
    return bytes;
}

Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// A tool in memory that carries a tracker, and the tracker's session manager.
struct TrackerFixture
{
    explicit TrackerFixture(bool start = true) : table("UWBTrackerAlpRef.xml", trackerTable())
    {
        device.setBytes(kSerial, exchanged(text("TR-0042")), 6);
        device.setBytes(kModel, exchanged(text("UWB-T1")), 6);
        device.setBytes(kDate, exchanged({0x80, 0x51, 0x01, 0x00}), 2); // 86400
        device.setBytes(kMac, exchanged({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}), 3);
        device.setBytes(kChannel, {0x00, 0x05}, 1);
        device.setBytes(kComment, exchanged(text("bench 3")), 8);
        device.setBytes(kHw, exchanged(text("HW2")), 4);
        device.setBytes(kBoot, exchanged({1, 0, 2, 0, 3, 0}), 3);
        device.setBytes(kApplication, exchanged({4, 0, 12, 0, 7, 1}), 3);
        tracker.reset(new UWBTrackerManagerYarvSession(&log, &device, table.folder));
        if (start)
        {
            tracker->init();
        }
    }

    RecordingEventLog log;
    FakeDeviceSession device;
    TableFile table;
    std::unique_ptr<UWBTrackerManagerYarvSession> tracker;
};

} // namespace

TEST(UWBTrackerSession, InitReadsEveryParameterFromTheTrackerAddress)
{
    TrackerFixture f;
    EXPECT_FALSE(f.tracker->getMbBadData());
    EXPECT_FALSE(f.tracker->getMbMustReadAll());
    struct Case
    {
        unsigned id;
        std::string value;
    } cases[] = {
        {10051, "TR-0042"},  {10052, "UWB-T1"},  {10053, "02/01/1970"}, {10054, "00:1A:2B:3C:4D:5E"},
        {10055, "5"},        {10056, "bench 3"}, {10057, "HW2"},        {10058, "1.2.3"},
        {10059, "4.12.263"},
    };
    for (const Case& c : cases)
    {
        std::string value = "stale";
        EXPECT_EQ(f.tracker->readDeviceParameter(c.id, value), 0) << c.id;
        EXPECT_EQ(value, c.value) << c.id;
    }
    const UWBTrackerConfiguration& record = f.tracker->getItsUWBTrackerConfiguration();
    EXPECT_EQ(record.getUsUWBChannel(), 5);
    EXPECT_EQ(record.getProductionDate().getSeconds(), 86400);
    EXPECT_EQ(record.getApplicationVersionText(), "4.12.263");
    std::string value = "stale";
    EXPECT_EQ(f.tracker->readDeviceParameter(10060, value), 1);
    EXPECT_EQ(value, "");
    for (const auto& request : f.device.requests)
    {
        EXPECT_EQ(request.address, 0x81) << request.reference;
    }
}

TEST(UWBTrackerSession, AFailedReadLeavesItsDefaultAndTheOthersAreStillRead)
{
    TrackerFixture f(false);
    f.device.readStatus[kModel] = 126;
    f.tracker->init();
    EXPECT_TRUE(f.tracker->getMbBadData());
    EXPECT_EQ(f.tracker->getItsUWBTrackerConfiguration().getSModel(), "");
    EXPECT_EQ(f.tracker->getItsUWBTrackerConfiguration().getSHWVersion(), "HW2");
    EXPECT_EQ(f.device.count('r', kApplication), 1u);
    EXPECT_TRUE(f.log.contains("unable to read ref Model , read status 126"));
    EXPECT_TRUE(
        f.log.contains("UWBTrackerManagerYarvSession::init Bad data in UWB tracker during first read"));
}

TEST(UWBTrackerSession, TheChannelIsWrittenAsItsNumberAndTheCommentAsText)
{
    TrackerFixture f;
    EXPECT_EQ(f.tracker->writeDeviceParameter(10055, "7"), 0);
    EXPECT_EQ(f.device.bytesOf(kChannel), Bytes({0x00, 0x07}));
    EXPECT_EQ(f.tracker->getItsUWBTrackerConfiguration().getUsUWBChannel(), 7);
    EXPECT_TRUE(f.tracker->getMbMustReadAll());
    std::string value;
    EXPECT_EQ(f.tracker->readDeviceParameter(10055, value), 0);
    EXPECT_EQ(value, "7");
    // The group of the reference is updated at the tracker, one below its number.
    EXPECT_EQ(f.device.count('c', 1), 1u);

    for (const char* bad : {"", "x7", "65536", "-1"})
    {
        EXPECT_EQ(f.tracker->writeDeviceParameter(10055, bad), 1) << bad;
    }
    EXPECT_EQ(f.device.count('w', kChannel), 1u);

    EXPECT_EQ(f.tracker->writeDeviceParameter(10056, "line 9"), 0);
    Bytes comment = f.device.bytesOf(kComment);
    comment.resize(6);
    EXPECT_EQ(comment, text("line 9"));
    EXPECT_EQ(f.tracker->getItsUWBTrackerConfiguration().getSUserComment(), "line 9");
    f.device.writeStatus[kComment] = 0x42;
    EXPECT_EQ(f.tracker->writeDeviceParameter(10056, "other"), 1);
    EXPECT_EQ(f.tracker->getItsUWBTrackerConfiguration().getSUserComment(), "line 9");
}

TEST(UWBTrackerSession, ReadOnlyParametersAndTheWholeSetAreNotWritten)
{
    TrackerFixture f;
    const size_t before = f.device.countKind('w');
    EXPECT_EQ(f.tracker->writeDeviceParameter(10054, "00:00:00:00:00:01"), 1);
    EXPECT_EQ(f.tracker->writeDeviceParameter(10051, "X"), 1);
    EXPECT_EQ(f.tracker->writeAllDeviceParameters("<ConfigFile/>"), 1);
    EXPECT_EQ(f.device.countKind('w'), before);
}

TEST(UWBTrackerSession, ACachedReadAsksNothingAndAnUncachedOneReadsAgainAfterAWrite)
{
    TrackerFixture f;
    std::string text;
    f.tracker->writeDeviceParameter(10055, "9");
    const size_t reads = f.device.countKind('r');
    f.tracker->readAllDeviceParameters(text, true);
    EXPECT_EQ(f.device.countKind('r'), reads);
    f.tracker->readAllDeviceParameters(text, false);
    EXPECT_EQ(f.device.countKind('r'), reads + 9);
    EXPECT_FALSE(f.tracker->getMbMustReadAll());
    text.clear();
    const int answer = f.tracker->readAllDeviceParameters(text, true);
    EXPECT_EQ(answer == 0, !text.empty());
}
