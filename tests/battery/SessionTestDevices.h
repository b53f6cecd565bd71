/*
 * Surrounds one tool session with in-memory doubles, so a test can script what the device answers
 * and then read back what the session asked. The session's log lines go to a logger that can be
 * waited on, and its bank or reference transfers go to a device or table that draws a status per
 * call, records the request and moves bytes when the status is 0. The logger and the reference
 * table guard their records with a mutex, as a session thread may fill them while the test looks;
 * the device double has no lock. Set up scripts and references before the session starts using
 * them.
 */
#pragma once

#include "../yarv/YarvTestSupport.h"
#include "ReportCallbackDefaults.h"

#include "IAlpRefService.h"
#include "IBatteryToolManagerCallBack.h"
#include "IBatteryToolYarvDeviceManagerLogger.h"
#include "IYarvSession.h"
#include "OXF.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Small stand-ins for what stands around one tool session: the device session, the
// tool's reference handler, the manager's log and the report callback. Each records
// what the session asked of it.
namespace sessiontest
{

using yarvtest::Bytes;
using yarvtest::ensureRuntime;
using yarvtest::generousLimit;
using yarvtest::waitUntil;

// Copies the bytes, so a recorded transfer keeps its content when the OctetData is later changed
// or destroyed.
inline Bytes bytesOf(const OctetData& data)
{
    return Bytes(data.getData(), data.getData() + data.getSize());
}

// The manager's log of recent events.
class RecordingLogger
    : public BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolYarvDeviceManagerLogger
{
public:
    void addLog(const std::string& text) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(text);
        // Wakes waitFor, which searches all the lines again; the line is stored first, under the
        // same lock, so a waiter cannot miss it.
        changed.notify_all();
    }
    // Looks for the text anywhere inside a line, among the lines logged so far. For a line that
    // another thread has yet to log, use waitFor.
    bool contains(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    bool waitFor(const std::string& text)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The search runs before the first sleep, so a line logged before the call counts at once.
        // If the text has not come within generousLimit the result is false.
        return changed.wait_for(lock, generousLimit,
                                [&]
                                {
                                    return std::any_of(lines.begin(), lines.end(),
                                                       [&](const std::string& line)
                                                       { return line.find(text) != std::string::npos; });
                                });
    }

    // Guards lines. A test that reads lines directly while a session thread may still log must
    // hold it.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> lines;
};

