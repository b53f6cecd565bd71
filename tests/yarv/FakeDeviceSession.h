#pragma once

#include "IYarvImageLoader.h"
#include "IYarvSession.h"
#include "YarvTestSupport.h"

#include <atomic>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace yarvtest
{

// A device session over references kept in memory, by number. Records every request
// with its device address; statuses of reads, writes and boot commands can be forced.
class FakeDeviceSession : public YarvStackSpecificationPkg::IYarvSession
{
public:
    struct Request
    {
        char kind; // 'r' read, 'w' write, 'c' checksum update
        uint16_t reference;
        uint8_t address;
        std::vector<uint16_t> words;
    };

    explicit FakeDeviceSession(uint16_t type = 0x8001) : deviceType(type) {}

    // The reference's words as bytes, low byte first.
    Bytes bytesOf(uint16_t reference)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        Bytes bytes;
        for (uint16_t w : references[reference])
        {
            bytes.push_back(static_cast<uint8_t>(w & 0xFF));
            bytes.push_back(static_cast<uint8_t>(w >> 8));
        }
        return bytes;
    }
    void setBytes(uint16_t reference, const Bytes& bytes, size_t words)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        std::vector<uint16_t> value(words, 0);
        for (size_t i = 0; i < bytes.size() && i / 2 < words; ++i)
        {
            value[i / 2] |= static_cast<uint16_t>(bytes[i] << (i % 2 == 0 ? 0 : 8));
        }
        references[reference] = value;
    }
    size_t count(char kind, uint16_t reference)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return static_cast<size_t>(std::count_if(requests.begin(), requests.end(),
                                                 [&](const Request& r)
                                                 { return r.kind == kind && r.reference == reference; }));
    }
    size_t countKind(char kind)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return static_cast<size_t>(std::count_if(requests.begin(), requests.end(),
                                                 [&](const Request& r) { return r.kind == kind; }));
    }
    std::vector<Request> requestsOf(char kind, uint16_t reference)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        std::vector<Request> found;
        for (const Request& r : requests)
        {
            if (r.kind == kind && r.reference == reference)
            {
                found.push_back(r);
            }
        }
        return found;
    }

    uint8_t read(uint16_t reference, uint16_t offset, uint16_t size, uint16_t* words,
                 uint8_t address) override
    {
        holdWhileGated();
        std::lock_guard<std::mutex> lock(monitor.mutex);
        requests.push_back({'r', reference, address, {}});
        auto failing = readStatus.find(reference);
        if (failing != readStatus.end())
        {
            return failing->second;
        }
        const std::vector<uint16_t>& value = references[reference];
        for (uint16_t i = 0; i < size; ++i)
        {
            words[i] = static_cast<size_t>(offset + i) < value.size() ? value[offset + i] : 0;
        }
        return 0;
    }
    uint8_t write(uint16_t reference, uint16_t offset, uint16_t count, const uint16_t* words,
                  uint8_t address) override
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        requests.push_back({'w', reference, address, std::vector<uint16_t>(words, words + count)});
        auto failing = writeStatus.find(reference);
        if (failing != writeStatus.end())
        {
            return failing->second;
        }
        std::vector<uint16_t>& value = references[reference];
        if (value.size() < static_cast<size_t>(offset + count))
        {
            value.resize(offset + count, 0);
        }
        std::copy(words, words + count, value.begin() + offset);
        return 0;
    }
    uint8_t updateChecksum(uint8_t group, uint8_t address) override
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        requests.push_back({'c', group, address, {}});
        return checksumStatus;
    }
    uint8_t getSync(uint8_t) override { return syncStatus; }
    uint8_t completeLoad(uint8_t) override { return completeStatus; }
    uint8_t prepareLoadImage(uint8_t address) override
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        requests.push_back({'p', address, address, {}});
        return prepareStatus;
    }
    void setBootOptions(uint8_t options, int) override
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        requests.push_back({'b', options, 0, {}});
    }
    uint16_t getDeviceType() override { return deviceType; }
    void setSessionCallback(YarvStackSpecificationPkg::IYarvSessionCallback* c) override { callback = c; }
    void setItsIYarvSessionCallback(YarvStackSpecificationPkg::IYarvSessionCallback* c) override
    {
        callback = c;
    }
    void closeSession() override { ++closed; }
    void terminate() override { ++terminated; }

    // Reads wait while the gate is closed; the test sees that one is waiting.
    void closeGate()
    {
        monitor.update([&] { gateOpen = false; });
    }
    void openGate()
    {
        monitor.update([&] { gateOpen = true; });
    }
    bool waitReaderAtGate()
    {
        return monitor.waitFor([&] { return waitingAtGate > 0; });
    }

    // What the tests do not use.
    void broadcastWrite(uint16_t, uint16_t, uint16_t, const uint16_t*) override {}
    void disconnectLink() override {}
    uint32_t getWorkMode() override { return 0; }
    uint8_t getBankInfo(uint8_t*, uint8_t, uint8_t) override { return 0; }
    uint16_t getChannel() override { return 0; }
    uint8_t getCommInfo(uint8_t*, uint8_t, uint8_t) override { return 0; }
    YarvStackImplementationPkg::YarvSession* getYarvSession() override { return nullptr; }
    uint16_t getMaxGicLength() override { return 128; }
    uint8_t getModelType(uint16_t&, uint16_t&, uint8_t, uint8_t) override { return 0; }
    uint8_t getTaskInfo(uint8_t*, uint8_t, uint8_t) override { return 0; }
    uint16_t getAlpVersion() override { return 0; }
    uint16_t getDlpVersion() override { return 0; }
    uint16_t getLlpVersion() override { return 0; }
    void clearARQ() override {}
    void pollDevice() override {}
    uint8_t readBank(uint16_t, uint8_t*, uint8_t) override { return 0; }
    uint8_t sRead(uint16_t reference, uint16_t& word, uint8_t address) override
    {
        return read(reference, 0, 1, &word, address);
    }
    uint8_t sWrite(uint16_t reference, uint16_t word, uint8_t address) override
    {
        return write(reference, 0, 1, &word, address);
    }
    uint8_t selectBank(uint32_t, uint8_t, uint8_t) override { return 0; }
    uint8_t setWorkMode(uint32_t) override { return 0; }
    void setPriority(int) override {}
    uint8_t subscribe(YarvStackSpecificationPkg::IYarvSubscriptionCallback*, uint16_t, uint8_t, uint16_t,
                      uint16_t) override
    {
        return 0;
    }
    bool taskCheck(uint8_t, uint8_t) override { return true; }
    uint8_t taskStart(uint8_t, uint8_t) override { return 0; }
    void startDevicePoll() override {}
    uint8_t unsubscribe(uint8_t) override { return 0; }
    uint8_t writeBank(uint16_t, const uint8_t*, uint8_t) override { return 0; }
    uint8_t getDeviceAddress() override { return 2; }
    uint32_t getSessionId() override { return 1; }
    uint8_t readMaxGicLength(uint16_t&) override { return 0; }
    int32_t getNbRetries() override { return 3; }
    uint32_t getBootProtocol() override { return 0; }
    void getTimeoutValues(uint32_t&, uint32_t&, uint32_t&) override {}
    uint8_t prepareLoadInBoot(uint8_t) override { return 0; }
    void returnToApplication() override {}
    uint8_t processPackage(uint8_t, uint8_t) override { return 0; }
    void simulateCounterError(uint32_t, uint32_t) override {}
    void reportCommError(int) override {}
    uint8_t setCommSpeed(uint8_t, uint8_t) override { return 0; }
    uint8_t setMaxGicLength(uint16_t) override { return 0; }
    void setNbRetries(int) override {}
    void setTransactionTimeout(uint32_t) override {}
    uint8_t subscribeToStatusReference() override { return 0; }
    uint8_t eraseApplication(uint8_t, uint8_t) override { return 0; }

    Monitor monitor;
    uint16_t deviceType;
    std::map<uint16_t, std::vector<uint16_t>> references;
    std::map<uint16_t, uint8_t> readStatus;
    std::map<uint16_t, uint8_t> writeStatus;
    std::vector<Request> requests;
    uint8_t checksumStatus = 0;
    uint8_t syncStatus = 0;
    uint8_t completeStatus = 0;
    uint8_t prepareStatus = 0;
    YarvStackSpecificationPkg::IYarvSessionCallback* callback = nullptr;
    std::atomic<int> closed{0};
    std::atomic<int> terminated{0};

