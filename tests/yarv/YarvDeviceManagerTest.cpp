#include "YarvDeviceManager.h"
#include "DeviceManagerDoubles.h"
#include "FakeDeviceSession.h"
#include "ProgramStateFolder.h"
#include "ScannerManagerYarvSession.h"
#include "UWBTrackerManagerYarvSession.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <future>

using namespace yarvtest;
using YarvDeviceManagerImplementationPkg::YarvDeviceManager;

namespace
{

// The program's folder with the barcode reader's table where the scanner session looks.
struct ReaderFolder
{
    ReaderFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        root = std::string(tmp != nullptr ? tmp : "/tmp") + "/devmgr_state_" + std::to_string(getpid());
        mkdir(root.c_str(), 0700);
        mkdir((root + "/config").c_str(), 0700);
        mkdir((root + "/config/yarv").c_str(), 0700);
        ProgramStateFolder::setPath(root);
        table.reset(new TableFile("x", readerTable()));
        rename(table->path.c_str(),
               YarvDeviceManagerImplementationPkg::ScannerManagerYarvSession::defaultAlpRefXmlFile().c_str());
    }
    ~ReaderFolder()
    {
        unlink(YarvDeviceManagerImplementationPkg::ScannerManagerYarvSession::defaultAlpRefXmlFile().c_str());
        rmdir((root + "/config/yarv").c_str());
        rmdir((root + "/config").c_str());
        rmdir(root.c_str());
        ProgramStateFolder::setPath("");
    }
    std::string root;
    std::unique_ptr<TableFile> table;
};

struct ManagerFixture
{
    ManagerFixture()
    {
        ensureRuntime();
        manager.setItsIEventLog(&log);
        manager.setItsIYarvImageLoader(&loader);
        manager.setItsIYarvDeviceManagerCallBack(&reports);
    }
    ~ManagerFixture() { manager.setItsIEventLog(nullptr); }
    // A tracker on the tool's session, from a table in the temporary folder.
    void connectTracker()
    {
        trackerTableFile.reset(new TableFile("UWBTrackerAlpRef.xml", trackerTable()));
        manager.processConnect(&tool, trackerTableFile->folder);
    }

    RecordingEventLog log;
    FakeImageLoader loader;
    RecordingCallBack reports;
    FakeDeviceSession tool{0x8001};
    TestDeviceManager manager;
    std::unique_ptr<TableFile> trackerTableFile;
};

} // namespace

TEST(YarvDeviceManager, AScannerGetsOneSessionManagerAndASecondIsRefused)
{
    ReaderFolder folder;
    ManagerFixture f;
    FakeDeviceSession reader(46);
    EXPECT_EQ(f.manager.deviceConnect(&reader), 0);
    EXPECT_EQ(reader.callback, &f.manager);
    ASSERT_NE(f.manager.getItsScannerManagerYarvSession(), nullptr);
    EXPECT_EQ(f.reports.statuses, std::vector<int>({3}));
    // Its table was found and the defaults written.
    EXPECT_EQ(reader.count('w', 4), 1u);

    FakeDeviceSession second(46);
    auto* first = f.manager.getItsScannerManagerYarvSession();
    f.manager.deviceConnect(&second);
    EXPECT_EQ(f.manager.getItsScannerManagerYarvSession(), first);
    EXPECT_TRUE(f.log.contains("YarvDeviceManager::Cannot handle more than one scanner"));
    // The refused one going away leaves the first in place.
    f.manager.disconnectCallback(&second);
    EXPECT_EQ(f.manager.getItsScannerManagerYarvSession(), first);
    EXPECT_EQ(second.terminated, 1);

    f.manager.disconnectCallback(&reader);
    EXPECT_EQ(f.manager.getItsScannerManagerYarvSession(), nullptr);
    EXPECT_EQ(reader.closed, 1);
    EXPECT_EQ(reader.terminated, 1);
    EXPECT_EQ(f.reports.statuses, std::vector<int>({3, 7}));
}

