#pragma once

#include "IYarvSession.h"

#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace yarvtest
{

// A device session without a device: it records every request as one text line and
// answers from its own word store, or with the status a test sets for a request kind.
class FakeYarvSession : public YarvStackSpecificationPkg::IYarvSession
{
public:
    explicit FakeYarvSession(uint16_t deviceType = 0x8003) : deviceType(deviceType) {}

    // Status of the next requests of a kind ("read", "write", "sWrite", "updateChecksum",
    // "writeBank", "selectBank", ...); 0 unless set.
    void answer(const std::string& kind, uint8_t status)
    {
        std::lock_guard<std::mutex> lock(mutex);
        statuses[kind] = status;
    }
    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return log;
    }
    int count(const std::string& prefix)
    {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (const std::string& line : log)
        {
            n += line.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
        }
        return n;
    }
    void clearCalls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        log.clear();
    }
    // Words of a reference, as the device holds them.
    void setWords(uint16_t reference, std::vector<uint16_t> words)
    {
        std::lock_guard<std::mutex> lock(mutex);
        store[reference] = std::move(words);
    }
    std::vector<uint16_t> words(uint16_t reference)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return store[reference];
    }
    // Called with the request line before it is answered (outside the lock).
    std::function<void(const std::string&)> onCall;

    uint8_t read(uint16_t reference, uint16_t offset, uint16_t size, uint16_t* out, uint8_t address) override
    {
        const uint8_t status =
            record("read " + n(reference) + " " + n(offset) + " " + n(size) + " @" + n(address));
        if (status == 0)
        {
            std::lock_guard<std::mutex> lock(mutex);
            const std::vector<uint16_t>& w = store[reference];
            for (uint16_t i = 0; i < size; ++i)
            {
                out[i] = static_cast<size_t>(offset + i) < w.size() ? w[offset + i] : 0;
            }
        }
        return status;
    }
    uint8_t sRead(uint16_t reference, uint16_t& word, uint8_t address) override
    {
        const uint8_t status = record("sRead " + n(reference) + " @" + n(address));
        if (status == 0)
        {
            std::lock_guard<std::mutex> lock(mutex);
            const std::vector<uint16_t>& w = store[reference];
            word = w.empty() ? 0 : w[0];
        }
        return status;
    }
    uint8_t write(uint16_t reference, uint16_t offset, uint16_t count, const uint16_t* in,
                  uint8_t address) override
    {
        std::string line =
            "write " + n(reference) + " " + n(offset) + " " + n(count) + " @" + n(address) + ":";
        for (uint16_t i = 0; i < count; ++i)
        {
            line += " " + hex(in[i]);
        }
        const uint8_t status = record(line);
        if (status == 0)
        {
            std::lock_guard<std::mutex> lock(mutex);
            std::vector<uint16_t>& w = store[reference];
            if (w.size() < static_cast<size_t>(offset + count))
            {
                w.resize(offset + count);
            }
            std::memcpy(w.data() + offset, in, count * 2u);
        }
        return status;
    }
    uint8_t sWrite(uint16_t reference, uint16_t word, uint8_t address) override
    {
        const uint8_t status = record("sWrite " + n(reference) + " @" + n(address) + ": " + hex(word));
        if (status == 0)
        {
            std::lock_guard<std::mutex> lock(mutex);
            store[reference] = {word};
        }
        return status;
    }
    uint8_t updateChecksum(uint8_t group, uint8_t address) override
    {
        return record("updateChecksum " + n(group) + " @" + n(address));
    }
    uint8_t selectBank(uint32_t address, uint8_t bank, uint8_t deviceAddress) override
    {
        return record("selectBank " + hex(address) + " " + n(bank) + " @" + n(deviceAddress));
    }
    uint8_t writeBank(uint16_t size, const uint8_t* bytes, uint8_t deviceAddress) override
    {
        std::string line = "writeBank " + n(size) + " @" + n(deviceAddress) + " retries " + n(retries) + ":";
        for (uint16_t i = 0; i < size; ++i)
        {
            line += " " + hex(bytes[i]);
        }
        return record(line);
    }
    uint8_t eraseApplication(uint8_t area, uint8_t deviceAddress) override
    {
        return record("eraseApplication " + n(area) + " @" + n(deviceAddress));
    }
    uint8_t processPackage(uint8_t package, uint8_t deviceAddress) override
    {
        return record("processPackage " + n(package) + " @" + n(deviceAddress));
    }
    uint8_t completeLoad(uint8_t deviceAddress) override
    {
        return record("completeLoad @" + n(deviceAddress));
    }
    uint8_t getModelType(uint16_t& m, uint16_t& v, uint8_t deviceAddress, uint8_t task) override
    {
        const uint8_t status = record("getModelType @" + n(deviceAddress) + " " + n(task));
        m = model;
        v = variant;
        return status;
    }
    int32_t getNbRetries() override { return retries; }
    void setNbRetries(int count) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        retries = count;
    }
    uint16_t getDeviceType() override { return deviceType; }
    uint32_t getBootProtocol() override { return bootProtocol; }

    void broadcastWrite(uint16_t, uint16_t, uint16_t, const uint16_t*) override {}
    void closeSession() override {}
    void disconnectLink() override {}
    uint32_t getWorkMode() override { return 0; }
    uint8_t getBankInfo(uint8_t*, uint8_t, uint8_t) override { return 0; }
    uint16_t getChannel() override { return 1; }
    uint8_t getCommInfo(uint8_t*, uint8_t, uint8_t) override { return 0; }
    YarvStackImplementationPkg::YarvSession* getYarvSession() override { return nullptr; }
    uint16_t getMaxGicLength() override { return 128; }
    uint8_t getSync(uint8_t) override { return 0; }
    uint8_t getTaskInfo(uint8_t*, uint8_t, uint8_t) override { return 0; }
    uint16_t getAlpVersion() override { return 2; }
    uint16_t getDlpVersion() override { return 3; }
    uint16_t getLlpVersion() override { return 4; }
    void clearARQ() override {}
    void pollDevice() override {}
    uint8_t prepareLoadImage(uint8_t) override { return 0; }
    uint8_t readBank(uint16_t, uint8_t*, uint8_t) override { return 0; }
    uint8_t setWorkMode(uint32_t) override { return 0; }
    void setBootOptions(uint8_t, int) override {}
    void setPriority(int) override {}
    void setItsIYarvSessionCallback(YarvStackSpecificationPkg::IYarvSessionCallback*) override {}
    uint8_t subscribe(YarvStackSpecificationPkg::IYarvSubscriptionCallback*, uint16_t, uint8_t, uint16_t,
                      uint16_t) override
    {
        return 0;
    }
    bool taskCheck(uint8_t, uint8_t) override { return true; }
    void taskStart(uint8_t, uint8_t) override {}
    void startDevicePoll() override {}
    void terminate() override {}
    uint8_t unsubscribe(uint8_t) override { return 0; }
    uint8_t getDeviceAddress() override { return 2; }
    uint32_t getSessionId() override { return 1; }
    uint8_t readMaxGicLength(uint16_t& length) override
    {
        length = 128;
        return 0;
    }
    void getTimeoutValues(uint32_t& a, uint32_t& b, uint32_t& c) override { a = b = c = 0; }
    uint8_t prepareLoadInBoot(uint8_t) override { return 0; }
    void returnToApplication() override {}
    void simulateCounterError(uint32_t, uint32_t) override {}
    void reportCommError(int) override {}
    uint8_t setCommSpeed(uint8_t, uint8_t) override { return 0; }
    uint8_t setMaxGicLength(uint16_t) override { return 0; }
    void setSessionCallback(YarvStackSpecificationPkg::IYarvSessionCallback*) override {}
    void setTransactionTimeout(uint32_t) override {}
    uint8_t subscribeToStatusReference() override { return 0; }

    uint16_t deviceType;
    uint32_t bootProtocol = 32;
    uint16_t model = 0;
    uint16_t variant = 0;

private:
    static std::string n(unsigned value) { return std::to_string(value); }
    static std::string hex(unsigned value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%X", value);
        return text;
    }
    uint8_t record(const std::string& line)
    {
        if (onCall)
        {
            onCall(line);
        }
        std::lock_guard<std::mutex> lock(mutex);
        log.push_back(line);
        const std::string kind = line.substr(0, line.find(' '));
        const auto it = statuses.find(kind);
        return it != statuses.end() ? it->second : 0;
    }

    std::mutex mutex;
    std::vector<std::string> log;
    std::map<std::string, uint8_t> statuses;
    std::map<uint16_t, std::vector<uint16_t>> store;
    int32_t retries = 14;
};

} // namespace yarvtest
