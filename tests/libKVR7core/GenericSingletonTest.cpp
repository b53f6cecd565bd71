/*
 * Checks the registry behind GetInstance: the first object of a type is registered, later ones
 * only print an error, and the registration ends when the registered object is destroyed. Messages
 * are captured from standard output and compared in full, so the tests cover the printed text as
 * well as the pointer. Further tests cover a class that registers under eleven interfaces at once,
 * construction from several threads, and services without an implementation.
 */
#include "GenericSingleton.h"
#include "IDataCollector.h"
#include "IFileSystemManagerForITM.h"
#include "IGeoLocManager.h"
#include "IIOCommandAPI.h"
#include "IPlatformConfigurator.h"
#include "IQZXMLProtocolKVR7Mgr.h"
#include "ISubscriptionForInitialisation.h"
#include "ISystemInfoManager.h"
#include "ITUMgr.h"
#include "ITimeMeasurementMgr.h"
#include "ITraceRequestManager.h"
#include "IUsrInfoHandler.h"
#include "LogThresholdScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// These texts are compared character by character, including the L45, L61 and L65 tags and the
// line end, so a change to the logging code that moves them breaks the tests.
const char* const kTwice =
    "ERROR | GenericSingleton|L45|GenericSingleton|Singleton is instantiated more than "
    "once, GetInstance() will return first instance\n";
const char* const kCleared =
    "ERROR | GenericSingleton|L61|~GenericSingleton|destructor set itsInstance to NULL\n";
const char* const kKept =
    "ERROR | GenericSingleton|L65|~GenericSingleton|destructor does NOT set itsInstance to NULL\n";

// The registered instance belongs to the type, so the tests use separate types and do not disturb
// one another.
class IFirst : public GenericSingleton<IFirst>
{
};
class IThreshold : public GenericSingleton<IThreshold>
{
};
class IRaced : public GenericSingleton<IRaced>
{
};

// An interface whose implementation registers it, as the model classes do.
class IWidget
{
public:
    virtual ~IWidget() = default;
    virtual int id() const = 0;
};
// Registers under its own type and not under IWidget, so the lookup returns a Widget pointer and
// needs no cast.
class Widget : public GenericSingleton<Widget>, public IWidget
{
public:
    explicit Widget(int i) : iId(i) {}
    int id() const override { return iId; }

private:
    int iId;
};

// Empty on purpose: constructing it runs the constructors of the interfaces it inherits, and these
// do the registering.
class TUMgrImpl : public ITUMgr
{
};
} // namespace

TEST(GenericSingleton, FirstInstanceStaysRegistered)
{
    EXPECT_EQ(IFirst::GetInstance(), nullptr);
    // GoogleTest allows one capture of standard output at a time, so each step closes its capture
    // before the next one starts.
    testing::internal::CaptureStdout();
    auto first = std::make_unique<IFirst>();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    auto second = std::make_unique<IFirst>();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kTwice);
    EXPECT_EQ(IFirst::GetInstance(), first.get());

    testing::internal::CaptureStdout();
    // Destroying the unregistered object takes the other branch of the destructor: it prints its
    // own message and leaves the registration alone.
    second.reset();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kKept);
    EXPECT_EQ(IFirst::GetInstance(), first.get());

    testing::internal::CaptureStdout();
    first.reset();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kCleared);
    EXPECT_EQ(IFirst::GetInstance(), nullptr);

    // A new object after the registered one is gone registers silently.
    testing::internal::CaptureStdout();
    IFirst third;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(IFirst::GetInstance(), &third);
}

TEST(GenericSingleton, LookupAnswersTheObjectAsItsType)
{
    Widget w(42);
    ASSERT_EQ(Widget::GetInstance(), &w);
    EXPECT_EQ(Widget::GetInstance()->id(), 42);
}

