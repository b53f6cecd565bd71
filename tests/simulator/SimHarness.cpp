/*
 * Runs the simulator as a child process and plays the PC on its line. start opens three ways to
 * it: the device for frames, a pipe to its standard input for the sync question, and a pipe from
 * its standard output for the device path and the sync answers. Line input passes through fill
 * into m_pending, from which readFrame, readBytes and readUntil cut their part and leave the rest
 * for the next call. waitExit and stop collect the child and close the descriptors, after which
 * start can be called again.
 */
#include "SimHarness.h"
#include "RawDockLine.h"
#include "SanitizerReport.h"
#include "TempFolder.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline)
{
    // Never below 0, since poll takes a negative time-out as no limit; a deadline 3 ms past gives
    // 0 and poll returns at once.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}
} // namespace

SimHarness::SimHarness()
{
    std::string pattern = temporaryRoot() + "/ovik-dock-sim-test-XXXXXX";
    if (mkdtemp(&pattern[0]))
    {
        m_folder = pattern;
    }
}

SimHarness::~SimHarness()
{
    // The order matters: the simulator must have ended before its messages are read, and they must
    // be read before the folder goes.
    stop();
    reportSanitizerFindings();
    if (!m_folder.empty())
    {
        const std::string command = "rm -rf '" + m_folder + "'";
        (void)std::system(command.c_str());
    }
}

void SimHarness::reportSanitizerFindings() const
{
    if (m_folder.empty())
    {
        return;
    }
    const std::string errors = fileText(path("simulator.err"));
    if (holdsSanitizerReport(errors))
    {
        ADD_FAILURE() << "the simulator's messages hold a sanitizer's report:\n" << errors;
    }
}

bool SimHarness::pause()
{
    int status = 0;
    // WUNTRACED lets waitpid report a child that is stopped, not just one that ended, so true
    // means it already stands still.
    return m_pid > 0 && kill(m_pid, SIGSTOP) == 0 && waitpid(m_pid, &status, WUNTRACED) == m_pid &&
           WIFSTOPPED(status);
}

void SimHarness::resume()
{
    if (m_pid > 0)
    {
        kill(m_pid, SIGCONT);
    }
}

