// The session's send and set operations on scripted devices: what an old API or a
// missing adapter leaves unwritten, and the disconnecting flag set from another thread.
#include "BatteryToolManagerYarvSession.h"
#include "SessionTestDevices.h"
#include "UniqueIdentifier.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;

namespace sessionsendunittest
{

struct SendSession
{
    SendSession()
    {
        sessiontest::ensureRuntime();
        session.reset(new BatteryToolManagerYarvSession(nullptr, &logger, &callback, &device, 1300, "", 0));
        session->setItsIAlpRefHandlerTool(&table);
        table.add("Command", 4);
        table.add("AccessStoredData", 16);
        table.add("BatchAction", 4);
    }
    ~SendSession()
    {
        session->setItsIAlpRefHandlerTool(nullptr);
        session.reset();
    }
    size_t writes()
    {
        std::lock_guard<std::mutex> lock(table.mutex);
        return table.writes.size();
    }

    sessiontest::RecordingLogger logger;
    sessiontest::NumberedCallback callback{1, 1};
    sessiontest::ScriptedYarvSession device;
    sessiontest::ReferenceTable table;
    std::unique_ptr<BatteryToolManagerYarvSession> session;
};

} // namespace sessionsendunittest

using namespace sessionsendunittest;

TEST(SessionSend, NoAdapterOrAnOldApiWritesNothing)
{
    SendSession s;
    UniqueIdentifier guid;
    guid.setGuidPart1(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(s.session->setAPListGUID(guid), 1);
    EXPECT_EQ(s.session->setBatchAction(1, 2), 1);
    const std::string noAdapter = testing::internal::GetCapturedStdout();
    EXPECT_NE(noAdapter.find("itsBatteryToolAPIAdapter is NULL"), std::string::npos);
    EXPECT_EQ(s.writes(), 0u);

    // API 35: no list marker (not even its access), no batch-action frame.
    s.session->instanciateBatteryToolAPIAdapter(35);
    testing::internal::CaptureStdout();
    EXPECT_EQ(s.session->setAPListGUID(guid), 12);
    EXPECT_EQ(s.session->setBatchAction(1, 2), 1);
    const std::string old = testing::internal::GetCapturedStdout();
    EXPECT_NE(old.find("Error while building batchAction frame, tReturn = 12"), std::string::npos) << old;
    EXPECT_EQ(s.writes(), 0u);
    // The counter clear needs no adapter.
    EXPECT_EQ(s.session->setClearTighteningCounter(5), 0);
    EXPECT_EQ(s.writes(), 1u);
}

// The manager's thread sets and clears the flag while an operation writes: every write
// either goes out or is refused, and the flag is read and written without a race.
TEST(SessionSend, DisconnectingFlagSetFromAnotherThread)
{
    SendSession s;
    std::atomic<bool> stop{false};
    std::thread manager(
        [&]
        {
            for (int i = 0; !stop; ++i)
                s.session->setDisconnectingInProgress(i % 2 == 0);
        });
    int done = 0, refused = 0;
    testing::internal::CaptureStdout();
    for (int i = 0; i < 300; ++i)
        (s.session->setClearTighteningCounter(i) == 0 ? done : refused)++;
    stop = true;
    manager.join();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(done + refused, 300);
    EXPECT_EQ(s.writes(), static_cast<size_t>(done));
    s.session->setDisconnectingInProgress(false);
    EXPECT_FALSE(s.session->isDisconnectingInProgress());
    EXPECT_EQ(s.session->setClearTighteningCounter(1), 0);
}
