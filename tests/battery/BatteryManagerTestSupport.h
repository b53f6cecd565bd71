/*
 * Supplies the recorders, fakes and scripted subclasses that let a test run the battery tool
 * manager without a device. A test hands a FakeDeviceSession to a ScriptedManager, which builds a
 * ScriptedToolSession on top of it; the manager's reports then land in RecordingCallback and its
 * firmware requests in RecordingImageLoader. Those two recorders lock their records, because
 * threads other than the test's may write them. FakeDeviceSession keeps its request list without a
 * lock, so read it when no other thread is using the session. ManagerThreadEnd has to be built
 * while the manager exists and is waited on after the shutdown.
 */
#pragma once

#include "../yarv/StackHarness.h"
#include "ReportCallbackDefaults.h"

#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolYarvDeviceManager.h"
#include "IBatteryToolManagerCallBack.h"
#include "IYarvImageLoader.h"
#include "KernelObject.h"
#include "RhpBinary.h"
#include "ToolError.h"

#include <atomic>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace batmgrtest
{

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;
using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolYarvDeviceManager;
using YarvStackSpecificationPkg::IYarvSession;
using yarvtest::Monitor;

// A manager thread's end, awaited on its handle. The thread deletes its manager, whose
// destructor awaits the sessions' threads: once it has ended, whatever they wrote comes
// before what the waiter does next (a thread count gives no such order).
class ManagerThreadEnd
{
public:
    // The duplicated handle belongs to this object and stays usable after the manager has been
    // deleted, so build it before the shutdown starts.
    explicit ManagerThreadEnd(BatteryToolYarvDeviceManager& manager)
    {
        if (!oskernel::duplicateHandle(manager.getOSHandle(), &mHandle))
        {
            // A failed duplication leaves null, which makes wait() answer false and keeps the
            // destructor from closing a handle it does not own.
            mHandle = nullptr;
        }
    }
    ~ManagerThreadEnd()
    {
        if (mHandle != nullptr)
        {
            oskernel::closeHandle(mHandle);
        }
    }
    // A copy would close the same handle a second time.
    ManagerThreadEnd(const ManagerThreadEnd&) = delete;
    ManagerThreadEnd& operator=(const ManagerThreadEnd&) = delete;
    bool wait() const
    {
        // The wait takes a 32-bit count of milliseconds, so the harness limit is converted first.
        // Running out of time gives false instead of hanging the test run.
        const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(yarvtest::generousLimit);
        return mHandle != nullptr && oskernel::waitForSingleObject(mHandle, static_cast<uint32_t>(limit.count())) ==
                                         oskernel::WAIT_SIGNALED;
    }

private:
    void* mHandle = nullptr;
};

// The tool API's side of the reports: every report kept, in order.
class RecordingCallback : public ReportCallbackDefaults
{
public:
    using ReportCallbackDefaults::reportUsrInfo;
    // The arguments of one reportUsrInfo call, in their order. They are kept by value since the
    // code and the text arrive by reference.
    struct UsrInfo
    {
        int code;
        int first;
        int second;
        int third;
        std::string text;
        int last;
    };
    struct Tma
    {
        int status;
        uint32_t progress;
        int error;
    };

    void adviseToolParameterChanged(uint32_t, uint32_t) override {}
    // Fixed at "not running" with status 0: setting toolRunning changes the answer of
    // isToolRunning alone.
    int isTighteningRunning(bool& running) override
    {
        running = false;
        return 0;
    }
    // The state and the return status are set separately, so a test can make the query itself fail
    // through runningAnswer.
    int isToolRunning(bool& running) override
    {
        running = toolRunning;
        return runningAnswer;
    }
    // Goes through the monitor that waitStates waits on, so a test can await a report made on
    // another thread.
    void reportYarvDeviceStatus(Enum_DeviceStatusType status, std::string text) override
    {
        monitor.update([&] { deviceStates.emplace_back(status, text); });
    }
    void reservedReport(uint32_t) override {}
    void reportScannedBarcode(std::string, uint8_t) override {}
    void reportShuntCalibration(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void reportTMAStatus(const Enum_TMAStatus& status, uint32_t progress,
                         const Enum_TMALoadError& error) override
    {
        monitor.update([&] { tma.push_back({status, progress, error}); });
    }
    void reportToolError(ToolError* error) override
    {
        // A null error is stored as true, so the list keeps one entry for each call and null reads
        // like an error that is set.
        monitor.update([&] { toolErrors.push_back(error != nullptr ? error->isAnyErrorSet() : true); });
    }
    void reportToolTriggerStatus(uint16_t) override {}
    int getToolId() override { return 7; }
    int getToolNumber() override { return 12; }
    // The content is dropped and the calls are counted.
    void reportSpindleStatus(const RhpBinary&) override
    {
        monitor.update([&] { ++spindleStatuses; });
    }
    void reportTighteningStatus(int status, bool set) override
    {
        monitor.update([&] { tightening.emplace_back(status, set); });
    }
    void reportUsrInfo(int& code, int first, int second, int third, const std::string& text,
                       int last) override
    {
        // The code is copied and left unchanged, although the reference would allow an answer to
        // the caller.
        monitor.update([&] { usrInfos.push_back({code, first, second, third, text, last}); });
    }
    // What the tool pushes, each report as one line of text.
    void reportToolEventCounters(uint32_t results, uint32_t curvesOk, uint32_t curvesNok,
                                 bool byType) override
    {
        monitor.update([&] { counters.push_back(countersText(results, curvesOk, curvesNok, byType)); });
    }
    void reportSupervisorStatus(const RhpBinary* status) override
    {
        // The bytes are copied during the call, so the record does not depend on how long the
        // caller keeps the status. The pointer is dereferenced unchecked: a status is required.
        monitor.update(
            [&] { supervisor.emplace_back(status->getData(), status->getData() + status->getSize()); });
    }
    // Acknowledges and start conditions go into the same list, so their order relative to each
    // other can be checked. Value 1280 with second 0 becomes "ack 1280 0".
    void reportStartAcknowledge(uint16_t value, uint32_t second) override
    {
        monitor.update([&]
                       { pushed.push_back("ack " + std::to_string(value) + " " + std::to_string(second)); });
    }
    void reportStartCondition(uint16_t source, uint32_t data) override
    {
        monitor.update(
            [&] { pushed.push_back("condition " + std::to_string(source) + " " + std::to_string(data)); });
    }
    // Static, so a test can build the expected line without a callback object: 3, 2, 1 and true
    // give "3 2 1 by type".
    static std::string countersText(unsigned results, unsigned curvesOk, unsigned curvesNok, bool byType)
    {
        return std::to_string(results) + " " + std::to_string(curvesOk) + " " + std::to_string(curvesNok) +
               (byType ? " by type" : "");
    }

    size_t stateCount()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return deviceStates.size();
    }
    std::vector<int> states()
    {
        // The codes are copied under the lock, so the caller can compare them while further
        // reports come in. The texts are left out.
        std::lock_guard<std::mutex> lock(monitor.mutex);
        std::vector<int> codes;
        for (const auto& state : deviceStates)
        {
            codes.push_back(state.first);
        }
        return codes;
    }
    bool waitStates(size_t count)
    {
        // Counts from the construction of the callback, not from this call. For a dock that
        // connects and then leaves, the disconnection is awaited with a count of 2; a count
        // already reached returns true.
        return monitor.waitFor([&] { return deviceStates.size() >= count; });
    }

    // Guards the lists below. Read them directly when the reports come on the test's own thread;
    // otherwise take its mutex first, as stateCount() and states() do.
    Monitor monitor;
    std::vector<std::pair<int, std::string>> deviceStates;
    std::vector<std::pair<int, bool>> tightening;
    std::vector<UsrInfo> usrInfos;
    std::vector<std::string> counters;
    std::vector<std::vector<uint8_t>> supervisor;
    std::vector<std::string> pushed;
    std::vector<Tma> tma;
    std::vector<bool> toolErrors;
    int spindleStatuses = 0;
    bool toolRunning = false;
    int runningAnswer = 0;
};

// The firmware loader as the manager sees it: what it is told, and a scripted answer.
// The stack's threads tell it of connections: the record is guarded.
class RecordingImageLoader : public YarvImageLoaderSpecificationPkg::IYarvImageLoader
{
public:
    void addYarvSession(IYarvSession*) override { record("add"); }
    void removeAllYarvSessions() override { record("clear"); }
    IYarvSession* getActiveYarvSession() override { return nullptr; }
    int loadTMAFile(const std::string& path, YarvImageLoaderSpecificationPkg::IYarvImageLoaderCallback*,
                    uint8_t deviceAddress, uint8_t, uint8_t) override
    {
        // Recorded before the answer, so a refused load shows too. An empty path is answered with
        // -1 and leaves two spaces in the entry, as in "load  2".
        record("load " + path + " " + std::to_string(deviceAddress));
        return path.empty() ? -1 : 0;
    }
    void removeYarvSession(IYarvSession*) override { record("remove"); }
    bool selectActiveYarvSession(uint16_t deviceType) override
    {
        // The type is written in decimal: 0x8001 appears as "select 32769". A refused selection is
        // recorded as well.
        record("select " + std::to_string(deviceType));
        return selectAnswer;
    }
    void setup(IEventLog*, SystemCLISpecificationPkg::ISystemCLI*) override {}
    void terminate() override {}
    bool start() override { return true; }

    std::vector<std::string> calls()
    {
        // Returns a copy made under the lock, so the caller's comparison does not race with a
        // connection being recorded.
        std::lock_guard<std::mutex> lock(mutex);
        return record_;
    }
    void clear()
    {
        // Lets a test drop the entries its connection made and look at what follows.
        std::lock_guard<std::mutex> lock(mutex);
        record_.clear();
    }
    // Atomic because selectActiveYarvSession reads it outside the mutex, possibly on another
    // thread than the one setting it.
    std::atomic<bool> selectAnswer{true};

private:
    void record(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        record_.push_back(call);
    }
    std::mutex mutex;
    std::vector<std::string> record_;
};

// A device session whose answers the test sets and whose requests it counts. Every
// request answers at once, on the caller's thread.
class FakeDeviceSession : public IYarvSession
{
public:
    // The device type decides how the manager treats the session: the tests use 0x8001 for a
    // battery tool, 0x8002 for its display and 0x8003 for the dock.
    explicit FakeDeviceSession(uint16_t type) : deviceType(type) {}

    void broadcastWrite(uint16_t, uint16_t, uint16_t, const uint16_t*) override {}
    // Counted and nothing else: the tests hold these fakes as local variables, so the session must
    // not delete itself.
    void closeSession() override { ++closed; }
    uint8_t completeLoad(uint8_t deviceAddress) override
    {
        // As with the other recorded requests, the entry is made before the scripted answer is
        // given, so a failing request is listed too.
        requests.push_back("completeLoad " + std::to_string(deviceAddress));
        return completeLoadAnswer;
    }
    void disconnectLink() override {}
    uint32_t getWorkMode() override { return 0; }
    uint8_t getBankInfo(uint8_t*, uint8_t, uint8_t) override { return 1; }
    uint16_t getChannel() override { return 0; }
    uint8_t getCommInfo(uint8_t*, uint8_t, uint8_t) override { return 1; }
    YarvStackImplementationPkg::YarvSession* getYarvSession() override { return nullptr; }
    uint16_t getDeviceType() override { return deviceType; }
    // The length the manager hands out as the current one. It is separate from readMaxGicLength,
    // which answers 1 and leaves its output untouched.
    uint16_t getMaxGicLength() override { return 64; }
    uint8_t getModelType(uint16_t&, uint16_t&, uint8_t, uint8_t) override { return 1; }
    uint8_t getSync(uint8_t deviceAddress) override
    {
        requests.push_back("getSync " + std::to_string(deviceAddress));
        return syncAnswer;
    }
    uint8_t getTaskInfo(uint8_t*, uint8_t, uint8_t) override { return 1; }
    uint16_t getAlpVersion() override { return 0; }
    uint16_t getDlpVersion() override { return 0; }
    uint16_t getLlpVersion() override { return 0; }
    void clearARQ() override {}
    void pollDevice() override {}
    uint8_t prepareLoadImage(uint8_t deviceAddress) override
    {
        requests.push_back("prepareLoadImage " + std::to_string(deviceAddress));
        return prepareLoadAnswer;
    }
    // Answers 1, the status the tests expect for a refusal, and leaves the buffer untouched. No
    // tool parameters can therefore be read through this fake, which is why the tests set serial
    // numbers by hand.
    uint8_t read(uint16_t, uint16_t, uint16_t, uint16_t*, uint8_t) override { return 1; }
    uint8_t readBank(uint16_t, uint8_t*, uint8_t) override { return 1; }
    uint8_t sRead(uint16_t, uint16_t&, uint8_t) override { return 1; }
    uint8_t sWrite(uint16_t, uint16_t, uint8_t) override { return 1; }
    uint8_t selectBank(uint32_t, uint8_t, uint8_t) override { return 1; }
    uint8_t setWorkMode(uint32_t) override { return 0; }
    void setBootOptions(uint8_t options, int second) override
    {
        // The request has no status to return, so this entry is the trace that it arrived.
        requests.push_back("setBootOptions " + std::to_string(options) + " " + std::to_string(second));
    }
    void setPriority(int) override {}
    void setItsIYarvSessionCallback(YarvStackSpecificationPkg::IYarvSessionCallback* value) override
    {
        // Both setters end in setSessionCallback, so the record is the same whichever of them is
        // used.
        setSessionCallback(value);
    }
    uint8_t subscribe(YarvStackSpecificationPkg::IYarvSubscriptionCallback*, uint16_t, uint8_t, uint16_t,
                      uint16_t) override
    {
        return 1;
    }
    bool taskCheck(uint8_t task, uint8_t deviceAddress) override
    {
        // The task comes before the address here, while the manager's checkTask takes the address
        // first: checkTask(2, 1) is recorded as "taskCheck 1 2".
        requests.push_back("taskCheck " + std::to_string(task) + " " + std::to_string(deviceAddress));
        return taskCheckAnswer;
    }
    uint8_t taskStart(uint8_t task, uint8_t deviceAddress) override
    {
        requests.push_back("taskStart " + std::to_string(task) + " " + std::to_string(deviceAddress));
        return taskStartAnswer;
    }
    void startDevicePoll() override {}
    void terminate() override {}
    uint8_t unsubscribe(uint8_t reference) override
    {
        // A fixed refusal, so a caller that stops at the first failure leaves exactly one entry.
        requests.push_back("unsubscribe " + std::to_string(reference));
        return 1;
    }
    uint8_t updateChecksum(uint8_t, uint8_t) override { return 1; }
    uint8_t write(uint16_t, uint16_t, uint16_t, const uint16_t*, uint8_t) override { return 1; }
    uint8_t writeBank(uint16_t, const uint8_t*, uint8_t) override { return 1; }
    uint8_t getDeviceAddress() override { return 2; }
    // Every fake answers the same id, as it does the same device address. Two fakes can be told
    // apart by their pointer, not by their id.
    uint32_t getSessionId() override { return 1; }
    uint8_t readMaxGicLength(uint16_t&) override { return 1; }
    int32_t getNbRetries() override { return 3; }
    uint32_t getBootProtocol() override { return 0; }
    void getTimeoutValues(uint32_t& timeout, uint32_t& second, uint32_t& third) override
    {
        timeout = 2500;
        second = 0;
        third = 0;
    }
    uint8_t prepareLoadInBoot(uint8_t) override { return 1; }
    void returnToApplication() override {}
    uint8_t processPackage(uint8_t, uint8_t) override { return 1; }
    void simulateCounterError(uint32_t, uint32_t) override {}
    void reportCommError(int) override {}
    uint8_t setCommSpeed(uint8_t deviceAddress, uint8_t speed) override
    {
        // Shares linkSettingAnswer with setMaxGicLength, so both link settings are agreed to or
        // refused together.
        requests.push_back("setCommSpeed " + std::to_string(deviceAddress) + " " + std::to_string(speed));
        return linkSettingAnswer;
    }
    uint8_t setMaxGicLength(uint16_t length) override
    {
        requests.push_back("setMaxGicLength " + std::to_string(length));
        return linkSettingAnswer;
    }
    void setNbRetries(int) override {}
    void setSessionCallback(YarvStackSpecificationPkg::IYarvSessionCallback* value) override
    {
        callback = value;
        // Follows the last call. It starts as false, which separates a callback taken away from
        // one that was never set.
        callbackCleared = value == nullptr;
    }
    void setTransactionTimeout(uint32_t) override {}
    uint8_t subscribeToStatusReference() override { return 1; }
    uint8_t eraseApplication(uint8_t, uint8_t) override { return 1; }

    uint16_t deviceType;
    std::vector<std::string> requests;
    int closed = 0;
    YarvStackSpecificationPkg::IYarvSessionCallback* callback = nullptr;
    bool callbackCleared = false;
    uint8_t prepareLoadAnswer = 0;
    uint8_t completeLoadAnswer = 0;
    uint8_t syncAnswer = 0;
    bool taskCheckAnswer = true;
    uint8_t taskStartAnswer = 0;
    // Starts as a refusal, unlike the answers above: a test that wants a link setting accepted has
    // to set it to 0.
    uint8_t linkSettingAnswer = 1;
};

// A tool session whose status word the test sets; the device session is the fake's.
class ScriptedToolSession : public BatteryToolManagerYarvSession
{
public:
    using BatteryToolManagerYarvSession::BatteryToolManagerYarvSession;
    int readDeviceStatus(uint16_t& status) override
    {
        // The word is delivered even when statusAnswer tells of a failure, so a caller that
        // ignores the status would take it as valid.
        status = statusWord;
        return statusAnswer;
    }
    uint16_t statusWord = 0;
    int statusAnswer = 0;
};

// The manager with the tool sessions the tests script, and the reads of the
// connection check answered as the test says.
class ScriptedManager : public BatteryToolYarvDeviceManager
{
public:
    explicit ScriptedManager(unsigned tuNumber) : BatteryToolYarvDeviceManager(tuNumber) {}

    // Counts the calls of createToolSession, not the sessions still alive.
    std::atomic<int> sessionsMade{0};
    // The connection check: which tool the new device session holds; empty means
    // its parameters cannot be read.
    std::string newToolSerial;
    // When false, the identity goes through the manager's real reading; when true, newToolSerial
    // and a fixed model are given and the parameter text is not looked at.
    bool newToolLoads = false;
    // Copied into a tool session when it is made. For a session that already exists, set its own
    // statusWord.
    uint16_t nextStatusWord = 0;

protected:
    BatteryToolManagerYarvSession* createToolSession(IYarvSession* session) override
    {
        ++sessionsMade;
        // The manager receives the raw pointer and ends the session itself, so tests must not
        // delete it. 1300 is the manager's period between checks of a sealed checksum.
        auto* made = new ScriptedToolSession(getItsIEventLog(), this, getItsIBatteryToolManagerCallBack(),
                                             session, 1300, getSXmlBTFolder(), 0);
        made->statusWord = nextStatusWord;
        return made;
    }
    // An empty newToolSerial makes this read and the parameter read below fail with 1, as for a
    // tool that does not answer.
    int readAPIVersion(std::string&, std::string&) override { return newToolSerial.empty() ? 1 : 0; }
    int readStaticOrDynamicToolParameters(std::string& parameters) override
    {
        parameters = "ConfigFile";
        return newToolSerial.empty() ? 1 : 0;
    }
    bool readNewToolIdentity(const std::string& parameters, std::string& serialNumber,
                             std::string& model) override
    {
        if (!newToolLoads)
        {
            return BatteryToolYarvDeviceManager::readNewToolIdentity(parameters, serialNumber, model);
        }
        serialNumber = newToolSerial;
        model = "OVK-S 8";
        return true;
    }
};

} // namespace batmgrtest
