#pragma once

#include "BootResponder.h"
#include "DisplayBoard.h"
#include "FileWriter.h"
#include "FrameLog.h"
#include "FrameReader.h"
#include "GicResponder.h"
#include "LinkState.h"
#include "RadioModule.h"
#include "RequestNumbers.h"
#include "SimOptions.h"
#include "SimPty.h"
#include "SubscriptionPush.h"
#include "ToolMemory.h"

#include <array>
#include <csignal>
#include <deque>
#include <functional>
#include <memory>

// The dock with one docked tool: one loop on one thread reads the pty, paces the
// bytes when asked, hands each frame to the link, GIC or boot side, and writes the
// answers, banners and faults back in order.
class DockSimulator
{
public:
    using Clock = LinkState::Clock;

    explicit DockSimulator(const SimOptions& options);
    // Writes out every line and file handed to the writer.
    ~DockSimulator();
    DockSimulator(const DockSimulator&) = delete;
    DockSimulator& operator=(const DockSimulator&) = delete;

    // Builds the tool and the pty; false with a reason when either fails.
    bool setUp(std::string& error);
    const std::string& devicePath() const { return m_pty.devicePath(); }
    // Runs until `stop` becomes non-zero or the line is hung up; the exit status.
    int run(volatile std::sig_atomic_t& stop);

private:
    enum class State
    {
        Application,
        BootLoader,
        Restarting,
    };

    struct Output
    {
        Clock::time_point due;
        Bytes bytes;
        bool frame = false;
        size_t written = 0;
        bool started = false;
        // The second half of a split frame: nothing queued later goes before it.
        bool tail = false;
    };

    struct Timer
    {
        Clock::time_point due;
        std::function<void()> action;
    };

    bool buildMemory(std::string& error);
    // Makes the parts of the tool that give references a behaviour and hands them to the GIC side.
    void addBehaviours();
    void readLine();
    // Bytes read at `now`, which reached the line at most `slack` before.
    void receive(const Bytes& bytes, Clock::time_point now, Clock::duration slack);
    // Bytes that have arrived: frames for the tool, and in the boot loader the radio module's bytes.
    void take(const Bytes& bytes, Clock::time_point at, Clock::duration slack);
    void collectRadio(Clock::time_point now);
    void handleFrame(const FrameReader::Event& event, Clock::time_point now);
    Reply dispatch(const Bytes& packet, Clock::time_point now);
    // What a fault of the boot answers does to the answer of the frame being handled.
    enum class AnswerFault
    {
        None,
        Drop,
        Crc,
    };
    void sendPacket(const Bytes& packet, Clock::time_point due, AnswerFault fault = AnswerFault::None);
    void queue(Bytes bytes, Clock::time_point due, bool frame, bool tail = false);
    // A restart into the target; `throughBootLoader` also shows the boot loader's banner first.
    void restart(Reply::Restart target, Clock::time_point at, bool throughBootLoader);
    void banner(const char* text, Clock::time_point due);
    bool writeLine(Clock::time_point now, bool& blocked);
    void saveMemory();
    // A byte on standard input (a pipe) asks for "synced" on standard output once the
    // files hold everything done before it.
    void readSyncRequests();
    std::chrono::nanoseconds wireTime(size_t bytes) const;

    SimOptions m_options;
    ToolMemory m_memory;
    FileWriter m_files;
    FrameLog m_log;
    int m_syncInput = -1; // standard input when it is a pipe
    SimPty m_pty;
    LinkState m_link;
    GicResponder m_gic;
    BootResponder m_boot;
    FrameReader m_reader;
    std::unique_ptr<RadioModule> m_radio;    // null without --radio
    std::unique_ptr<DisplayBoard> m_display; // null without --display-boot-loader
    std::vector<std::unique_ptr<ReferenceBehaviour>> m_behaviours;
    SubscriptionPush* m_push = nullptr; // one of m_behaviours
    State m_state = State::Application;
    // Restarts so far: a late start line belongs to the start it announces.
    unsigned m_starts = 0;
    // Starts of the application so far.
    unsigned m_appliStarts = 0;

    std::deque<Output> m_output;
    struct Arriving
    {
        Clock::time_point at;
        Clock::duration slack;
        Bytes bytes;
    };
    std::deque<Arriving> m_arriving; // paced bytes not yet arrived
    // The last time the line was seen empty: what is read next reached it after that.
    Clock::time_point m_lineEmptyAt = Clock::now();
    std::vector<Timer> m_timers;
    Clock::time_point m_txFree{};
    Clock::time_point m_rxFree{};
    // The received frames and the tool's boot requests, by number: a request sent again
    // keeps the one it had.
    RequestNumbers m_receivedNumbers;
    RequestNumbers m_bootNumbers;
    RequestNumbers::Number m_received;
    unsigned m_sent = 0;
    unsigned m_answers = 0; // answers to requests, link frames not counted
    // Requests received; link frames and requests sent again are not counted.
    unsigned m_requests = 0;
    RequestNumbers::Number m_bootRequest;
    // Boot requests received so far, by command byte.
    std::array<unsigned, 256> m_bootCommands{};
    AnswerFault m_answerFault = AnswerFault::None;
    bool m_hangup = false;
    Clock::time_point m_hangupAt{};
};
