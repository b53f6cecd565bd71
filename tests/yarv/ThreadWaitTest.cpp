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
    void waiting(std::chrono::milliseconds waited) override
    {
        ++calls;
        if (inWait)
            increasing = increasing && waited >= last;
        else
            firstOfWait.push_back(waited);
        inWait = true;
        last = waited;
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
    std::vector<std::chrono::milliseconds> firstOfWait;
};

// Installs the observer for the test's thread and takes it off again.
struct Installed
{
    explicit Installed(IWaitObserver* observer) { setWaitObserver(observer); }
    ~Installed() { setWaitObserver(nullptr); }
};
} // namespace

TEST(ThreadWait, ASleepIsOneWaitToldEveryMillisecondAndEndedOnce)
{
    RecordingObserver observer;
    Installed installed(&observer);
    BaseClassesPkg::sleep(0, 30000000);
    EXPECT_GT(observer.calls, 1);
    EXPECT_TRUE(observer.increasing);
    EXPECT_GE(observer.last, std::chrono::milliseconds(29));
    EXPECT_EQ(observer.ends, 1);
    EXPECT_FALSE(observer.inWait);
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
