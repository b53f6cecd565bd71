#include "AccessManager.h"
#include "AccessParamTextFactory.h"
#include "LogThresholdScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace access_manager_threads_test
{
// Counts the token's notifications; called under the access manager's lock.
class CountingTokenListener : public ListenerOnWriteToken
{
public:
    std::string getName() const override { return "CountingTokenListener"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onWriteToken(const bool* b) override { (*b ? taken : freed).fetch_add(1); }
    std::atomic<int> taken{0};
    std::atomic<int> freed{0};
};

// Lets every thread start at once.
class StartLine
{
public:
    void wait()
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [this] { return open; });
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m);
            open = true;
        }
        cv.notify_all();
    }

private:
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
};

// Sessions on their own threads start, ask rights, take and give back the
// token (some by ending), while another thread changes the settings and
// reports the end of initialisation: at most one holder at any time, every
// take heard, and the token free at the end.
TEST(AccessManagerThreads, SessionsTokenAndSettingsChangesRunTogether)
{
    ThresholdScope quiet(1);
    AccessParamTextFactory factory;
    AccessManager manager;
    CountingTokenListener listener;
    manager.subscribe(&listener);
    ASSERT_EQ(listener.freed.load(), 1);

    const int kSessions = 4;
    const int kRounds = 300;
    std::atomic<int> holders{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> takes{0};
    std::atomic<int> endedWithToken{0};
    std::atomic<bool> settingsDone{false};
    StartLine start;
    std::vector<std::thread> threads;
    for (int session = 1; session <= kSessions; ++session)
        threads.emplace_back(
            [&, session]
            {
                start.wait();
                for (int round = 0; round < kRounds; ++round)
                {
                    EXPECT_TRUE(manager.msgUserSessionStarted(session));
                    manager.getBFunctionAccessLevel(session, 3);
                    std::string user, level;
                    EXPECT_TRUE(manager.msgGetUserInfo(session, user, level));
                    if (!manager.takeWriteToken(session))
                        continue;
                    takes.fetch_add(1);
                    if (holders.fetch_add(1) != 0)
                        overlaps.fetch_add(1);
                    holders.fetch_sub(1);
                    if (round % 3 == 0)
                    {
                        EXPECT_TRUE(manager.msgUserSessionEnded(session));
                        endedWithToken.fetch_add(1);
                    }
                    else
                        EXPECT_TRUE(manager.releaseWriteToken(session));
                }
            });
    threads.emplace_back(
        [&]
        {
            start.wait();
            manager.setSUserAccessLevel("");
            for (int round = 0; round < kRounds; ++round)
            {
                EXPECT_EQ(manager.setConfigText(round % 2 ? "AMP|C|1|0" : "AMP|C|0|1"), 1);
                manager.sendINITSubscriptionDone();
                manager.enable(round % 2 == 0);
                manager.setBLockDisplay(round % 2 == 1);
                manager.getBAccessManagerActivated();
            }
            settingsDone = true;
        });
    start.release();
    for (std::thread& t : threads)
        t.join();

    EXPECT_TRUE(settingsDone);
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_GT(takes.load(), 0);
    EXPECT_EQ(listener.taken.load(), takes.load());
    EXPECT_EQ(listener.freed.load(), takes.load() + 1);
    EXPECT_GT(endedWithToken.load(), 0);
    // Every holder gave it back, by release or by ending its session.
    EXPECT_TRUE(manager.takeWriteToken(5));
    EXPECT_TRUE(manager.releaseWriteToken(5));
    manager.unsubscribe(&listener);
}
} // namespace access_manager_threads_test