private:
    void holdWhileGated()
    {
        bool gated = false;
        {
            std::lock_guard<std::mutex> lock(monitor.mutex);
            gated = !gateOpen;
        }
        if (!gated)
        {
            return;
        }
        monitor.update([&] { ++waitingAtGate; });
        monitor.waitFor([&] { return gateOpen; });
    }

    bool gateOpen = true;
    int waitingAtGate = 0;
};

// An image loader that keeps its sessions and the loads asked of it.
class FakeImageLoader : public YarvImageLoaderSpecificationPkg::IYarvImageLoader
{
public:
    struct Load
    {
        std::string path;
        uint8_t address;
        uint8_t prepare;
        uint8_t complete;
    };
    void addYarvSession(YarvStackSpecificationPkg::IYarvSession* session) override
    {
        sessions.push_back(session);
    }
    void removeAllYarvSessions() override { sessions.clear(); }
    YarvStackSpecificationPkg::IYarvSession* getActiveYarvSession() override { return active; }
    int loadTMAFile(const std::string& path, YarvImageLoaderSpecificationPkg::IYarvImageLoaderCallback*,
                    uint8_t address, uint8_t prepare, uint8_t complete) override
    {
        loads.push_back({path, address, prepare, complete});
        return loadAnswer;
    }
    void removeYarvSession(YarvStackSpecificationPkg::IYarvSession* session) override
    {
        sessions.erase(std::remove(sessions.begin(), sessions.end(), session), sessions.end());
        if (active == session)
        {
            active = nullptr;
        }
    }
    bool selectActiveYarvSession(uint16_t type) override
    {
        for (auto* s : sessions)
        {
            if (s->getDeviceType() == type)
            {
                active = s;
                return true;
            }
        }
        return false;
    }
    void setup(IEventLog*, SystemCLISpecificationPkg::ISystemCLI*) override {}
    void terminate() override {}
    bool start() override { return true; }

