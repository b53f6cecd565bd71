#include "ThreadWait.h"
#include "BaseClassesPkg.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace BaseClassesPkg;

namespace
{
// Records what a thread's waits tell it; `nested` sleeps from inside `waiting`.
class RecordingObserver : public IWaitObserver
{
public:
    void waiting(std::chrono::milliseconds waited, std::chrono::milliseconds longest) override
    {
        ++calls;
        if (inWait)
            increasing = increasing && waited >= last && longest >= lastLongest;
        else
            firstOfWait.push_back(waited);
        inWait = true;
        last = waited;
        lastLongest = longest;
        if (nested)
            BaseClassesPkg::sleep(0, 2000000);
    }
    void waitEnded() override
    {
        ++ends;
        inWait = false;
    }

    bool nested = false;
    int calls = 0;
    int ends = 0;
    bool inWait = false;
    bool increasing = true;
    std::chrono::milliseconds last{0};
    std::chrono::milliseconds lastLongest{0};
    std::vector<std::chrono::milliseconds> firstOfWait;
};

// Installs the observer for the test's thread and takes it off again.
struct Installed
{
    explicit Installed(IWaitObserver* observer) { setWaitObserver(observer); }
    ~Installed() { setWaitObserver(nullptr); }
};
} // namespace

TEST(ThreadWait, ASleepIsOneWaitThatSaysItsOwnLengthAndEndsOnce)
{
    RecordingObserver observer;
    Installed installed(&observer);
    BaseClassesPkg::sleep(0, 30000000);
    ASSERT_EQ(observer.firstOfWait.size(), 1u);
    EXPECT_TRUE(observer.increasing);
    // The longest it may last is the sleep's length, and it was waited out.
    EXPECT_EQ(observer.lastLongest, std::chrono::milliseconds(30));
    EXPECT_GE(observer.last, std::chrono::milliseconds(30));
    EXPECT_EQ(observer.ends, 1);
    EXPECT_FALSE(observer.inWait);
}

TEST(ThreadWait, TheLongestOfAWaitIsTheLatestEndItsScopesSaid)
{
    RecordingObserver observer;
    Installed installed(&observer);
    {
        // An outer scope's longest holds while what it waits for ends sooner (far
        // sooner: a stalled machine must not carry the sleeps past it).
        WaitScope request(std::chrono::milliseconds(100000));
        BaseClassesPkg::sleep(0, 5000000);
        EXPECT_EQ(observer.lastLongest, std::chrono::milliseconds(100000));
        BaseClassesPkg::sleep(0, 5000000);
        EXPECT_EQ(observer.lastLongest, std::chrono::milliseconds(100000));
    }
    {
        // An inner wait that may end later moves it on, counted from the outer start.
        WaitScope request(std::chrono::milliseconds(2));
        BaseClassesPkg::sleep(0, 20000000);
        EXPECT_GE(observer.lastLongest, std::chrono::milliseconds(20));
        EXPECT_GE(observer.last, std::chrono::milliseconds(20));
    }
    {
        // Scopes that say nothing leave it unknown.
        WaitScope request;
        WaitScope wait;
        wait.tick();
        EXPECT_EQ(observer.lastLongest, std::chrono::milliseconds(0));
    }
    EXPECT_EQ(observer.firstOfWait.size(), 3u);
    EXPECT_EQ(observer.ends, 3);
    EXPECT_TRUE(observer.increasing);
}

TEST(ThreadWait, SleepsInsideAScopeAreOneWaitCountedFromItsStart)
{
    RecordingObserver observer;
    Installed installed(&observer);
    {
        WaitScope wait;
        for (int i = 0; i < 20; ++i)
            BaseClassesPkg::sleep(0, 1000000);
        EXPECT_EQ(observer.ends, 0);
    }
    EXPECT_EQ(observer.ends, 1);
    ASSERT_EQ(observer.firstOfWait.size(), 1u);
    EXPECT_TRUE(observer.increasing);
    EXPECT_GE(observer.last, std::chrono::milliseconds(19));
    // The next wait counts from its own start.
    BaseClassesPkg::sleep(0, 1000000);
    EXPECT_EQ(observer.firstOfWait.size(), 2u);
    EXPECT_EQ(observer.ends, 2);
}

TEST(ThreadWait, OnlyTheInstallingThreadsWaitsAreToldAndTheObserverIsNotReentered)
{
    RecordingObserver observer;
    observer.nested = true;
    Installed installed(&observer);
    std::thread other([] { BaseClassesPkg::sleep(0, 20000000); });
    other.join();
    EXPECT_EQ(observer.calls, 0);
    // Its own sleep from inside `waiting` is no new wait and tells nothing.
    BaseClassesPkg::sleep(0, 10000000);
    EXPECT_GT(observer.calls, 0);
    ASSERT_EQ(observer.firstOfWait.size(), 1u);
    EXPECT_EQ(observer.ends, 1);
    // Without an observer a wait tells nothing.
    setWaitObserver(nullptr);
    const int calls = observer.calls;
    BaseClassesPkg::sleep(0, 5000000);
    EXPECT_EQ(observer.calls, calls);
}
