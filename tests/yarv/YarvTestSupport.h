#pragma once

#include "IEventLog.h"
#include "IYarvEthOverRs232Connection.h"
#include "OXF.h"
#include "../common/TempFolder.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Shared pieces of the stack's tests: a recording event log, an in-memory
// transport, bounded waits.
namespace yarvtest
{

using Bytes = std::vector<uint8_t>;
constexpr auto generousLimit = std::chrono::seconds(20);

// The runtime with a fine tick, so that the tests' short time-outs stay short.
inline void ensureRuntime()
{
    static const bool initialised = OXF::initialize(10, 100, true);
    (void)initialised;
}

// Something other threads change; tests wait on it with a bound.
class Monitor
{
public:
    template <class F> void update(F change)
    {
        // Notified under the lock: a waiter may destroy the monitor once it wakes.
        std::lock_guard<std::mutex> lock(mutex);
        change();
        changed.notify_all();
    }
    template <class P> bool waitFor(P condition, std::chrono::milliseconds limit = generousLimit)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, limit, condition);
    }
    template <class P> bool waitForLocked(std::unique_lock<std::mutex>& lock, P condition)
    {
        return changed.wait_for(lock, generousLimit, condition);
    }
    std::mutex mutex;

private:
    std::condition_variable changed;
};

// For state that changes without a notification: checks every millisecond, as the
// stack's own requesters poll, within the bound.
template <class P> bool waitUntil(P condition)
{
    const auto deadline = std::chrono::steady_clock::now() + generousLimit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The threads of this process.
inline int countThreads()
{
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task"))
    {
        while (dirent* entry = readdir(tasks))
        {
            count += entry->d_name[0] != '.' ? 1 : 0;
        }
        closedir(tasks);
    }
    return count;
}

// Waits, within the bound, until the process is back to a number of threads.
inline bool waitThreadsBackTo(int count)
{
    return waitUntil([&] { return countThreads() <= count; });
}

// A fresh path in the temporary folder for one test's files (nothing there yet).
inline std::string scratchFile(const std::string& prefix, const std::string& name)
{
    std::string path = temporaryRoot() + "/" + prefix + "_" + name + "_" +
                       std::to_string(getpid());
    unlink(path.c_str());
    return path;
}

// The sample tables: beside the executable once installed there, else in the sources.
inline std::string sampleFolder()
{
    char exe[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    const std::string bin =
        n > 0 ? std::string(exe, static_cast<size_t>(n)).substr(0, std::string(exe).rfind('/')) : ".";
    if (access((bin + "/yarv/BatteryToolAlpRef_V57.xml").c_str(), R_OK) == 0)
    {
        return bin + "/yarv/";
    }
    // A source path relative to the build folder, the executable's parent.
    std::string source = __FILE__;
    source = source.substr(0, source.rfind("/tests/")) + "/assets/yarv/";
    return source[0] == '/' ? source : bin + "/../" + source;
}

struct LogLine
{
    uint32_t severity;
    std::string text;
};

// Keeps every accepted line.
class RecordingEventLog : public IEventLog
{
public:
    RecordingEventLog() : IEventLog(EventLogCategory::DEFAULT, 0xFFFFFFFFu) {}
    const char* getName() const override { return "test"; }

    bool contains(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
    }
    int count(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const LogLine& line)
                                              { return line.text.find(text) != std::string::npos; }));
    }
    bool waitFor(const std::string& text, int times = 1)
    {
        return monitor.waitFor(
            [&]
            {
                return std::count_if(lines.begin(), lines.end(),
                                     [&](const LogLine& line)
                                     { return line.text.find(text) != std::string::npos; }) >= times;
            });
    }
    uint32_t severityOf(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        for (const LogLine& line : lines)
        {
            if (line.text.find(text) != std::string::npos)
            {
                return line.severity;
            }
        }
        return 99;
    }

    Monitor monitor;
    std::vector<LogLine> lines;

protected:
    void writeLine(const char* /*categoryText*/, uint32_t severity, const char* message) override
    {
        if (std::getenv("YARV_TEST_LOG") != nullptr)
        {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("[%lld] %s %s\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 100000),
                        severityText(severity), message);
        }
        monitor.update([&] { lines.push_back({severity, message}); });
        std::function<void(const std::string&)> listener;
        {
            std::lock_guard<std::mutex> lock(listenerMutex);
            listener = onLine;
        }
        if (listener)
        {
            listener(message);
        }
    }

public:
    // Called with each line on the writer's thread, outside the monitor, once it is kept.
    void setListener(std::function<void(const std::string&)> listener)
    {
        std::lock_guard<std::mutex> lock(listenerMutex);
        onLine = std::move(listener);
    }

private:
    std::mutex listenerMutex;
    std::function<void(const std::string&)> onLine;
};

// The transport as the link layer sees it: every frame written is kept.
class MemoryTransport : public YarvStackSpecificationPkg::IYarvEthOverRs232Connection
{
public:
    bool packetTransmit(uint8_t* data, uint16_t length) override
    {
        Bytes frame(data, data + length);
        monitor.update([&] { frames.push_back(frame); });
        std::lock_guard<std::mutex> lock(listenerMutex);
        if (onFrame)
        {
            onFrame(frame);
        }
        return true;
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return frames.size();
    }
    Bytes frame(size_t index)
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return index < frames.size() ? frames[index] : Bytes();
    }
    bool waitForCount(size_t n)
    {
        return monitor.waitFor([&] { return frames.size() >= n; });
    }

    Monitor monitor;
    std::vector<Bytes> frames;
    void setListener(std::function<void(const Bytes&)> listener)
    {
        std::lock_guard<std::mutex> lock(listenerMutex);
        onFrame = std::move(listener);
    }

private:
    // Called on the writer's thread, outside the monitor.
    std::mutex listenerMutex;
    std::function<void(const Bytes&)> onFrame;
};

} // namespace yarvtest
