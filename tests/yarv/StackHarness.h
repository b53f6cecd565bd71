#pragma once

#include "GenericDomainAdministrator.h"
#include "IYarvSession.h"
#include "YarvSession.h"
#include "YarvStack.h"
#include "YarvTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace yarvtest
{

// The device manager as the stack sees it: it takes the sessions found, records their
// reports and ends a session whose device is gone.
class RecordingDeviceManager : public YarvStackSpecificationPkg::IYarvStackCallback,
                               public YarvStackSpecificationPkg::IYarvSessionCallback
{
public:
    int deviceConnect(YarvStackSpecificationPkg::IYarvSession* session) override
    {
        if (session != nullptr)
        {
            session->setSessionCallback(this);
        }
        monitor.update([&] { sessions.push_back(session); });
        return 0;
    }
    void deviceDisconnect(int) override {}
    int arqCallback(YarvStackSpecificationPkg::IYarvSession* session, uint16_t status) override
    {
        monitor.update([&] { arqs.push_back({session, status}); });
        return arqAnswer;
    }
    void commErrorCallback(int code) override
    {
        monitor.update([&] { codes.push_back(code); });
    }
    void disconnectCallback(YarvStackSpecificationPkg::IYarvSession* session) override
    {
        monitor.update([&] { ++disconnects; });
        // A test with a request still returning from the session holds its end back.
        monitor.waitFor([&] { return !holdEnd; });
        session->terminate();
    }
    void releaseEnd()
    {
        monitor.update([&] { holdEnd = false; });
    }
    void loadBusyCallback() override
    {
        monitor.update([&] { ++loadBusy; });
    }
    void setBDisconnectingCallback(uint8_t) override {}
    void statusCallback(YarvStackSpecificationPkg::IYarvSession*, uint16_t status) override
    {
        monitor.update([&] { statuses.push_back(status); });
    }
    void backFromBootCallback(YarvStackSpecificationPkg::IYarvSession*) override
    {
        monitor.update([&] { ++backFromBoot; });
    }

    YarvStackSpecificationPkg::IYarvSession* waitSession()
    {
        return monitor.waitFor([&] { return !sessions.empty(); }) ? sessions.front() : nullptr;
    }
    bool sawCode(int code)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    bool waitCode(int code)
    {
        return monitor.waitFor([&] { return std::find(codes.begin(), codes.end(), code) != codes.end(); });
    }

    Monitor monitor;
    std::vector<YarvStackSpecificationPkg::IYarvSession*> sessions;
    std::vector<int> codes;
    std::vector<uint16_t> statuses;
    std::vector<std::pair<YarvStackSpecificationPkg::IYarvSession*, uint16_t>> arqs;
    // What the manager answers to an attention request: 1 when it handled it.
    std::atomic<int> arqAnswer{1};
    int disconnects = 0;
    size_t loadBusy = 0;
    int backFromBoot = 0;
    bool holdEnd = false;
};

// Short waits for a lost boot answer: well above what the simulator takes to answer, also
// under a sanitizer on a loaded machine.
constexpr int kShortBootTimeout = 500;
constexpr int kShortBootWriteTimeout = 1000;

// A short wait for a subscription's next segment: the segments a case sends one after the
// other come well inside it, also under a sanitizer on a loaded machine.
constexpr int kShortSegmentTimeout = 600;

// A board sent to its boot loader does not answer: while this lives the sessions wait
// kShortBootRestartWait for that silence in place of the live 2500 ms, for cases about
// what follows it (the boot loader's sync has its own resends).
constexpr int kShortBootRestartWait = 200;
struct ShortBootRestartWait
{
    ShortBootRestartWait()
    {
        YarvStackImplementationPkg::YarvSession::setBootRestartWaitMs(kShortBootRestartWait);
    }
    ~ShortBootRestartWait()
    {
        YarvStackImplementationPkg::YarvSession::setBootRestartWaitMs(
            YarvStackImplementationPkg::YarvSession::DEFAULT_TIMEOUT);
    }
    ShortBootRestartWait(const ShortBootRestartWait&) = delete;
    ShortBootRestartWait& operator=(const ShortBootRestartWait&) = delete;
};

// A started stack as the composition root sets it up.
struct StackHarness
{
    StackHarness(int retries, int linkTimeout, int linkPeriod)
    {
        ensureRuntime();
        stack = new YarvStackImplementationPkg::YarvStack(6678, nullptr);
        stack->init(&log, nullptr);
        stack->setTransactionRetries(retries);
        stack->setLinkTimeouts(linkTimeout, linkPeriod);
        stack->setItsIYarvStackCallback(&manager);
        stack->startStack();
    }
    ~StackHarness()
    {
        // As the stack's owner in the program does: every connection ends, and the threads
        // of its layers with it, before the stack and the log they write to go.
        stack->deleteAllConnection();
        EXPECT_TRUE(waitUntil([this] { return stack->areAllConnectionsDeleted(); }));
        delete stack;
    }
    // The connections registered from here on end without the stack's wait for the tool's
    // reset timer (the link time-out, live): for cases whose connection ends with them.
    void endConnectionsAtOnce() { stack->getItsGenericDomainAdministrator()->setTerminationWait(0); }
    // The tool's session once its layer has set it up (the tool's reset timer, then the status
    // subscription, which this stack always reports failed): the case's own requests come
    // after the layer's, so that a fault placed on the N-th request strikes the case's, and
    // the boot loader meets no request of the layer's. Not for a session found in rescue mode.
    YarvStackSpecificationPkg::IYarvSession* settledSession()
    {
        YarvStackSpecificationPkg::IYarvSession* session = manager.waitSession();
        return session != nullptr && log.waitFor("Status subscription failure.") ? session : nullptr;
    }
    // The sessions of the connections registered from here on wait kShortBootTimeout for a
    // boot answer and kShortBootWriteTimeout for a bank write's, in place of 1500 and
    // 5000 ms: for cases about lost answers, not about how long they are waited for.
    void shortenBootWaits()
    {
        stack->getItsGenericDomainAdministrator()->setBootTimeouts(kShortBootTimeout, kShortBootWriteTimeout);
    }

    // The connections registered from here on wait kShortSegmentTimeout for a subscription's
    // next segment in place of 3083 ms: for cases about a missing segment, not about how long
    // it is waited for.
    void shortenSegmentWait()
    {
        stack->getItsGenericDomainAdministrator()->setSegmentTimeout(kShortSegmentTimeout);
    }

    RecordingEventLog log;
    RecordingDeviceManager manager;
    YarvStackImplementationPkg::YarvStack* stack = nullptr;
};

} // namespace yarvtest
