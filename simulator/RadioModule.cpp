/*
 * Plays a radio module on a serial line: it starts in data mode, goes to command mode on the
 * escape sequence and hands complete AT lines to the command set. feed() takes the received bytes
 * and routes them by mode, while tick() handles what happens through silence alone, and deadline()
 * tells when that is due. carryOut() turns a result into text and a change of mode, and answer()
 * adds the planned faults. Output is only queued with its due time; takeOutput() hands it over.
 */
#include "RadioModule.h"

#include "ConnectBlueCommands.h"
#include "OdinCommands.h"

#include <algorithm>

namespace
{
const std::string kOk = "\r\nOK\r\n";
const std::string kError = "\r\nERROR\r\n";
// Printable line noise: no line end, nothing the PC could take for a result line.
const char kNoise[] = "~#7qZ%x";
} // namespace

RadioModule::RadioModule(const Settings& settings, const FaultPlan& faults, FrameLog& log)
    : m_settings(settings), m_faults(faults), m_log(log)
{
    if (settings.type == Type::Odin)
    {
        // The command set is built on the store before setUp() opens it, so setUp() has to succeed
        // before bytes are fed.
        m_commands = std::make_unique<OdinCommands>(m_store, settings.firmware);
    }
    else
    {
        m_commands =
            std::make_unique<ConnectBlueCommands>(m_store, settings.firmware, settings.hardwareRevision);
    }
}

bool RadioModule::setUp(std::string& error)
{
    const auto defaults =
        m_settings.type == Type::Odin ? OdinCommands::defaults() : ConnectBlueCommands::defaults();
    if (!m_store.open(m_commands->name(), defaults, m_settings.storePath, error))
    {
        return false;
    }
    // Saving straight away makes a store that cannot be written fail at the start instead of at
    // the first changed setting.
    return m_store.save(error);
}

void RadioModule::save()
{
    std::string error;
    // With a writer the text is handed over, and a store without a path is skipped. Without one
    // the store saves itself, and a failure is only logged: the command is still answered as it
    // would have been.
    if (m_writer != nullptr)
    {
        if (!m_store.path().empty())
        {
            m_writer->replace(m_store.path(), m_store.text(), RadioStore::kMode);
        }
    }
    else if (!m_store.save(error))
    {
        m_log.note("radio: " + error);
    }
}

void RadioModule::storeIfChanged()
{
    // Writes what a finished XMODEM upload left pending. The flag is cleared first, so repeated
    // calls save once.
    if (m_storePending)
    {
        m_storePending = false;
        save();
    }
}

void RadioModule::powerUp(Clock::time_point now)
{
    m_mode = Mode::Data;
    // The silence before an escape is measured from here, so a sequence sent right after power-up
    // is not accepted until the guard time has passed.
    m_lastByte = now;
    m_lastByteEarliest = now;
    m_escapes = 0;
    m_line.clear();
    m_overflow = false;
    m_log.note(std::string("radio: ") + m_commands->name() + " module in data mode");
}

void RadioModule::powerDown()
{
    if (m_mode != Mode::Off)
    {
        m_log.note("radio: module off");
    }
    m_mode = Mode::Off;
}

void RadioModule::feed(uint8_t byte, Clock::time_point at, Clock::duration slack)
{
    const Clock::time_point now = at;
    // The byte may have reached the line up to slack before it was read; both times are kept for
    // measuring the silences.
    const Clock::time_point earliest = at - slack;
    const bool lineEnd = m_lineEnd;
    m_lineEnd = false;
    // The LF of a CR LF pair still belongs to the command line. If that command has just started a
    // raw upload, counting the LF would shift the data by one byte and end it one byte early.
    if (lineEnd && byte == '\n' && takesEverything())
    {
        m_lastByte = now;
        m_lastByteEarliest = earliest;
        return;
    }
    switch (m_mode)
    {
    case Mode::Off:
    case Mode::Restarting:
        break;
    case Mode::Data:
        dataByte(byte, now, earliest);
        break;
    case Mode::Command:
        commandByte(byte, now);
        break;
    case Mode::RawData:
        m_raw += static_cast<char>(byte);
        if (--m_rawLeft == 0)
        {
            // The mode goes back before the result is carried out, because carryOut() may set
            // another one. The answer runs under m_current, still the command that announced the
            // data.
            m_mode = Mode::Command;
            m_log.note("radio: " + std::to_string(m_raw.size()) + " raw bytes taken");
            const RadioCommands::Result result = m_commands->data(m_raw);
            m_raw.clear();
            carryOut(result, std::string(), now);
        }
        break;
    case Mode::Xmodem:
        xmodemByte(byte, now);
        break;
    }
    // Updated only after the switch, since dataByte() measures the silence from the byte before
    // this one.
    m_lastByte = now;
    m_lastByteEarliest = earliest;
}

