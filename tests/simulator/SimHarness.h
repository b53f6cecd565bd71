#pragma once

#include "FileText.h"
#include "TestWire.h"

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// A real ovik-dock-sim process in a temporary folder, and the PC's end of its
// line: the device opened raw and without echo, as the program opens a port.
class SimHarness
{
public:
    static constexpr std::chrono::milliseconds kWait{5000};
    // True once `done` holds, looked at every 5 ms and once more at the limit; false
    // when it still does not then.
    static bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kWait);

    SimHarness();
    ~SimHarness();
    SimHarness(const SimHarness&) = delete;
    SimHarness& operator=(const SimHarness&) = delete;

    // Starts the simulator with these arguments (plus --log) and opens its device.
    bool start(const std::vector<std::string>& arguments);
    // Sends SIGTERM and waits for the exit; the exit status, -1 when it did not end.
    int stop();
    // Waits for the process to end on its own; the exit status, -1 on time-out.
    int waitExit(std::chrono::milliseconds limit = kWait);

    std::string path(const std::string& name) const { return m_folder + "/" + name; }
    // The PC's end of the line, for a case that sets it otherwise.
    int line() const { return m_line; }
    const std::string& device() const { return m_device; }

    void send(const Bytes& bytes);
    void sendPacket(const Bytes& packet) { send(TestWire::frame(packet)); }
    // The next whole frame on the line (header to trailer), empty on time-out.
    Bytes readFrame(std::chrono::milliseconds limit = kWait);
    // Exactly `count` bytes, or fewer on time-out.
    Bytes readBytes(size_t count, std::chrono::milliseconds limit = kWait);
    // The bytes up to and including the first `marker`; what has come so far on time-out.
    Bytes readUntil(const std::string& marker, std::chrono::milliseconds limit = kWait);
    // Sends a packet and returns the packet of the answer frame (empty when none or bad).
    Bytes exchange(const Bytes& packet);
    // True once the log holds `text`.
    bool waitForLog(const std::string& text, std::chrono::milliseconds limit = kWait) const;
    std::string logText() const;
    // Waits until the memory files hold everything the simulator did before (it writes
    // them behind its answers); false when it does not answer.
    bool sync() { return askSync() && waitSynced(kWait); }
    // The two halves of that: the question, and its answer within the limit.
    bool askSync();
    bool waitSynced(std::chrono::milliseconds limit);
    pid_t pid() const { return m_pid; }
    // Holds the process still (SIGSTOP, waited for) or lets it go on: a simulator that reads
    // its line late.
    bool pause();
    void resume();
    // True when the line reports a hang-up within the limit.
    bool waitHangup(std::chrono::milliseconds limit = kWait);
    // Bytes sent and received on the line since the start.
    size_t bytesSent() const { return m_sent; }
    size_t bytesReceived() const { return m_received; }
    // How many bytes the last read of the line gave at once.
    size_t lastReadSize() const { return m_lastRead; }

private:
    // A sanitizer's report among the simulator's messages (its standard error, kept in
    // the folder) fails the case with the report.
    void reportSanitizerFindings() const;
    bool fill(std::chrono::steady_clock::time_point deadline);
    void closeLine();

    std::string m_folder;
    std::string m_device;
    pid_t m_pid = -1;
    int m_line = -1;
    int m_input = -1;  // its standard input
    int m_output = -1; // its standard output, after the device path
    Bytes m_pending;
    size_t m_sent = 0;
    size_t m_received = 0;
    size_t m_lastRead = 0;
};