TEST(YarvDeviceManager, AnAttentionRequestOfTheScannerReportsItsBarcodeAndReArmsIt)
{
    ReaderFolder folder;
    // The device outlives the manager, which ends its session manager.
    FakeDeviceSession reader(46);
    ManagerFixture f;
    f.manager.deviceConnect(&reader);
    reader.setBytes(1, {0x00, 0x01}, 1);
    reader.setBytes(2, {0x04, 0x01, 'A', 'B', '1', '2'}, 125);
    EXPECT_EQ(f.manager.arqCallback(&reader, 0), 0);
    EXPECT_EQ(f.manager.barcodes, std::vector<std::string>({"AB12"}));
    EXPECT_EQ(reader.requestsOf('w', 3).front().words, std::vector<uint16_t>({12}));

    // No data: nothing reported, re-armed all the same.
    reader.setBytes(1, {0x00, 0x00}, 1);
    f.manager.arqCallback(&reader, 0);
    EXPECT_EQ(f.manager.barcodes.size(), 1u);
    EXPECT_EQ(reader.count('w', 3), 4u);

    // A device that is no scanner is logged and ignored.
    const size_t requests = f.tool.requests.size();
    EXPECT_EQ(f.manager.arqCallback(&f.tool, 0), 0);
    EXPECT_TRUE(f.log.contains("YarvDeviceManager::arqCallback No DEVICE TYPE 32769 found"));
    EXPECT_EQ(f.tool.requests.size(), requests);
}

TEST(YarvDeviceManager, ATrackingBaseOnlyJoinsTheImageLoaderAndIsReachedThroughIt)
{
    ManagerFixture f;
    FakeDeviceSession base(0x8007);
    f.manager.deviceConnect(&base);
    EXPECT_EQ(f.loader.sessions, std::vector<YarvStackSpecificationPkg::IYarvSession*>({&base}));
    EXPECT_EQ(f.manager.getItsScannerManagerYarvSession(), nullptr);
    EXPECT_EQ(f.reports.statuses, std::vector<int>({11}));

    EXPECT_EQ(f.manager.getSync(130), 0);
    EXPECT_EQ(f.loader.active, &base);
    base.completeStatus = 4;
    EXPECT_EQ(f.manager.completeLoad(130), 1);
    EXPECT_EQ(f.manager.prepareLoadImage(130), 1);
    EXPECT_TRUE(f.log.contains("YarvDeviceManager::prepareLoadImage() Not a generic DEVICE TYPE 130"));

    EXPECT_EQ(f.manager.loadTMAFile("base.tma", 130), 0);
    ASSERT_EQ(f.loader.loads.size(), 1u);
    EXPECT_EQ(f.loader.loads[0].address, 130);
    EXPECT_EQ(f.loader.loads[0].prepare, 0);
    EXPECT_EQ(f.loader.loads[0].complete, 0);
    EXPECT_EQ(base.count('b', 1), 1u);

    f.manager.disconnectCallback(&base);
    EXPECT_TRUE(f.loader.sessions.empty());
    EXPECT_EQ(f.manager.getSync(130), 1);
    f.loader.loadAnswer = 1;
    EXPECT_EQ(f.manager.loadTMAFile("base.tma", 130), 1);
}

TEST(YarvDeviceManager, ATrackerIsReadWrittenAndLoadedThroughItsSessionManager)
{
    ManagerFixture f;
    f.connectTracker();
    ASSERT_NE(f.manager.getItsUWBTrackerManagerYarvSession(), nullptr);
    EXPECT_EQ(f.reports.statuses, std::vector<int>({9}));
    f.connectTracker();
    EXPECT_TRUE(f.log.contains("YarvDeviceManager::Cannot handle more than 1 UWB Tracker"));

    EXPECT_EQ(f.manager.writeDeviceParameter(0x8006, 10055, "3"), 0);
    std::string value;
    EXPECT_EQ(f.manager.readDeviceParameter(0x8006, 10055, value), 0);
    EXPECT_EQ(value, "3");
    EXPECT_EQ(f.manager.writeAllDeviceParameters(0x8006, "x"), 1);
    EXPECT_EQ(f.manager.getSync(129), 0);

    // Its load goes to boot first and asks the loader to complete.
    f.loader.addYarvSession(&f.tool);
    EXPECT_EQ(f.manager.loadTMAFile("tracker.tma", 129), 0);
    EXPECT_EQ(f.tool.count('p', 129), 1u);
    ASSERT_EQ(f.loader.loads.size(), 1u);
    EXPECT_EQ(f.loader.loads[0].prepare, 0);
    EXPECT_EQ(f.loader.loads[0].complete, 1);
    f.tool.prepareStatus = 1;
    EXPECT_EQ(f.manager.loadTMAFile("tracker.tma", 129), 1);
    EXPECT_EQ(f.loader.loads.size(), 1u);

    f.manager.processDisconnect();
    EXPECT_EQ(f.manager.getItsUWBTrackerManagerYarvSession(), nullptr);
    EXPECT_EQ(f.manager.readDeviceParameter(0x8006, 10055, value), 1);
    EXPECT_EQ(f.manager.loadTMAFile("tracker.tma", 129), 1);
    // Reported even without a tracker.
    f.manager.processDisconnect();
    EXPECT_EQ(f.reports.statuses, std::vector<int>({9, 10, 10}));
}

