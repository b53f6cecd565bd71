/*
 * Drives an IdentifierFacade and compares what its listeners hear, line by line, with the expected
 * order. Without an expected tool acknowledgement, records and statuses reach listeners at once;
 * after expectToolAck, records queue up and each acknowledgement releases the oldest. A status
 * that belongs to a queued record is held until that record has gone out. The recording listener
 * guards its lines with a mutex and a condition variable, because the last test sends,
 * acknowledges and subscribes from three threads at once.
 */
#include "IdentifierFacade.h"
#include "IUsrInfoHandler.h"
#include "LogThresholdScope.h"
#include "ObjectTreeRecording.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace IdentifierFacadeTest
{
// Records what it hears as text lines: "info tu:status:indexes", "status tu:text:status", "value ...".
class RecordingIdentifierListener : public ListenerForIdentifier
{
public:
    // The name tells two listeners apart, as in the tests that add a "stranger" or a "churn"
    // beside the main one.
    explicit RecordingIdentifierListener(std::string name = "listener") : sName(std::move(name)) {}
    std::string getName() const override { return sName; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}

    // The indexes are joined without a separator, which stays readable because the tests use
    // single digits: {0..9} becomes "0123456789". The callback runs after the line is stored and
    // outside the mutex, so it may call back into the facade or read this listener without
    // blocking on itself.
    void onIdentifierInfo(const IdentifierInfo& info) override
    {
        std::string indexes;
        for (int i : info.getIndexes())
            indexes += std::to_string(i);
        record("info " + std::to_string(info.getTU()) + ":" + std::to_string(info.getStatus()) + ":" +
               indexes);
        if (onInfo)
            onInfo(info);
    }
    void onIdentifierStatus(int tu, const std::string& text, int status) override
    {
        record("status " + std::to_string(tu) + ":" + text + ":" + std::to_string(status));
    }
    void onIdentifierValue(int tu, const std::string& text, int value) override
    {
        record("value " + std::to_string(tu) + ":" + text + ":" + std::to_string(value));
    }

    // Returns a copy made under the lock and does not empty the list. Expectations later in a test
    // therefore repeat the lines heard earlier.
    std::vector<std::string> taken()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return heard;
    }
    // Waits until at least count lines have been heard since construction, not since the last
    // call. It returns false after five seconds, so a record that never comes out fails the test
    // instead of hanging it.
    bool waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(5), [&] { return heard.size() >= count; });
    }

    std::function<void(const IdentifierInfo&)> onInfo;

private:
    void record(const std::string& line)
    {
        {
            // The lock covers only the push and is released before notify_all, so a woken waiter
            // does not immediately block on the mutex.
            std::lock_guard<std::mutex> guard(mutex);
            heard.push_back(line);
        }
        changed.notify_all();
    }

    std::string sName;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> heard;
};

// Stores the calls in order as text, so a test can check that a clear comes before its show. It
// has no lock and is used from a single thread.
class RecordingUsrInfo : public IUsrInfoHandler
{
public:
    void clearUsrInfo(int code, int tu, int spindle) override
    {
        calls.push_back("clear " + std::to_string(code) + "," + std::to_string(tu) + "," +
                        std::to_string(spindle));
    }
    void showUsrInfo(int code, int tu, int spindle, int value, const std::string& text, int duration) override
    {
        calls.push_back("show " + std::to_string(code) + "," + std::to_string(tu) + "," +
                        std::to_string(spindle) + "," + std::to_string(value) + "," + text + "," +
                        std::to_string(duration));
    }
    std::vector<std::string> calls;
};

class IdentifierFacadeFixture : public ::testing::Test
{
protected:
    void SetUp() override { facade.subscribe(&listener); }
    // Unsubscribes while the listener still exists; the members are destroyed only after TearDown.
    void TearDown() override { facade.unsubscribe(&listener); }

    // The id also yields the single index, its last digit, so a line such as "info 1:0:7" shows
    // which record was released. The tight codes are left empty.
    void send(int tu, int status, int id) { facade.sendIdentifierInfo(tu, {}, {id % 10}, status, id); }

    IdentifierFacade facade;
    RecordingIdentifierListener listener;
};

using Lines = std::vector<std::string>;

TEST_F(IdentifierFacadeFixture, WithoutExpectationRecordsAndStatusesGoOutAtOnce)
{
    send(1, 2, 4);
    facade.updateIdentifierStatus(1, "ok", 6, 4);
    EXPECT_EQ(listener.taken(), (Lines{"info 1:2:4", "status 1:ok:6"}));
    EXPECT_EQ(facade.getNbIdentifierToAckInfo(), 0);
}