bool SimHarness::start(const std::vector<std::string>& arguments)
{
    if (m_folder.empty() || m_pid > 0)
    {
        return false;
    }
    std::vector<std::string> args{OVIK_DOCK_SIM, "--log", path("frames.log")};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args)
    {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
    {
        return false;
    }
    int in[2];
    if (pipe(in) != 0)
    {
        ::close(out[0]);
        ::close(out[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    // The child must not keep the write end of its own input, or it would not see end of file when
    // the harness closes it.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    // Its own messages go to a file of the folder, to keep the test output readable.
    const std::string errors = path("simulator.err");
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    const int spawned = posix_spawn(&m_pid, OVIK_DOCK_SIM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(in[0]);
    // Stored before the spawn is checked, so closeLine also frees them after a failed start.
    m_input = in[1];
    m_output = out[0];
    if (spawned != 0)
    {
        m_pid = -1;
        return false;
    }
    // The first line on standard output is the device path.
    std::string line;
    const auto deadline = Clock::now() + kWait;
    char c = 0;
    // Read byte by byte, so nothing after the newline is taken from the pipe that waitSynced reads
    // later.
    while (line.find('\n') == std::string::npos)
    {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) <= 0 || ::read(out[0], &c, 1) != 1)
        {
            break;
        }
        line += c;
    }
    // m_pid stays set here, so stop still ends a child that gave no path.
    if (line.empty() || line.back() != '\n')
    {
        return false;
    }
    m_device = line.substr(0, line.size() - 1);
    // O_NOCTTY keeps the device from becoming the tests' controlling terminal; O_NONBLOCK lets
    // send give up at its deadline when the line is full.
    m_line = ::open(m_device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_line < 0)
    {
        return false;
    }
    setRawDockLine(m_line);
    m_pending.clear();
    return true;
}

void SimHarness::closeLine()
{
    // Each closed descriptor becomes -1, so a second call, as in stop after waitExit, closes
    // nothing twice.
    for (int* fd : {&m_line, &m_input, &m_output})
    {
        if (*fd >= 0)
        {
            ::close(*fd);
            *fd = -1;
        }
    }
}

bool SimHarness::askSync()
{
    return m_pid > 0 && ::write(m_input, "s", 1) == 1;
}

bool SimHarness::waitSynced(std::chrono::milliseconds limit)
{
    std::string line;
    const auto deadline = Clock::now() + limit;
    char c = 0;
    while (line.find('\n') == std::string::npos)
    {
        pollfd p{m_output, POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) <= 0 || ::read(m_output, &c, 1) != 1)
        {
            return false;
        }
        line += c;
    }
    return line == "synced\n";
}

int SimHarness::waitExit(std::chrono::milliseconds limit)
{
    if (m_pid <= 0)
    {
        return -1;
    }
    int status = 0;
    if (!pollUntil([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }, limit))
    {
        return -1;
    }
    // The child is collected and its number may be given to another process, so it must not be
    // signalled again.
    m_pid = -1;
    closeLine();
    // A death by signal gives 128 plus its number, for SIGTERM (15) 143, so -1 keeps meaning that
    // it did not end.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int SimHarness::stop()
{
    if (m_pid <= 0)
    {
        closeLine();
        return -1;
    }
    kill(m_pid, SIGTERM);
    int status = waitExit();
    if (status < 0)
    {
        // SIGKILL also ends a process held by pause, where SIGTERM stays pending, so the wait
        // without a limit returns.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    closeLine();
    return status;
}

void SimHarness::send(const Bytes& bytes)
{
    size_t done = 0;
    const auto deadline = Clock::now() + kWait;
    while (done < bytes.size() && Clock::now() < deadline)
    {
        // A write may take part of the bytes: 10 of 25 leaves done at 10 and the next starts
        // there.
        const ssize_t n = ::write(m_line, bytes.data() + done, bytes.size() - done);
        if (n > 0)
        {
            done += size_t(n);
            continue;
        }
        pollfd p{m_line, POLLOUT, 0};
        poll(&p, 1, msLeft(deadline));
    }
    m_sent += done;
}

bool SimHarness::fill(Clock::time_point deadline)
{
    pollfd p{m_line, POLLIN, 0};
    if (poll(&p, 1, msLeft(deadline)) <= 0 || !(p.revents & POLLIN))
    {
        return false;
    }
    uint8_t buffer[1024];
    const ssize_t n = ::read(m_line, buffer, sizeof buffer);
    if (n <= 0)
    {
        return false;
    }
    m_received += size_t(n);
    m_lastRead = size_t(n);
    m_pending.insert(m_pending.end(), buffer, buffer + n);
    return true;
}

Bytes SimHarness::readFrame(std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    const uint8_t trailer[] = {0xFF, 0xFF, 0xFF};
    for (;;)
    {
        // The search covers what earlier reads left, so a trailer split over two reads is found;
        // on time-out a partial frame stays in m_pending.
        const auto end =
            std::search(m_pending.begin(), m_pending.end(), std::begin(trailer), std::end(trailer));
        if (end != m_pending.end())
        {
            const Bytes frame(m_pending.begin(), end + 3);
            m_pending.erase(m_pending.begin(), end + 3);
            return frame;
        }
        if (!fill(deadline))
        {
            return Bytes();
        }
    }
}

Bytes SimHarness::readBytes(size_t count, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (m_pending.size() < count && fill(deadline))
    {
    }
    const size_t n = std::min(count, m_pending.size());
    const Bytes out(m_pending.begin(), m_pending.begin() + long(n));
    m_pending.erase(m_pending.begin(), m_pending.begin() + long(n));
    return out;
}

Bytes SimHarness::readUntil(const std::string& marker, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    for (;;)
    {
        const auto end = std::search(m_pending.begin(), m_pending.end(), marker.begin(), marker.end());
        if (end != m_pending.end())
        {
            const Bytes out(m_pending.begin(), end + long(marker.size()));
            m_pending.erase(m_pending.begin(), end + long(marker.size()));
            return out;
        }
        if (!fill(deadline))
        {
            // Unlike readFrame, a time-out hands over the partial input and leaves m_pending
            // empty.
            Bytes out;
            out.swap(m_pending);
            return out;
        }
    }
}

Bytes SimHarness::exchange(const Bytes& packet)
{
    // The next frame counts as the answer, so a push still unread must be taken first.
    sendPacket(packet);
    return TestWire::unframe(readFrame());
}

std::string SimHarness::logText() const
{
    return fileText(path("frames.log"));
}

bool SimHarness::waitForLog(const std::string& text, std::chrono::milliseconds limit) const
{
    return pollUntil([&] { return logText().find(text) != std::string::npos; }, limit);
}

bool SimHarness::pollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline)
    {
        if (done())
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

bool SimHarness::waitHangup(std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline)
    {
        pollfd p{m_line, POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) > 0)
        {
            if (p.revents & (POLLHUP | POLLERR))
            {
                return true;
            }
            // Input is read and dropped, past m_pending and the counts; left unread, it would make
            // poll return at once every time.
            uint8_t buffer[256];
            const ssize_t n = ::read(m_line, buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno == EIO))
            {
                return true;
            }
        }
    }
    return false;
}