TEST(YarvDeviceManager, WhatNoSessionManagerTakesIsRefusedWithOne)
{
    ManagerFixture f;
    std::string value;
    for (uint8_t code : {uint8_t(0), uint8_t(128), uint8_t(129)})
    {
        EXPECT_EQ(f.manager.getSync(code), 1) << int(code);
        EXPECT_EQ(f.manager.completeLoad(code), 1) << int(code);
        EXPECT_EQ(f.manager.prepareLoadImage(code), 1) << int(code);
    }
    EXPECT_EQ(f.manager.getSync(7), 1);
    EXPECT_TRUE(f.log.contains("YarvDeviceManager::getSync() Not a generic DEVICE TYPE 7"));
    EXPECT_EQ(f.manager.loadTMAFile("x.tma", 7), 1);
    // A read of all parameters of a type this manager does not handle reads nothing
    // and says so.
    EXPECT_EQ(f.manager.readAllDeviceParameters(0x8001, value, false), 1);
    EXPECT_TRUE(
        f.log.contains("YarvDeviceManager::readAllDeviceParameters() Not a generic DEVICE TYPE 32769"));
    EXPECT_EQ(f.manager.readDeviceParameter(0x8001, 10055, value), 1);
    EXPECT_EQ(f.manager.writeDeviceParameter(0x8001, 10055, "1"), 1);
    EXPECT_EQ(f.manager.writeAllDeviceParameters(0x8001, ""), 1);
    EXPECT_FALSE(f.manager.isParametersRead());
    f.manager.setItsIYarvImageLoader(nullptr);
    EXPECT_EQ(f.manager.loadTMAFile("x.tma", 130), 1);
}

TEST(YarvDeviceManager, NullSessionsAreLoggedAndChangeNothing)
{
    ManagerFixture f;
    f.connectTracker();
    f.manager.deviceConnect(nullptr);
    f.manager.processConnect(nullptr);
    f.manager.processConnect(nullptr, "/nowhere/");
    f.manager.processDisconnect(nullptr);
    f.manager.disconnectCallback(nullptr);
    EXPECT_TRUE(f.log.contains("YarvDeviceManager::deviceConnect pYarvSession is null !"));
    EXPECT_TRUE(f.log.contains("YarvDeviceManager::processConnect pYarvSession is null !"));
    EXPECT_TRUE(f.log.contains("YarvDeviceManager::processDisconnect pYarvSession is null !"));
    EXPECT_TRUE(f.log.contains("YarvDeviceManager::disconnectCallback yarvSession is null !"));
    EXPECT_NE(f.manager.getItsUWBTrackerManagerYarvSession(), nullptr);
    EXPECT_EQ(f.reports.statuses, std::vector<int>({9}));
    EXPECT_FALSE(f.log.contains("Cannot handle more than 1 UWB Tracker"));
}

TEST(YarvDeviceManager, ADisconnectionWaitsForARequestOnTheSameSessionManager)
{
    ManagerFixture f;
    f.connectTracker();
    f.tool.closeGate();
    std::string value;
    auto reading =
        std::async(std::launch::async, [&] { return f.manager.readDeviceParameter(0x8006, 10052, value); });
    ASSERT_TRUE(f.tool.waitReaderAtGate());
    auto disconnecting = std::async(std::launch::async, [&] { f.manager.processDisconnect(); });
    // The disconnection cannot free the tracker while the read uses it.
    EXPECT_EQ(disconnecting.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    EXPECT_NE(f.manager.getItsUWBTrackerManagerYarvSession(), nullptr);
    f.tool.openGate();
    EXPECT_EQ(reading.get(), 0);
    disconnecting.get();
    EXPECT_EQ(f.manager.getItsUWBTrackerManagerYarvSession(), nullptr);
}

TEST(YarvDeviceManager, ABusyPackageIsReportedAsLoadStatusFive)
{
    ManagerFixture f;
    f.manager.loadBusyCallback();
    ASSERT_EQ(f.reports.tma.size(), 1u);
    EXPECT_EQ(f.reports.tma[0].status, 5);
    EXPECT_EQ(f.reports.tma[0].progress, 0u);
    EXPECT_EQ(f.reports.tma[0].error, 0);
    EXPECT_EQ(f.manager.setupRelations(true), 0);
    EXPECT_EQ(f.manager.setScannerConfig("<ScannerConfig/>"), 1);
    EXPECT_EQ(f.manager.getItsScannerConfig(), nullptr);
}
