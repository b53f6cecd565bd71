#pragma once

#include "../common/RawDockLine.h"
#include "IYarvEthOverRs232Connection.h"
#include "YarvTestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace yarvtest
{

// Where the simulated tool keeps its configuration memory in bank 1.
constexpr uint32_t configuration = 0x10000000;

// The link period of the stacks over the simulator, which is also the wait for each answer
// before it is asked again, and after which the tool is searched once the link is up: half
// the live 300 ms, with twice the live 14 sends, so that a request still gives up (and a
// silent tool's link still goes) after the live 4.2 s, well past a stall of the machine,
// while each case finds its tool sooner.
constexpr int kSimulatorLinkPeriod = 150;
constexpr int kSimulatorRetries = 28;

// ovik-dock-sim on a pseudo-terminal, run as a child process.
class SimulatedDock
{
public:
    explicit SimulatedDock(const std::string& program, std::vector<std::string> options)
    {
        int out[2];
        int in[2];
        if (pipe(out) != 0)
        {
            return;
        }
        if (pipe(in) != 0)
        {
            close(out[0]);
            close(out[1]);
            return;
        }
        std::vector<std::string> arguments = {program};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
        {
            argv.push_back(&argument[0]);
        }
        argv.push_back(nullptr);
        // The simulator ends with the test program (the thread that starts it): a test
        // program that stops short (a sanitizer report, a crash) leaves no simulator
        // behind that holds the test's output open and keeps its runner waiting.
        const pid_t parent = getpid();
        pid = fork();
        if (pid == 0)
        {
            dup2(out[1], 1);
            dup2(in[0], 0);
            close(out[0]);
            close(out[1]);
            close(in[0]);
            close(in[1]);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() == parent)
            {
                execve(program.c_str(), argv.data(), environ);
            }
            _exit(127);
        }
        close(out[1]);
        close(in[0]);
        inFd = in[1];
        // The first line is the path of the device end.
        std::string line;
        char c = 0;
        pollfd waitOut = {out[0], POLLIN, 0};
        while (pid > 0 && poll(&waitOut, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n')
        {
            line += c;
        }
        outFd = out[0];
        path = line;
    }
    ~SimulatedDock()
    {
        stop();
        if (outFd >= 0)
        {
            close(outFd);
        }
        if (inFd >= 0)
        {
            close(inFd);
        }
    }
    // Waits until the simulator's memory files hold everything it did before: it writes
    // them on a thread of its own. False when it does not answer.
    bool sync() const
    {
        if (pid <= 0 || stopped())
        {
            return false;
        }
        // A simulator that has ended wrote everything as it ended: no SIGPIPE for that.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        sigset_t before;
        pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
        const ssize_t sent = write(inFd, "s", 1);
        const bool ended = sent < 0 && errno == EPIPE;
        if (ended)
        {
            const timespec none{};
            sigtimedwait(&pipeSignal, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        if (sent != 1)
        {
            return ended;
        }
        std::string line;
        char c = 0;
        pollfd waitOut = {outFd, POLLIN, 0};
        while (poll(&waitOut, 1, 10000) > 0 && read(outFd, &c, 1) == 1)
        {
            if (c == '\n')
            {
                return line == "synced";
            }
            line += c;
        }
        return false;
    }
    void stop()
    {
        if (pid > 0)
        {
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
            pid = -1;
        }
    }

    // A simulator held by SIGSTOP answers nothing until it is let go.
    bool stopped() const
    {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t end = text.rfind(')');
        return end != std::string::npos && end + 2 < text.size() && text[end + 2] == 'T';
    }

    pid_t pid = -1;
    int outFd = -1;
    int inFd = -1;
    std::string path;
};

// The lines of one kind of a simulator log's text (" .. " the requests it carried out,
// " == " its events, " -- " its notes), each without its time stamp and mark. A request
// the stack sent again (its answer came late) is answered again, not carried out twice:
// it gives no line of its own.
inline std::vector<std::string> simulatorLines(const std::string& text, const std::string& mark = " .. ")
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        const size_t at = line.find(mark);
        if (at != std::string::npos)
        {
            lines.push_back(line.substr(at + mark.size()));
        }
    }
    return lines;
}

// The same from the simulator's log file.
inline std::vector<std::string> simulatorFileLines(const std::string& path, const std::string& mark = " .. ")
{
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return simulatorLines(text, mark);
}

// The serial transport of the dock link as the stack sees it, over the pseudo-terminal:
// frames are written whole, and a reader thread delivers what arrives.
class PtyTransport : public YarvStackSpecificationPkg::IYarvEthOverRs232Connection
{
public:
    explicit PtyTransport(const std::string& path)
    {
        fd = open(path.c_str(), O_RDWR | O_NOCTTY);
        if (fd >= 0)
        {
            setRawDockLine(fd);
        }
    }
    ~PtyTransport()
    {
        detach();
        if (fd >= 0)
        {
            close(fd);
        }
    }
    bool isOpen() const { return fd >= 0; }

    bool packetTransmit(uint8_t* data, uint16_t length) override
    {
        std::lock_guard<std::mutex> lock(writeMutex);
        monitor.update([&] { written += length; });
        size_t done = 0;
        while (done < length)
        {
            const ssize_t n = write(fd, data + done, length - done);
            if (n <= 0)
            {
                return false;
            }
            done += static_cast<size_t>(n);
        }
        return true;
    }

    void attach(YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* connection)
    {
        callback = connection;
        running = true;
        reader = std::thread([this] { readLoop(); });
    }
    // Stops delivering, as the dock link does when its connection goes.
    void detach()
    {
        running = false;
        if (reader.joinable())
        {
            reader.join();
        }
    }
    size_t bytesWritten()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return written;
    }
    size_t bytesRead()
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        return received;
    }

    Monitor monitor;

private:
    void readLoop()
    {
        uint8_t buffer[512];
        while (running)
        {
            pollfd ready = {fd, POLLIN, 0};
            const int n = poll(&ready, 1, 20);
            if (n <= 0)
            {
                continue;
            }
            const ssize_t count = read(fd, buffer, sizeof buffer);
            if (count <= 0)
            {
                // The far end hung up: a delivery of 0 bytes.
                callback->bytesReceived(nullptr, 0);
                running = false;
                return;
            }
            monitor.update([&] { received += static_cast<size_t>(count); });
            callback->bytesReceived(buffer, static_cast<uint16_t>(count));
        }
    }

    int fd = -1;
    std::mutex writeMutex;
    std::atomic<bool> running{false};
    std::thread reader;
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* callback = nullptr;
    size_t written = 0;
    size_t received = 0;
};