// The tool API's report callback, with its two numbers.
class NumberedCallback : public ReportCallbackDefaults
{
public:
    using ReportCallbackDefaults::reportUsrInfo;
    // In id(id) the outer name is the member and the inner one the parameter, so the equal names
    // are no clash.
    NumberedCallback(int id, int number) : id(id), number(number) {}
    int getToolId() override { return id; }
    int getToolNumber() override { return number; }
    void reportSpindleStatus(const RhpBinary&) override {}
    void reportTighteningStatus(int, bool) override {}
    void reportUsrInfo(int&, int, int, int, const std::string&, int) override {}
    void adviseToolParameterChanged(uint32_t, uint32_t) override {}
    // Answers 0 with running set to false, as isToolRunning does, so the asking code sees an idle
    // tool.
    int isTighteningRunning(bool& running) override
    {
        running = false;
        return 0;
    }
    int isToolRunning(bool& running) override
    {
        running = false;
        return 0;
    }
    void reportYarvDeviceStatus(Enum_DeviceStatusType, std::string) override {}
    void reservedReport(uint32_t) override {}
    void reportScannedBarcode(std::string, uint8_t) override {}
    void reportShuntCalibration(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void reportTMAStatus(const Enum_TMAStatus&, uint32_t, const Enum_TMALoadError&) override {}
    void reportToolError(ToolError*) override {}
    void reportToolTriggerStatus(uint16_t) override {}

    int id;
    int number;
};

// A device session that answers the bank, information and GIC requests from a script.
class ScriptedYarvSession : public YarvStackSpecificationPkg::IYarvSession
{
public:
    // Bank requests in order: "select <address> <bank> <destination>", "read <size>", "write <size>".
    std::vector<std::string> requests;
    // The fixed answers, used once the matching script has run out. 0 means success: with it
    // readBank hands out bytes and writeBank keeps them.
    uint8_t selectStatus = 0;
    uint8_t readStatus = 0;
    uint8_t writeStatus = 0;
    // Statuses of the next selections, reads and writes, one per call, before the fixed ones.
    std::deque<uint8_t> selectScript, readScript, writeScript;
    // The resend count, and every value the session set it to.
    int32_t retries = 0;
    std::vector<int> retrySettings;
    uint8_t commInfoStatus = 0;
    // Two independent answers: getMaxGicLength returns gicWords, while readMaxGicLength gives
    // maxGicLength, and only when maxGicStatus is 0. A test that changes one leaves the other as
    // it was.
    uint16_t gicWords = 64;
    uint16_t maxGicLength = 256;
    uint8_t maxGicStatus = 0;
    uint32_t sessionId = 0;
    // One buffer for every address and bank number: selectBank records its arguments but does not
    // switch it. What an accepted writeBank stored is what the next readBank returns.
    Bytes bank;
    std::vector<std::string> subscriptions;
    // The one reference for which subscribe and unsubscribe answer 1; the attempt is recorded all
    // the same.
    uint8_t refusedReference = 0;
    uint8_t statusSubscription = 0;
    // Shared answer of setCommSpeed and setMaxGicLength.
    uint8_t linkStatus = 0;
    uint32_t timeout = 2500;