    std::vector<YarvStackSpecificationPkg::IYarvSession*> sessions;
    YarvStackSpecificationPkg::IYarvSession* active = nullptr;
    std::vector<Load> loads;
    int loadAnswer = 0;
};

// One reference of a table file.
struct TableEntry
{
    int number;
    std::string name;
    int size;
    std::string group;
    std::string cls;
};

// A reference table file in the temporary folder, removed with the object.
class TableFile
{
public:
    TableFile(const std::string& fileName, const std::vector<TableEntry>& entries)
    {
        const char* tmp = std::getenv("TMPDIR");
        folder = std::string(tmp != nullptr ? tmp : "/tmp") + "/devmgr_" + std::to_string(getpid()) + "_" +
                 std::to_string(sequence()++) + "_";
        path = folder + fileName;
        std::ofstream out(path);
        out << "<?xml version=\"1.0\"?>\n<Device>\n";
        for (const TableEntry& e : entries)
        {
            out << "  <Reference Number=\"" << e.number << "\" Name=\"" << e.name << "\" Class=\"" << e.cls
                << "\" Size=\"" << e.size << "\" ChecksumGroup=\"" << e.group
                << "\" Access=\"RW\" Comment=\"\" Options=\"\"/>\n";
        }
        out << "</Device>\n";
    }
    ~TableFile() { unlink(path.c_str()); }

    std::string folder; // with the file name's prefix; folder + fileName is the path
    std::string path;

private:
    static int& sequence()
    {
        static int n = 0;
        return n;
    }
};

// The barcode reader's references, as its table holds them.
inline std::vector<TableEntry> readerTable()
{
    return {{1, "StatusRegister", 1, "", ""},
            {2, "ReceiveFromScanEngine", 125, "", ""},
            {3, "Command", 1, "", ""},
            {4, "ModeAndMainLEDs", 2, "", ""},
            {5, "ConfigurationResetTime", 1, "", ""},
            {6, "ScanTimeout", 1, "", ""}};
}

// The UWB tracker's references, as its table holds them.
inline std::vector<TableEntry> trackerTable()
{
    return {
        {11, "SerialNumber", 6, "", ""},  {12, "Model", 6, "", ""},         {13, "ProductionDate", 2, "", ""},
        {14, "UWBMACaddress", 3, "", ""}, {15, "UWBChannel", 1, "CS2", ""}, {16, "UserComment", 8, "CS2", ""},
        {17, "HWVersion", 4, "", ""},     {18, "BootSW", 3, "", ""},        {19, "ApplicationSW", 3, "", ""}};
}

} // namespace yarvtest