// One expectToolAck covers both records: the expectation holds until the queue is empty. The first
// acknowledgement releases record 4 alone; the second releases record 7 and, straight after it,
// the status that was waiting under id 7. Only then does isToolAckExpected turn false, and the
// next record goes out directly.
TEST_F(IdentifierFacadeFixture, AStatusForAQueuedRecordWaitsForItsRelease)
{
    facade.expectToolAck();
    send(1, 0, 4);
    send(1, 0, 7);
    facade.updateIdentifierStatus(1, "seen", 9, 7);
    EXPECT_EQ(listener.taken(), Lines{});
    facade.ackIdentifierReceivedByTool();
    EXPECT_EQ(listener.taken(), (Lines{"info 1:0:4"}));
    EXPECT_TRUE(facade.isToolAckExpected());
    facade.ackIdentifierReceivedByTool();
    EXPECT_EQ(listener.taken(), (Lines{"info 1:0:4", "info 1:0:7", "status 1:seen:9"}));
    EXPECT_FALSE(facade.isToolAckExpected());
    send(1, 0, 8); // published at once again
    EXPECT_EQ(listener.taken().back(), "info 1:0:8");
}

TEST_F(IdentifierFacadeFixture, AcknowledgementsReleaseRecordsInTheOrderTheyWereQueued)
{
    facade.expectToolAck();
    send(1, 0, 1); // A
    send(1, 0, 2); // B
    send(1, 0, 3); // C
    for (int i = 0; i < 3; ++i)
        facade.ackIdentifierReceivedByTool();
    EXPECT_EQ(listener.taken(), (Lines{"info 1:0:1", "info 1:0:2", "info 1:0:3"}));
}

// Id 99 has no queued record, so its status has nothing to wait for and goes out at once, ahead of
// record 4. Id 4 is queued, but for unit 1; the status sent for unit 2 is neither published nor
// attached, and does not appear after the release either.
TEST_F(IdentifierFacadeFixture, StatusesWithoutAnEntryGoOutAndThoseOfAnotherUnitAreDropped)
{
    facade.expectToolAck();
    send(1, 0, 4);
    facade.updateIdentifierStatus(1, "none", 3, 99);
    facade.updateIdentifierStatus(2, "other", 3, 4);
    EXPECT_EQ(listener.taken(), (Lines{"status 1:none:3"}));
    facade.ackIdentifierReceivedByTool();
    EXPECT_EQ(listener.taken(), (Lines{"status 1:none:3", "info 1:0:4"}));
}

// Two different cases: an acknowledgement nobody expected, and one that was expected while no
// record was queued. Both only log, but the second also uses up the expectation, so later records
// are not held back.
TEST_F(IdentifierFacadeFixture, UnexpectedAcknowledgementsAreLoggedAndChangeNothing)
{
    ThresholdScope threshold(Loggable::WARNING);
    std::string log = loggedBy([&] { facade.ackIdentifierReceivedByTool(); });
    EXPECT_TRUE(mentions(log, "Inconsistencies: identifier tool ack received but it was not expected"))
        << log;
    EXPECT_TRUE(mentions(log, "ackIdentifierReceivedByTool"));
    EXPECT_EQ(listener.taken(), Lines{});

    facade.expectToolAck();
    log = loggedBy([&] { facade.ackIdentifierReceivedByTool(); });
    EXPECT_TRUE(
        mentions(log, "Unexpected error: no identifier info has been found for the acknowledged identifier"))
        << log;
    EXPECT_FALSE(facade.isToolAckExpected());
}

// A listener that has not subscribed gets nothing, even when passed explicitly. The subscribed one
// receives a record with status 5 and all ten indexes, although a code exists only for index 2;
// getTightCode returns null for an index without an entry.
TEST_F(IdentifierFacadeFixture, InitialRecordOnlyForASubscribedListener)
{
    RecordingIdentifierListener stranger("stranger");
    IdentifierInfo::TightCodeMap codes;
    codes[2].setSCode("X");
    facade.sendInitialIdentifierInfo(&stranger, 3, codes);
    EXPECT_EQ(stranger.taken(), Lines{});
    IdentifierInfo seen;
    listener.onInfo = [&](const IdentifierInfo& info) { seen = info; };
    facade.sendInitialIdentifierInfo(&listener, 3, codes);
    EXPECT_EQ(listener.taken(), (Lines{"info 3:5:0123456789"}));
    ASSERT_NE(seen.getTightCode(2), nullptr);
    EXPECT_EQ(seen.getTightCode(2)->getSCode(), "X");
    EXPECT_EQ(seen.getTightCode(1), nullptr);
}

// Before a handler is set only the listeners hear the notifications. Afterwards each status gives
// a clear and a show under code 310, and each value the same under 311. The last argument true
// suppresses both calls for the value "quiet".
TEST_F(IdentifierFacadeFixture, UserInformationFollowsTheListenersWhenAHandlerIsSet)
{
    facade.notifyIdentifierStatus(2, "bad", 4);
    facade.notifyIdentifierValue(2, "v", 8, false);
    EXPECT_EQ(listener.taken(), (Lines{"status 2:bad:4", "value 2:v:8"}));

    RecordingUsrInfo usr;
    facade.setItsIUsrInfoHandler(&usr);
    facade.notifyIdentifierStatus(2, "bad", 4);
    facade.notifyIdentifierValue(2, "v", 8, false);
    facade.notifyIdentifierValue(2, "quiet", 1, true);
    EXPECT_EQ(usr.calls,
              (Lines{"clear 310,2,-1", "show 310,2,-1,4,bad,-1", "clear 311,2,-1", "show 311,2,-1,8,v,-1"}));
    // The recorder is a local that ends with the test body, while the facade lives on into
    // TearDown, so the pointer is taken back first.
    facade.setItsIUsrInfoHandler(nullptr);
}

