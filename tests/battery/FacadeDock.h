#pragma once

#include "IYarvEthOverRs232Connection.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// The simulated dock and the dock link's serial transport, for the tests of the
// tool API over a pseudo-terminal.
namespace facadetest
{

constexpr auto generousLimit = std::chrono::seconds(30);

// For state that changes without a notification: checks every millisecond within the bound.
template <class P> bool waitUntil(P condition)
{
    const auto deadline = std::chrono::steady_clock::now() + generousLimit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline int countThreads()
{
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task"))
    {
        while (dirent* entry = readdir(tasks))
            count += entry->d_name[0] != '.' ? 1 : 0;
        closedir(tasks);
    }
    return count;
}

inline std::string scratchFile(const std::string& name)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string path =
        std::string(tmp != nullptr ? tmp : "/tmp") + "/facade_" + name + "_" + std::to_string(getpid());
    unlink(path.c_str());
    return path;
}

// ovik-dock-sim on a pseudo-terminal, as a child process.
class SimulatedDock
{
public:
    SimulatedDock(const std::string& program, std::vector<std::string> options)
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        std::vector<std::string> arguments = {program};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(&argument[0]);
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        // The first line is the path of the device end.
        char c = 0;
        pollfd waitOut = {out[0], POLLIN, 0};
        while (pid > 0 && poll(&waitOut, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n')
            path += c;
        outFd = out[0];
    }
    ~SimulatedDock()
    {
        if (pid > 0)
        {
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
        }
        if (outFd >= 0)
            close(outFd);
    }

    pid_t pid = -1;
    int outFd = -1;
    std::string path;
};

// The dock link's serial transport: whole frames written, a reader thread
// delivering what arrives into the stack's callback.
class PtyTransport : public YarvStackSpecificationPkg::IYarvEthOverRs232Connection
{
public:
    explicit PtyTransport(const std::string& path)
    {
        fd = open(path.c_str(), O_RDWR | O_NOCTTY);
        if (fd >= 0)
        {
            termios mode{};
            tcgetattr(fd, &mode);
            cfmakeraw(&mode);
            tcsetattr(fd, TCSANOW, &mode);
        }
    }
    ~PtyTransport() override
    {
        detach();
        if (fd >= 0)
            close(fd);
    }
    bool isOpen() const { return fd >= 0; }

    bool packetTransmit(uint8_t* data, uint16_t length) override
    {
        std::lock_guard<std::mutex> lock(writeMutex);
        size_t done = 0;
        while (done < length)
        {
            const ssize_t n = write(fd, data + done, length - done);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    void attach(YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* connection)
    {
        callback = connection;
        if (!callback)
            return;
        running = true;
        reader = std::thread([this] { readLoop(); });
    }
    void detach()
    {
        running = false;
        if (reader.joinable())
            reader.join();
    }

private:
    void readLoop()
    {
        uint8_t buffer[512];
        while (running)
        {
            pollfd ready = {fd, POLLIN, 0};
            if (poll(&ready, 1, 20) <= 0)
                continue;
            const ssize_t count = read(fd, buffer, sizeof buffer);
            if (count <= 0)
            {
                callback->bytesReceived(nullptr, 0);
                running = false;
                return;
            }
            callback->bytesReceived(buffer, static_cast<uint16_t>(count));
        }
    }

    int fd = -1;
    std::mutex writeMutex;
    std::atomic<bool> running{false};
    std::thread reader;
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* callback = nullptr;
};

} // namespace facadetest