    void broadcastWrite(uint16_t, uint16_t, uint16_t, const uint16_t*) override {}
    void closeSession() override {}
    uint8_t completeLoad(uint8_t) override { return 0; }
    void disconnectLink() override {}
    uint32_t getWorkMode() override { return 0; }
    uint8_t getBankInfo(uint8_t*, uint8_t, uint8_t) override { return 0; }
    uint16_t getChannel() override { return 0; }
    // On status 0 it writes eight bytes, A0 to A7, so the caller's buffer must hold at least
    // eight. On another status the buffer is left untouched, though the request is still recorded.
    uint8_t getCommInfo(uint8_t* bytes, uint8_t kind, uint8_t deviceAddress) override
    {
        requests.push_back("commInfo " + std::to_string(kind) + " " + std::to_string(deviceAddress));
        if (commInfoStatus == 0)
        {
            for (int i = 0; i < 8; ++i)
            {
                bytes[i] = static_cast<uint8_t>(0xA0 + i);
            }
        }
        return commInfoStatus;
    }
    YarvStackImplementationPkg::YarvSession* getYarvSession() override { return nullptr; }
    uint16_t getDeviceType() override { return 0x8001; }
    uint16_t getMaxGicLength() override { return gicWords; }
    uint8_t getModelType(uint16_t&, uint16_t&, uint8_t, uint8_t) override { return 0; }
    uint8_t getSync(uint8_t) override { return 0; }
    uint8_t getTaskInfo(uint8_t*, uint8_t, uint8_t) override { return 0; }
    uint16_t getAlpVersion() override { return 0; }
    uint16_t getDlpVersion() override { return 0; }
    uint16_t getLlpVersion() override { return 0; }
    void clearARQ() override {}
    void pollDevice() override {}
    uint8_t prepareLoadImage(uint8_t) override { return 0; }
    // The word transfers read, sRead, write and sWrite are not scripted: they answer a nonzero
    // status, move no data and record nothing.
    uint8_t read(uint16_t, uint16_t, uint16_t, uint16_t*, uint8_t) override { return 126; }
    uint8_t readBank(uint16_t size, uint8_t* bytes, uint8_t deviceAddress) override
    {
        // Recorded before the status is drawn, so a refused read shows up too. Reading 16 bytes at
        // device address 2 gives "read 16 2".
        requests.push_back("read " + std::to_string(size) + " " + std::to_string(deviceAddress));
        const uint8_t status = next(readScript, readStatus);
        // Stops at the shorter of the request and the bank. With 6 bytes held and 8 asked, bytes 0
        // to 5 are filled and the last two keep the caller's values, still with status 0.
        for (uint16_t i = 0; status == 0 && i < size && i < bank.size(); ++i)
        {
            bytes[i] = bank[i];
        }
        return status;
    }
    uint8_t sRead(uint16_t, uint16_t&, uint8_t) override { return 126; }
    uint8_t sWrite(uint16_t, uint16_t, uint8_t) override { return 126; }
    uint8_t selectBank(uint32_t address, uint8_t bankNumber, uint8_t deviceAddress) override
    {
        requests.push_back("select " + std::to_string(address) + " " + std::to_string(bankNumber) + " " +
                           std::to_string(deviceAddress));
        return next(selectScript, selectStatus);
    }
    uint8_t setWorkMode(uint32_t) override { return 0; }
    void setBootOptions(uint8_t, int) override {}
    void setPriority(int) override {}
    void setItsIYarvSessionCallback(YarvStackSpecificationPkg::IYarvSessionCallback*) override {}
    uint8_t subscribe(YarvStackSpecificationPkg::IYarvSubscriptionCallback*, uint16_t period,
                      uint8_t reference, uint16_t offset, uint16_t size) override
    {
        // The order is reference, size, period, offset, not that of the parameters: reference 91
        // with size 4, period 500 and offset 0 gives "sub 91 4 500 0". The callback is not kept,
        // so no notification ever comes from this double.
        subscriptions.push_back("sub " + std::to_string(reference) + " " + std::to_string(size) + " " +
                                std::to_string(period) + " " + std::to_string(offset));
        return reference == refusedReference ? 1 : 0;
    }
    bool taskCheck(uint8_t, uint8_t) override { return true; }
    uint8_t taskStart(uint8_t, uint8_t) override { return 0; }
    void startDevicePoll() override {}
    void terminate() override {}
    uint8_t unsubscribe(uint8_t reference) override
    {
        subscriptions.push_back("unsub " + std::to_string(reference));
        return reference == refusedReference ? 1 : 0;
    }
    uint8_t updateChecksum(uint8_t, uint8_t) override { return 0; }
    uint8_t write(uint16_t, uint16_t, uint16_t, const uint16_t*, uint8_t) override { return 126; }
    uint8_t writeBank(uint16_t size, const uint8_t* bytes, uint8_t deviceAddress) override
    {
        requests.push_back("write " + std::to_string(size) + " " + std::to_string(deviceAddress));
        const uint8_t status = next(writeScript, writeStatus);
        if (status == 0)
        {
            // Replaces the whole bank, size included: after a write of 4 bytes a read gets at most
            // 4. A refused write leaves the earlier content.
            bank.assign(bytes, bytes + size);
        }
        return status;
    }
    uint8_t getDeviceAddress() override { return 2; }
    uint32_t getSessionId() override { return sessionId; }
    uint8_t readMaxGicLength(uint16_t& length) override
    {
        // On a failing status the caller's length keeps its value.
        if (maxGicStatus == 0)
        {
            length = maxGicLength;
        }
        return maxGicStatus;
    }
    int32_t getNbRetries() override { return retries; }
    uint32_t getBootProtocol() override { return 0; }
    void getTimeoutValues(uint32_t& timeout, uint32_t& second, uint32_t& third) override
    {
        timeout = 2500;
        second = 0;
        third = 0;
    }
    uint8_t prepareLoadInBoot(uint8_t) override { return 0; }
    void returnToApplication() override {}
    uint8_t processPackage(uint8_t, uint8_t) override { return 0; }
    void simulateCounterError(uint32_t, uint32_t) override {}
    void reportCommError(int) override {}
    uint8_t setCommSpeed(uint8_t deviceAddress, uint8_t speed) override
    {
        requests.push_back("speed " + std::to_string(deviceAddress) + " " + std::to_string(speed));
        return linkStatus;
    }
    uint8_t setMaxGicLength(uint16_t length) override
    {
        requests.push_back("gic " + std::to_string(length));
        return linkStatus;
    }
    void setNbRetries(int count) override
    {
        retries = count;
        retrySettings.push_back(count);
    }
    void setSessionCallback(YarvStackSpecificationPkg::IYarvSessionCallback*) override {}
    void setTransactionTimeout(uint32_t milliseconds) override { timeout = milliseconds; }
    uint8_t subscribeToStatusReference() override
    {
        // Goes into the same list as the other subscriptions, so a test can check where it falls
        // among them.
        subscriptions.push_back("status");
        return statusSubscription;
    }
    uint8_t eraseApplication(uint8_t, uint8_t) override { return 0; }

private:
    // Takes one status off the front per call, then falls back to the fixed one. A script of 0, 5
    // with fixed 0 answers 0, 5, 0, 0 and so on. The empty test must come first, as front on an
    // empty deque is undefined.
    static uint8_t next(std::deque<uint8_t>& script, uint8_t fixed)
    {
        if (script.empty())
        {
            return fixed;
        }
        const uint8_t status = script.front();
        script.pop_front();
        return status;
    }
};

// The tool's reference handler over named references held as bytes. Every raw
// transfer is recorded; a script of statuses (by call number) makes transfers fail.
class ReferenceTable : public AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool
{
public:
    // wordOffset counts 16-bit words while size counts bytes, both as the caller passed them;
    // whole-reference writes hold 0 in both. bytes is the data written and stays empty for a read.
    struct Transfer
    {
        std::string name;
        uint16_t wordOffset;
        uint16_t size;
        bool updateChecksum;
        Bytes bytes;
    };

