#pragma once

#include "FaultPlan.h"
#include "FileWriter.h"
#include "FrameCodec.h"
#include "FrameLog.h"
#include "RadioCommands.h"
#include "RadioStore.h"
#include "XmodemReceiver.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>

// The tool's radio module, reached on the dock line while the tool is in its boot
// loader. Powered up it is in data mode; its escape sequence ("+++" or "///"),
// with a guard time of silence before and after, takes it to command mode, where
// it answers one AT line (ended by CR; LF is ignored) at a time through its
// command set, and takes the raw or XMODEM bytes a command announces. Fed and
// ticked from the simulator's loop only; what it sends is collected by takeOutput.
class RadioModule
{
public:
    using Clock = std::chrono::steady_clock;

    enum class Type
    {
        Odin,
        ConnectBlue,
    };

    struct Settings
    {
        Type type = Type::Odin;
        std::string firmware;
        unsigned hardwareRevision = 0;
        std::chrono::milliseconds guard{1000};
        std::chrono::milliseconds restart{100};
        std::string storePath; // empty: the store lives as long as the process
        bool compact = false;  // no empty line between the information lines and the final line
    };

    struct Output
    {
        Clock::time_point due;
        Bytes bytes;
    };

    static constexpr size_t kMaxLine = 1024;
    static constexpr std::chrono::milliseconds kIdle{10000};     // raw data or XMODEM without a byte
    static constexpr std::chrono::milliseconds kPacketGap{1000}; // inside an XMODEM packet

    RadioModule(const Settings& settings, const FaultPlan& faults, FrameLog& log);

    bool setUp(std::string& error);
    void powerUp(Clock::time_point now);
    void powerDown();
    bool poweredUp() const { return m_mode != Mode::Off; }
    // Raw data or an XMODEM upload under way: every byte of the line is the module's.
    bool takesEverything() const { return m_mode == Mode::RawData || m_mode == Mode::Xmodem; }
    // A byte read at `at`; it reached the line at most `slack` before, when the reader was
    // late. Silences are judged from that window: one the sender may have kept counts as
    // kept, one it cannot have kept breaks the escape.
    void feed(uint8_t byte, Clock::time_point at, Clock::duration slack = Clock::duration::zero());
    void tick(Clock::time_point now);
    // The next time tick has something to do; max() for none.
    Clock::time_point deadline() const;
    // How often the reader should look at the line while a silence is being judged, so that
    // the slack of a byte it reads stays well below the guard time; zero for no need.
    Clock::duration watchStep() const;
    // Saves the store when an upload changed it; called once the answers are written,
    // so that a slow disk never holds back the upload's last acknowledgement.
    // Later saves of the store go through the writer (not waited on).
    void setWriter(FileWriter* writer) { m_writer = writer; }
    void storeIfChanged();
    std::vector<Output> takeOutput();

private:
    enum class Mode
    {
        Off,
        Data,
        Command,
        RawData,
        Xmodem,
        Restarting,
    };

    void dataByte(uint8_t byte, Clock::time_point at, Clock::time_point earliest);
    void enterCommandMode(Clock::time_point now);
    void commandByte(uint8_t byte, Clock::time_point now);
    void xmodemByte(uint8_t byte, Clock::time_point now);
    void handleLine(Clock::time_point now);
    void carryOut(const RadioCommands::Result& result, const std::string& echo, Clock::time_point now);
    void answer(const FaultPlan::AtCommand& command, const std::string& echo, const std::string& text,
                Clock::time_point now);
    void send(const std::string& text, Clock::time_point due);
    void save();

    Settings m_settings;
    const FaultPlan& m_faults;
    FrameLog& m_log;
    FileWriter* m_writer = nullptr; // none: the store is written at once
    RadioStore m_store;
    std::unique_ptr<RadioCommands> m_commands;
    XmodemReceiver m_xmodem;
    Mode m_mode = Mode::Off;
    std::vector<Output> m_output;
    Clock::time_point m_lastByte{};
    Clock::time_point m_lastByteEarliest{}; // the earliest the last byte may have reached the line
    Clock::time_point m_restartAt{};
    // When the last answer goes out: the module answers one command after the other, so
    // a late answer holds back the answers after it.
    Clock::time_point m_lastAnswer{};
    unsigned m_escapes = 0; // escape characters in a row, each within the guard time
    std::string m_line;
    bool m_overflow = false;
    bool m_storePending = false; // an upload changed the store: saved once its answer is out
    bool m_lineEnd = false;      // a CR ended the last line: an LF right after it belongs to it
    unsigned m_count = 0;        // AT lines taken in command mode since the start
    // The line whose raw data or upload is under way.
    FaultPlan::AtCommand m_current;
    // How often each line was taken.
    std::map<std::string, unsigned> m_taken;
    size_t m_rawLeft = 0;
    std::string m_raw;
};