void RadioModule::dataByte(uint8_t byte, Clock::time_point at, Clock::time_point earliest)
{
    // The silence before this byte as the reader saw it, and at its longest and shortest
    // in the window the two bytes may have reached the line: a late reader must not take a
    // silence for broken that the sender kept, nor one for kept that it broke.
    const Clock::duration guard = m_settings.guard;
    const bool noGuard = guard.count() == 0;
    // With a guard of 1000 ms, a byte read at 100 and the next at 1090, both with 20 ms of slack,
    // seen is 990, longest 1010 and shortest 970. The silence may have been kept, so it counts as
    // kept, and the log says so.
    const Clock::duration seen = at - m_lastByte;
    const Clock::duration longest = at - m_lastByteEarliest;
    const Clock::duration shortest = earliest - m_lastByte;
    const auto taken = [&](bool bySeen)
    {
        if (!bySeen)
        {
            m_log.note("radio: read late: a silence it cannot measure taken as the sender kept it");
        }
    };
    if (m_escapes == 3)
    {
        // A byte after the whole sequence: the guard after it may have passed before it came.
        if (noGuard || longest >= guard)
        {
            taken(noGuard || seen >= guard);
            enterCommandMode(at);
            commandByte(byte, at);
            return;
        }
    }
    else if (byte == static_cast<uint8_t>(m_commands->escapeCharacter()))
    {
        // The first escape character needs a full guard of silence in front of it.
        if (m_escapes == 0 && longest >= guard)
        {
            taken(seen >= guard);
            ++m_escapes;
            return;
        }
        // The second and third must follow without such a silence; with no guard set the gap does
        // not matter.
        if (m_escapes > 0 && (noGuard || shortest < guard))
        {
            taken(noGuard || seen < guard);
            ++m_escapes;
            return;
        }
    }
    // Anything else is data for the network, and spoils an escape under way.
    m_escapes = 0;
}

void RadioModule::commandByte(uint8_t byte, Clock::time_point now)
{
    if (byte == '\r')
    {
        handleLine(now);
        m_lineEnd = true;
        return;
    }
    // A line ends at its CR, so an LF in command mode carries nothing and never becomes part of
    // the next line.
    if (byte == '\n')
    {
        return;
    }
    if (m_line.size() < kMaxLine)
    {
        m_line += static_cast<char>(byte);
    }
    else
    {
        // Bytes beyond kMaxLine are dropped, but the flag makes handleLine() answer ERROR rather
        // than run the shortened command.
        m_overflow = true;
    }
}

void RadioModule::handleLine(Clock::time_point now)
{
    const std::string line = m_line;
    const bool overflow = m_overflow;
    m_line.clear();
    m_overflow = false;
    if (line.empty() && !overflow)
    {
        return;
    }
    // Non-empty and overlong lines are numbered even when a fault swallows them, and m_taken
    // counts how often the same text has come. The fault plan picks its commands by these figures.
    const unsigned number = ++m_count;
    const FaultPlan::AtCommand command{number, line, ++m_taken[line]};
    const bool at = line.size() >= 2 && line.compare(0, 2, "AT") == 0;
    m_log.note(
        "radio: AT command " + std::to_string(number) + ": " +
        (at ? "AT" + m_commands->forLog(line.substr(2)) : std::to_string(line.size()) + " bytes, no AT"));
    // A muted command is not carried out either, so the store stays as it was; the same goes for
    // the planned ERROR below.
    if (m_faults.atMutes(number))
    {
        m_log.note("fault: AT command " + std::to_string(number) + " not answered");
        return;
    }
    if (m_faults.atError(number))
    {
        m_log.note("fault: AT command " + std::to_string(number) + " answered ERROR");
        answer(command, line, kError, now);
        return;
    }
    // Must be set before carryOut(), which takes the faults from it. It stays in place for the
    // later answer to raw data, or to its timeout.
    m_current = command;
    carryOut(at && !overflow ? m_commands->command(line.substr(2)) : RadioCommands::Result::error(), line,
             now);
}