    // A reference of that many bytes, byte i holding the low byte of i * 7 + seed.
    void add(const std::string& name, uint32_t size, uint8_t seed = 0)
    {
        Bytes bytes(size);
        for (uint32_t i = 0; i < size; ++i)
        {
            // The cast keeps the low byte: with seed 0 the bytes run 00, 07, 0E, 15, and byte 37
            // is 259 - 256 = 3. A wrong offset therefore shows up as different values.
            bytes[i] = static_cast<uint8_t>(i * 7 + seed);
        }
        references[name] = bytes;
    }
    // Takes no lock, and neither does add, so fill the table before other threads use it or while
    // holding mutex.
    void set(const std::string& name, Bytes bytes) { references[name] = std::move(bytes); }

    // Here 1 means found and 0 unknown, the reverse of the transfer statuses. An unknown name
    // leaves count unchanged, and an odd length rounds down: 5 bytes are 2 words.
    int getNumberOfWord(const std::string& name, int32_t& count) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = references.find(name);
        if (found == references.end())
        {
            return 0;
        }
        count = static_cast<int32_t>(found->second.size() / 2);
        return 1;
    }
    uint8_t rawReadReference(const std::string& name, OctetData& out, uint16_t offset,
                             uint16_t byteCount) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const uint8_t status = nextStatus();
        reads.push_back({name, offset, byteCount, false, {}});
        const Bytes& bytes = references[name];
        if (status == 0)
        {
            // The offset is in words, so it is doubled: offset 3 with byteCount 4 takes bytes 6 to
            // 9. The reference must hold at least 2 * offset + byteCount bytes.
            out.append(bytes.data() + 2u * offset, byteCount);
        }
        if (afterTransfer)
        {
            // The hook runs with mutex held, and that mutex is not recursive: it must not call a
            // method of this table that locks. It also runs after a refused transfer.
            afterTransfer();
        }
        return status;
    }
    uint8_t rawWriteReference(const std::string& name, const OctetData& data, bool updateChecksum,
                              uint16_t offset, uint16_t byteCount) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const uint8_t status = nextStatus();
        // A byteCount of 0 stands for all of data; otherwise just its first byteCount bytes are
        // recorded and stored.
        const uint32_t count = byteCount != 0 ? byteCount : data.getSize();
        writes.push_back(
            {name, offset, byteCount, updateChecksum, Bytes(data.getData(), data.getData() + count)});
        if (status == 0)
        {
            Bytes& bytes = references[name];
            // Overwrites in place and never grows the reference, so it must already hold 2 *
            // offset + count bytes. Offset 2 with 4 bytes changes bytes 4 to 7.
            std::copy(data.getData(), data.getData() + count, bytes.begin() + 2u * offset);
        }
        if (afterTransfer)
        {
            afterTransfer();
        }
        return status;
    }
    uint8_t writeReference(const std::string& name, OctetData& value, bool updateChecksum) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const uint8_t status = nextStatus();
        // Only records the value; references keeps its old bytes, so a later raw read does not
        // return what was written here.
        writes.push_back({name, 0, 0, updateChecksum, bytesOf(value)});
        // Wakes waitForWrite; the raw transfers do not signal.
        changed.notify_all();
        return status;
    }
    uint8_t updateChecksum(const std::string& name) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        checksumGroups.push_back(name);
        // 1 is acceptance and 0 refusal, unlike the transfer statuses. The call is recorded either
        // way and does not advance the numbering that failures uses.
        return name == refusedGroup ? 0 : 1;
    }
    uint8_t clearReference(const std::string&, bool) override { return 0; }
    void initHandler(YarvStackSpecificationPkg::IYarvSession*, const std::string&) override {}
    // A whole-reference read gives a nonzero status, leaves the value alone and is not recorded.
    uint8_t readReference(const std::string&, OctetData&) override { return 21; }
    void shutdown(bool) override {}
    void setMotorTune(OctetData&) override {}

    // Waits for a whole-reference write of that name.
    bool waitForWrite(const std::string& name, Transfer& transfer,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(generousLimit))
    {
        std::unique_lock<std::mutex> lock(mutex);
        const bool seen =
            changed.wait_for(lock, limit,
                             [&] {
                                 return std::any_of(writes.begin(), writes.end(),
                                                    [&](const Transfer& t) { return t.name == name; });
                             });
        if (seen)
        {
            // Copies the first matching write while the lock is still held, since another thread's
            // push_back could move the vector. Waiting again for the same name returns that same
            // first write, and after a timeout transfer is unchanged.
            transfer = *std::find_if(writes.begin(), writes.end(),
                                     [&](const Transfer& t) { return t.name == name; });
        }
        return seen;
    }

    // Guards the records, the references and the call counter across the session's threads and the
    // test's.
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Bytes> references;
    // Reads and writes are kept apart, so each list shows its own order but not how the two
    // interleave.
    std::vector<Transfer> reads;
    std::vector<Transfer> writes;
    std::vector<std::string> checksumGroups;
    std::string refusedGroup;
    // Status of each transfer by its number, counted from 0 over reads and writes; 0 when absent.
    std::map<int, uint8_t> failures;
    // When nonzero it is the status of each transfer and takes precedence over failures.
    uint8_t failEveryCall = 0;
    // Runs after every raw transfer, on the transferring thread.
    std::function<void()> afterTransfer;

private:
    // The caller must hold mutex, as the counter is a plain int. With failures holding 5 under key
    // 2, the first two transfers get 0, the third 5 and the fourth 0 again.
    uint8_t nextStatus()
    {
        // Counts before looking at failEveryCall, so transfers failed that way use up their
        // numbers too.
        const int call = calls++;
        if (failEveryCall != 0)
        {
            return failEveryCall;
        }
        auto found = failures.find(call);
        return found != failures.end() ? found->second : 0;
    }
    int calls = 0;
};

} // namespace sessiontest