TEST(GenericSingleton, NoMessagesBelowErrorThreshold)
{
    // The messages are of level ERROR, below CRITICAL, so the duplicate construction and both
    // destructions stay silent while the registration works as before.
    ThresholdScope scope(Loggable::CRITICAL);
    testing::internal::CaptureStdout();
    {
        // Objects go in reverse order of declaration: second is destroyed while first is still
        // registered, then first clears the registration. Both destructor branches are thus run.
        IThreshold first;
        IThreshold second;
        EXPECT_EQ(IThreshold::GetInstance(), &first);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(IThreshold::GetInstance(), nullptr);
}

TEST(GenericSingleton, TUMgrImplementationRegistersElevenInterfaces)
{
    testing::internal::CaptureStdout();
    {
        TUMgrImpl mgr;
        // Each interface is a separate base with its own address inside the object, so the
        // expected pointer has to be cast to that base before it is compared.
        EXPECT_EQ(ITUMgrToolParam::GetInstance(), static_cast<ITUMgrToolParam*>(&mgr));
        EXPECT_EQ(ITUMgr::GetInstance(), &mgr);
        EXPECT_EQ(ITUMgr_IDeviceMgmtForITM::GetInstance(), static_cast<ITUMgr_IDeviceMgmtForITM*>(&mgr));
        EXPECT_EQ(ITUMgr_ILEDManager::GetInstance(), static_cast<ITUMgr_ILEDManager*>(&mgr));
        EXPECT_EQ(ITUMgr_IMachine::GetInstance(), static_cast<ITUMgr_IMachine*>(&mgr));
        EXPECT_EQ(ITUMgr_ISGCycle::GetInstance(), static_cast<ITUMgr_ISGCycle*>(&mgr));
        EXPECT_EQ(ITUMgr_ITighteningStationToSort::GetInstance(),
                  static_cast<ITUMgr_ITighteningStationToSort*>(&mgr));
        EXPECT_EQ(ITUMgr_IToolLockManager::GetInstance(), static_cast<ITUMgr_IToolLockManager*>(&mgr));
        EXPECT_EQ(ITUMgr_IIOAccessoryOnTool::GetInstance(), static_cast<ITUMgr_IIOAccessoryOnTool*>(&mgr));
        EXPECT_EQ(ITUMgr_BatteryToolPairing::GetInstance(), static_cast<ITUMgr_BatteryToolPairing*>(&mgr));
        EXPECT_EQ(ITUMgr_TUCharacteristics::GetInstance(), static_cast<ITUMgr_TUCharacteristics*>(&mgr));
        // Closes the capture of the construction and opens a new one inside the block, so that the
        // destructor lines printed at the closing brace are caught separately.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        testing::internal::CaptureStdout();
    }
    // Eleven registrations end, each with its line.
    std::string out = testing::internal::GetCapturedStdout();
    std::size_t lines = 0;
    // Counts the complete message lines, resuming one character after each match.
    for (std::size_t pos = out.find(kCleared); pos != std::string::npos; pos = out.find(kCleared, pos + 1))
        ++lines;
    EXPECT_EQ(lines, 11u);
    EXPECT_EQ(ITUMgr::GetInstance(), nullptr);
    EXPECT_EQ(ITUMgr_TUCharacteristics::GetInstance(), nullptr);
}

TEST(GenericSingleton, ConcurrentConstructionRegistersExactlyOne)
{
    const int kThreads = 8;
    for (int round = 0; round < 20; ++round)
    {
        // Given its full size before the threads start: each thread then writes its own element
        // and nothing is reallocated, so the elements need no lock.
        std::vector<std::unique_ptr<IRaced>> objects(kThreads);
        std::mutex m;
        std::condition_variable cv;
        bool go = false;
        std::vector<std::thread> threads;
        testing::internal::CaptureStdout();
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back(
                [&, t]
                {
                    {
                        // Holds the threads back until all have been started, so that their
                        // constructors overlap as much as possible. The condition is tested before
                        // waiting, so a thread that arrives after the notification goes straight
                        // on.
                        std::unique_lock<std::mutex> lk(m);
                        cv.wait(lk, [&] { return go; });
                    }
                    objects[t] = std::make_unique<IRaced>();
                    // Lookups during the race answer one of the objects or nothing yet.
                    IRaced::GetInstance();
                });
        {
            // The flag is changed under the mutex, so no thread can test it as false and then miss
            // the wake-up.
            std::lock_guard<std::mutex> lk(m);
            go = true;
        }
        cv.notify_all();
        for (auto& th : threads)
            th.join();
        std::string out = testing::internal::GetCapturedStdout();

        // Exactly one of the eight objects must be the registered one, whichever thread got there
        // first.
        int registered = 0;
        for (auto& o : objects)
            registered += (IRaced::GetInstance() == o.get()) ? 1 : 0;
        EXPECT_EQ(registered, 1);
        std::size_t messages = 0;
        for (std::size_t pos = out.find(kTwice); pos != std::string::npos; pos = out.find(kTwice, pos + 1))
            ++messages;
        // With 8 threads, 7 constructors come second and print the message once each.
        EXPECT_EQ(messages, static_cast<std::size_t>(kThreads - 1));

        // Destruction prints one line per object in an order that depends on the race, so the text
        // is swallowed and not compared.
        testing::internal::CaptureStdout();
        objects.clear();
        testing::internal::GetCapturedStdout();
        // A leftover registration would spoil the next round, so the test stops here in that case.
        ASSERT_EQ(IRaced::GetInstance(), nullptr);
    }
}

TEST(GenericSingleton, ServicesNobodyRegistersAnswerNull)
{
    // Pointers to unrelated interfaces share one array as const void*, since only null matters.
    // The last entry also requires that no ITUMgr object from another test is still alive.
    const void* lookups[] = {GenericSingleton<ITimeMeasurementMgr>::GetInstance(),
                             GenericSingleton<ITraceRequestManager>::GetInstance(),
                             GenericSingleton<IFileSystemManagerForITM>::GetInstance(),
                             GenericSingleton<ISubscriptionForInitialisation>::GetInstance(),
                             GenericSingleton<IUsrInfoHandler>::GetInstance(),
                             GenericSingleton<ISystemInfoManager>::GetInstance(),
                             GenericSingleton<IPlatformConfigurator>::GetInstance(),
                             GenericSingleton<IQZXMLProtocolKVR7Mgr>::GetInstance(),
                             GenericSingleton<IIOCommandAPI>::GetInstance(),
                             GenericSingleton<IDataCollector>::GetInstance(),
                             GenericSingleton<IGeoLocManager>::GetInstance(),
                             ITUMgr::GetInstance()};
    for (const void* p : lookups)
        EXPECT_EQ(p, nullptr);
}