void RadioModule::carryOut(const RadioCommands::Result& result, const std::string& echo,
                           Clock::time_point now)
{
    // The save comes before the answer is queued, so the PC does not see OK for a change whose
    // save has not been started.
    if (result.changed)
    {
        save();
    }
    std::string text;
    for (const std::string& line : result.lines)
    {
        // One information line X with OK gives CR LF X CR LF CR LF OK CR LF; in compact form the
        // second CR LF is left out, and the one in front of OK ends the line.
        text += "\r\n" + line + (m_settings.compact ? "" : "\r\n");
    }
    switch (result.end)
    {
    case RadioCommands::Result::End::Ok:
        text += kOk;
        break;
    case RadioCommands::Result::End::Error:
        text += kError;
        break;
    case RadioCommands::Result::End::Text:
        text += result.text;
        break;
    }
    m_log.note(std::string("radio: answered ") +
               (result.end == RadioCommands::Result::End::Error ? "ERROR" : "OK"));
    answer(m_current, echo, text, now);
    // The mode changes only after the prompt or OK is queued. If a result set several of these,
    // raw bytes would win over XMODEM, and XMODEM over a restart.
    if (result.rawBytes > 0)
    {
        m_mode = Mode::RawData;
        m_rawLeft = result.rawBytes;
        m_raw.clear();
    }
    else if (result.xmodem)
    {
        m_mode = Mode::Xmodem;
        m_xmodem.start();
    }
    else if (result.restart)
    {
        m_mode = Mode::Restarting;
        // The delay of the answer is added, so a late OK does not leave after the restart time has
        // already begun to run out.
        m_restartAt = now + m_faults.atDelay(m_current) + m_settings.restart;
        m_log.note("radio: module restarting");
    }
}

void RadioModule::answer(const FaultPlan::AtCommand& command, const std::string& echo,
                         const std::string& text, Clock::time_point now)
{
    // The bytes leave in a fixed order: garbage, noise, echo, then the answer itself.
    std::string bytes(m_faults.atGarbage(command), static_cast<char>(0xA5));
    for (unsigned i = 0; i < m_faults.atNoise(command); ++i)
    {
        // The - 1 leaves out the closing zero, so the seven characters repeat in turn.
        bytes += kNoise[i % (sizeof kNoise - 1)];
    }
    // The line and the CR that ended it: an LF after it is ignored, not echoed.
    if (!echo.empty() && m_faults.atEchoes(command.number))
    {
        bytes += echo + "\r";
    }
    bytes += text;
    const auto delay = m_faults.atDelay(command);
    if (delay.count() > 0)
    {
        m_log.note("fault: AT command " + std::to_string(command.number) + " answered " +
                   std::to_string(delay.count()) + " ms late");
    }
    // Answers leave in the order of their commands: a late one holds back the next.
    const Clock::time_point due = std::max(now + delay, m_lastAnswer);
    const auto pause = m_faults.atSplit(command);
    if (pause.count() > 0 && bytes.size() >= 2)
    {
        // An answer of 7 bytes goes out as 3 and 4. m_lastAnswer takes the time of the second
        // half, so the next answer cannot slip in between.
        const size_t half = bytes.size() / 2;
        send(bytes.substr(0, half), due);
        send(bytes.substr(half), due + pause);
        m_lastAnswer = due + pause;
        return;
    }
    send(bytes, due);
    m_lastAnswer = due;
}

void RadioModule::send(const std::string& text, Clock::time_point due)
{
    // Nothing is sent here; the entry waits in the queue with its due time.
    m_output.push_back(Output{due, Bytes(text.begin(), text.end())});
}

void RadioModule::xmodemByte(uint8_t byte, Clock::time_point now)
{
    const char ack = static_cast<char>(XmodemReceiver::kAck);
    // The replies go through send() and not answer(), so the AT faults of delay, noise and split
    // do not touch them.
    switch (m_xmodem.feed(byte))
    {
    case XmodemReceiver::Event::None:
        break;
    case XmodemReceiver::Event::Ack:
        send(std::string(1, ack), now);
        break;
    case XmodemReceiver::Event::Nak:
        m_log.note("radio: XMODEM packet refused");
        send(std::string(1, static_cast<char>(XmodemReceiver::kNak)), now);
        break;
    case XmodemReceiver::Event::Done:
    {
        m_mode = Mode::Command;
        send(std::string(1, ack), now);
        // The result only shows in the log, since the PC gets the acknowledgement whatever it is.
        const RadioCommands::Result result = m_commands->file(m_xmodem.data());
        m_log.note("radio: XMODEM upload of " + std::to_string(m_xmodem.packets()) + " packets " +
                   (result.end == RadioCommands::Result::End::Error ? "too short, not stored" : "stored"));
        // The save is put off to storeIfChanged(), so that writing the file does not hold up the
        // acknowledgement queued above. An earlier pending save is kept.
        m_storePending = m_storePending || result.changed;
        break;
    }
    case XmodemReceiver::Event::Cancelled:
        m_mode = Mode::Command;
        m_log.note("radio: XMODEM upload cancelled");
        break;
    case XmodemReceiver::Event::Abandoned:
        // The sender has given the upload up and speaks AT again.
        m_mode = Mode::Command;
        m_log.note("radio: XMODEM upload abandoned");
        // The byte that ended the upload is part of the new command, so it goes into the line
        // instead of being lost.
        commandByte(byte, now);
        break;
    }
}