// The lines of the section `section` ("[bank 1]", "[stored]", ...) of the simulator's
// memory file at `path`.
inline std::vector<std::string> memorySection(const std::string& path, const std::string& section)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    bool inSection = false;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line[0] == '[')
        {
            inSection = line == section;
        }
        else if (inSection)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

// Writes the memory file the simulator `program` starts from at `path`, with the
// reference lines `references` ("N group=G: words\n" each) added to it.
inline bool writeMemoryWithReferences(const std::string& program, const std::string& path,
                                      const std::string& references)
{
    {
        SimulatedDock first(program, {"--memory", path});
        if (first.path.empty())
        {
            return false;
        }
    }
    // The given references replace the simulator's own of the same numbers.
    std::set<std::string> given;
    {
        std::istringstream lines(references);
        for (std::string line; std::getline(lines, line);)
        {
            given.insert(line.substr(0, line.find(' ')));
        }
    }
    std::ifstream in(path);
    std::string memory;
    bool inReferences = false;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line[0] == '[')
        {
            inReferences = line == "[references]";
        }
        else if (inReferences && given.count(line.substr(0, line.find(' '))) != 0)
        {
            continue;
        }
        memory += line + "\n";
    }
    const std::string section = "[references]\n";
    const size_t at = memory.find(section);
    if (at == std::string::npos)
    {
        return false;
    }
    memory.insert(at + section.size(), references);
    std::ofstream(path) << memory;
    return true;
}

} // namespace yarvtest