TEST(IdentifierInfo, EqualityAndMerge)
{
    IdentifierInfo a;
    a.setTU(4);
    a.setStatus(2);
    a.setIndexes({1, 3});
    IdentifierInfo::TightCodeMap codes;
    codes[1].setSCode("P");
    a.setTightCodes(codes);

    IdentifierInfo target;
    target.setTU(-1);
    target.setIndexes({3, 5});
    // A target with unit -1 takes over the unit, status and codes. Its own indexes stay in front
    // and only missing ones are appended: {3, 5} merged with {1, 3} gives {3, 5, 1}.
    EXPECT_TRUE(a.mergeInto(target));
    EXPECT_EQ(target.getTU(), 4);
    EXPECT_EQ(target.getStatus(), 2);
    EXPECT_EQ(target.getIndexes(), (std::list<int>{3, 5, 1}));
    EXPECT_EQ(target.getTightCodes(), codes);

    IdentifierInfo four;
    four.setTU(4);
    // When the units already agree the merge succeeds but leaves the status at -1. Different
    // units, 4 and 5, make it return false.
    EXPECT_TRUE(a.mergeInto(four));
    EXPECT_EQ(four.getStatus(), -1);
    IdentifierInfo five;
    five.setTU(5);
    EXPECT_FALSE(a.mergeInto(five));

    IdentifierInfo b = a;
    EXPECT_EQ(a, b);
    b.setStatusText("t");
    EXPECT_NE(a, b);
    b = a;
    // Indexes are compared as a sequence, so {3, 1} differs from {1, 3}.
    b.setIndexes({3, 1});
    EXPECT_NE(a, b);
}

// The tool's acknowledgements come from another thread than the records; a
// listener calls back into the facade from inside its notification.
TEST(IdentifierFacadeThreads, AcknowledgementsFromAnotherThreadReleaseEveryRecordInOrder)
{
    IdentifierFacade facade;
    RecordingIdentifierListener listener;
    // These calls would block if the facade held a non-recursive lock of its own while notifying
    // its listeners.
    listener.onInfo = [&](const IdentifierInfo&)
    {
        facade.getNbSubscribers();
        facade.isToolAckExpected();
        facade.getNbIdentifierToAckInfo();
    };
    facade.subscribe(&listener);
    const int n = 200;
    std::mutex mutex;
    std::condition_variable queued;
    int sent = 0;
    // Acknowledges record number acked only once sent has passed it, so no acknowledgement can
    // overtake its record. The lock is dropped before calling the facade, as the main thread needs
    // the same mutex to count the next record. The timeout lets the thread end, and join return,
    // if sending stops early.
    std::thread tool(
        [&]
        {
            for (int acked = 0; acked < n; ++acked)
            {
                std::unique_lock<std::mutex> lock(mutex);
                if (!queued.wait_for(lock, std::chrono::seconds(5), [&] { return sent > acked; }))
                    return;
                lock.unlock();
                facade.ackIdentifierReceivedByTool();
            }
        });
    // Subscribing and unsubscribing in parallel changes the listener set while records are being
    // published. What this listener hears is not checked.
    RecordingIdentifierListener churn("churn");
    std::thread subscriber(
        [&]
        {
            for (int i = 0; i < n; ++i)
            {
                facade.subscribe(&churn);
                facade.unsubscribe(&churn);
            }
        });
    ThresholdScope threshold(Loggable::WARNING);
    testing::internal::CaptureStdout();
    for (int i = 0; i < n; ++i)
    {
        // The expectation is set before the record is sent; the other way round the record would
        // go out at once and the acknowledgement would find nothing expected.
        facade.expectToolAck();
        facade.sendIdentifierInfo(1, {}, {}, i, i);
        {
            std::lock_guard<std::mutex> guard(mutex);
            ++sent;
        }
        queued.notify_all();
        // The next record is sent once this one is out, as the tool paces them.
        if (!listener.waitFor(static_cast<std::size_t>(i + 1)))
        {
            ADD_FAILURE() << "record " << i << " never came out";
            break;
        }
    }
    tool.join();
    subscriber.join();
    // The captured output is collected after both threads have ended, so their log lines are
    // included.
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(mentions(log, "Inconsistencies")) << "an expectation was lost";
    const Lines heard = listener.taken();
    // The size is asserted first because the loop below indexes heard up to n.
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(heard[i], "info 1:" + std::to_string(i) + ":");
    EXPECT_FALSE(facade.isToolAckExpected());
    facade.unsubscribe(&listener);
}
} // namespace IdentifierFacadeTest