void RadioModule::enterCommandMode(Clock::time_point now)
{
    m_escapes = 0;
    m_mode = Mode::Command;
    m_log.note("radio: command mode");
    // The module is in command mode even when the fault keeps its OK back.
    if (m_faults.atMutesEscape())
    {
        m_log.note("fault: command mode not answered");
    }
    else
    {
        // The empty command carries number 0 and no text, since no AT line stands behind this OK.
        answer({}, std::string(), kOk, now);
    }
}

// Does what is due without a byte coming in. The times tested here must match those of deadline(),
// or a caller that waits for them would wake too early or too late.
void RadioModule::tick(Clock::time_point now)
{
    switch (m_mode)
    {
    case Mode::Data:
        if (m_escapes == 3 && now >= m_lastByte + m_settings.guard)
        {
            enterCommandMode(now);
        }
        break;
    case Mode::Restarting:
        if (now >= m_restartAt)
        {
            // The module comes back in data mode with a clean line before its startup line is
            // queued.
            powerUp(now);
            const std::string line = m_commands->startupLine();
            if (!line.empty())
            {
                send("\r\n" + line + "\r\n", now);
            }
        }
        break;
    case Mode::RawData:
        // An upload that stops early is dropped whole: data() is not called, and the command that
        // announced it gets an ERROR.
        if (now >= m_lastByte + kIdle)
        {
            m_log.note("radio: raw data stopped after " + std::to_string(m_raw.size()) + " bytes");
            m_mode = Mode::Command;
            m_raw.clear();
            answer(m_current, std::string(), kError, now);
        }
        break;
    case Mode::Xmodem:
        if (m_xmodem.partial())
        {
            // A packet broken off midway is refused after the shorter kPacketGap so that the
            // sender can repeat it.
            if (now >= m_lastByte + kPacketGap)
            {
                m_xmodem.dropPartial();
                m_log.note("radio: XMODEM packet cut short");
                send(std::string(1, static_cast<char>(XmodemReceiver::kNak)), now);
                // Counts the refusal as activity, which gives the sender a full kIdle for the next
                // packet.
                m_lastByte = now;
            }
        }
        else if (now >= m_lastByte + kIdle)
        {
            m_log.note("radio: XMODEM upload abandoned: no packet");
            m_mode = Mode::Command;
        }
        break;
    default:
        break;
    }
}

// The earliest time at which tick() has something to do; time_point::max() means that only a new
// byte can change anything.
RadioModule::Clock::time_point RadioModule::deadline() const
{
    switch (m_mode)
    {
    case Mode::Data:
        return m_escapes == 3 ? m_lastByte + m_settings.guard : Clock::time_point::max();
    case Mode::Restarting:
        return m_restartAt;
    case Mode::RawData:
        return m_lastByte + kIdle;
    case Mode::Xmodem:
        return m_lastByte + (m_xmodem.partial() ? kPacketGap : kIdle);
    default:
        return Clock::time_point::max();
    }
}

// How often the line should be looked at in data mode for silences to be measured well enough: a
// quarter of the guard, but at least 1 ms. A guard of 1000 ms gives 250 ms; zero asks for no such
// watch.
RadioModule::Clock::duration RadioModule::watchStep() const
{
    if (m_mode != Mode::Data || m_settings.guard.count() == 0)
    {
        return Clock::duration::zero();
    }
    return std::max<Clock::duration>(std::chrono::milliseconds(1), m_settings.guard / 4);
}

std::vector<RadioModule::Output> RadioModule::takeOutput()
{
    // The swap empties the queue, so an entry is handed out once. Entries not yet due are
    // included, and the caller has to hold them until their time.
    std::vector<Output> out;
    out.swap(m_output);
    return out;
}
