/*
 * Plays a tool and its dock on a pseudo-terminal: it reads the PC's bytes, answers the frames in
 * them and acts out restarts, start lines, line pacing and planned faults. setUp has to succeed
 * before run, the single loop that drives everything else. Bytes go from readLine through receive
 * and take to the frame reader or the radio module; handleFrame filters and counts the frames,
 * dispatch picks the part that answers, and sendPacket puts the result in m_output, which
 * writeLine empties. Delayed work sits in m_timers, and m_state decides which parts may answer at
 * a given moment. Memory changes are handed to m_files so that the loop can go on serving the
 * line.
 */
#include "DockSimulator.h"

#include "ChecksumGroups.h"

#include "ClockChip.h"
#include "DiagnosticsBehaviour.h"
#include "LineSettings.h"
#include "MaintenanceModeBehaviour.h"
#include "StoredData.h"
#include "TighteningRecords.h"
#include "ToolParameterReferences.h"
#include "ToolStateBehaviour.h"
#include "ToolTypeImage.h"
#include "WriteJournal.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Key in the memory's references under which buildMemory puts the radio module's hardware
// revision.
constexpr uint8_t kModuleReference = 199;
// How long before a paced frame's last byte is due the loop stops waiting on a timer.
constexpr std::chrono::microseconds kWakeMargin(250);

// Tests existence, not readability: a file that is there but cannot be read still counts, so
// buildMemory tries to load it and does not start from the defaults in its place.
bool fileExists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}
} // namespace

// Opens neither the pty nor the log; steps that can fail with a reason wait for setUp, which can
// report it. m_radio and m_display stay null unless their options are given, so code that uses
// them has to test for that first.
DockSimulator::DockSimulator(const SimOptions& options)
    : m_options(options), m_gic(m_memory, m_link, m_log), m_boot(m_memory, m_log)
{
    m_boot.setBusyTime(std::chrono::milliseconds(options.busyMs));
    m_boot.setAnswerRepeatedCounterAgain(options.answerRepeatedCounterAgain);
    if (!options.radio.empty())
    {
        RadioModule::Settings radio;
        // Any radio name other than "odin" selects ConnectBlue. The default hardware revision,
        // 0x10 for Odin and 0x05 otherwise, is chosen again in buildMemory, and both places have
        // to agree.
        radio.type = options.radio == "odin" ? RadioModule::Type::Odin : RadioModule::Type::ConnectBlue;
        radio.firmware = options.radioFirmware;
        radio.hardwareRevision =
            options.radioRevision.value_or(radio.type == RadioModule::Type::Odin ? 0x10 : 0x05);
        radio.guard = std::chrono::milliseconds(options.guardMs);
        radio.compact = options.radioCompact;
        radio.restart = std::chrono::milliseconds(options.restartMs);
        // The radio's store lies beside the memory file: "tool.mem" gives "tool.mem.radio".
        // Without a memory file the path stays empty.
        radio.storePath = options.memoryFile.empty() ? std::string() : options.memoryFile + ".radio";
        m_radio = std::make_unique<RadioModule>(radio, m_options.faults, m_log);
        m_radio->setWriter(&m_files);
    }
    m_state = options.startInBootLoader ? State::BootLoader : State::Application;
    if (options.displayBootLoader)
    {
        m_display =
            std::make_unique<DisplayBoard>(m_log, *options.displayBootLoader, options.bootLoaderRecord);
        m_display->setWriter(&m_files);
        m_display->setAnswerRepeatedCounterAgain(options.answerRepeatedCounterAgain);
    }
}

// The body runs before any member is destroyed, so the writer is finished while the radio module
// and display board, which were given a pointer to it, still exist.
DockSimulator::~DockSimulator()
{
    m_files.finish();
}

// Layers the memory from general to specific: the stored file or the defaults, then the tool type
// image, then the single options. A later layer overwrites an earlier one, so an option wins over
// both the file and the image. As setUp saves the result, an option given once is also in the file
// for the next start.
bool DockSimulator::buildMemory(std::string& error)
{
    if (!m_options.memoryFile.empty() && fileExists(m_options.memoryFile))
    {
        if (!m_memory.load(m_options.memoryFile, error))
        {
            return false;
        }
    }
    else
    {
        m_memory = ToolMemory::defaults();
    }
    if (!m_options.toolTypeFile.empty() && !ToolTypeImage::apply(m_options.toolTypeFile, m_memory, error))
    {
        return false;
    }
    ToolMemory::Identity& id = m_memory.identity;
    if (m_options.deviceType)
        id.deviceType = *m_options.deviceType;
    if (m_options.deviceId)
        id.deviceId = *m_options.deviceId;
    if (m_options.syncOptions)
        id.syncOptions = *m_options.syncOptions;
    if (m_options.maxGicLength)
        id.maxGicLength = *m_options.maxGicLength;
    if (m_options.hardwareType)
        id.hardwareType = *m_options.hardwareType;
    if (m_options.bootLoader)
        std::copy(m_options.bootLoader->begin(), m_options.bootLoader->end(), id.bootLoader);
    if (m_options.firmware)
        m_memory.setFirmwareVersion(m_options.firmware->data());
    if (m_options.apiCode || m_options.apiOption)
    {
        // Word 4 holds the API code in its high byte and the option in its low byte. The half that
        // no option sets is kept: with 0x2305 stored and only an apiOption of 7 given, the call
        // below gets 0x23 and 7. A reference with fewer than five words counts as 0.
        const uint16_t current = m_memory.references[ToolMemory::kApiReference].words.size() > 4
                                     ? m_memory.references[ToolMemory::kApiReference].words[4]
                                     : 0;
        m_memory.setApiVersion(m_options.apiCode.value_or(uint8_t(current >> 8)),
                               m_options.apiOption.value_or(uint8_t(current & 0xFF)));
        if (m_options.apiCode)
        {
            // The blocks of that version: the references whose length it changes.
            const uint8_t code = *m_options.apiCode;
            // The code is binary-coded decimal, one digit in each half: 0x23 becomes 2 * 10 + 3 =
            // 23. An option given alone does not come here, so it leaves the lengths of the
            // references as they are.
            m_memory.fitReferencesToApi(unsigned(code >> 4) * 10 + (code & 0x0F));
        }
    }
    // Checked ahead of both setters, so a memory without the configuration block ends the start
    // with a reason before either value is applied.
    if ((m_options.toolType || m_options.serialNumber) && !m_memory.configuration())
    {
        error = "the memory has no configuration memory at 10000000 in bank 1";
        return false;
    }
    if (m_options.toolType)
        m_memory.setToolType(*m_options.toolType);
    if (m_options.serialNumber)
        m_memory.setSerialNumber(m_options.serialNumber->data());
    if (m_radio)
    {
        // The module information the PC asks for before the boot loader: its hardware revision.
        const unsigned revision = m_options.radioRevision.value_or(m_options.radio == "odin" ? 0x10 : 0x05);
        // Replaces whatever the loaded file held under this reference, so the revision the PC
        // reads here matches the one given to the radio module.
        m_memory.references[kModuleReference] = ToolMemory::Reference{0, {static_cast<uint16_t>(revision)}};
        if (!m_radio->setUp(error))
        {
            return false;
        }
    }
    m_gic.reset();
    return true;
}

// The order matters: the log opens first so that the notes of later steps reach it, the memory is
// complete before the behaviours are made on it, and the pty and its link come last, so the PC
// finds no device when an earlier step has failed. Returns false at the first failing step, with
// the reason in `error`.
bool DockSimulator::setUp(std::string& error)
{
    if (!m_options.logFile.empty() && !m_log.open(m_options.logFile, error))
    {
        return false;
    }
    if (!buildMemory(error))
    {
        return false;
    }
    addBehaviours();
    // Written directly and not through m_files, because a memory file that cannot be written has
    // to fail the start; saveMemory has no such result to return.
    if (!m_options.memoryFile.empty() && !m_memory.save(m_options.memoryFile, error))
    {
        return false;
    }
    if (m_display &&
        !m_display->setUp(m_options.memoryFile.empty() ? std::string() : m_options.memoryFile + ".display",
                          error))
    {
        return false;
    }
    if (!m_pty.open(error))
    {
        return false;
    }
    if (!m_options.linkPath.empty() && !m_pty.link(m_options.linkPath, error))
    {
        return false;
    }
    struct stat input
    {
    };
    // Standard input takes sync requests only when it is a pipe. A terminal is left alone, and a
    // regular file would always poll as ready and keep waking the loop.
    if (::fstat(STDIN_FILENO, &input) == 0 && S_ISFIFO(input.st_mode))
    {
        m_syncInput = STDIN_FILENO;
    }
    m_log.note("tool on " + m_pty.devicePath() + (m_state == State::BootLoader ? " (boot loader)" : ""));
    // A start in the application leaves the radio module off; restart powers it up when the tool
    // later enters its boot loader and stays there.
    if (m_radio && m_state == State::BootLoader)
    {
        m_radio->powerUp(Clock::now());
    }
    return true;
}

// To be called once: a second call would register a second set with m_gic. The vector owns the
// behaviours, while m_gic and m_push hold plain pointers to them; these stay valid when the vector
// grows, since the objects themselves do not move.
void DockSimulator::addBehaviours()
{
    // Each part of the tool whose references do more than keep words is made here.
    // The journal first: a refused write reaches no other part.
    m_behaviours.push_back(std::make_unique<WriteJournal>(m_memory, m_log, m_options.refusedWrites,
                                                          m_options.rebootAfterWrites));
    m_behaviours.push_back(std::make_unique<ToolStateBehaviour>(m_memory, m_log, m_options.toolState));
    m_behaviours.push_back(std::make_unique<SubscriptionPush>(m_memory, m_log, m_options.subscriptions));
    // The cast relies on the element just added being the SubscriptionPush, so nothing may be
    // pushed between these two statements.
    m_push = static_cast<SubscriptionPush*>(m_behaviours.back().get());
    m_gic.setSubscriptions(m_push);
    m_behaviours.push_back(std::make_unique<TighteningRecords>(m_memory, m_log));
    m_behaviours.push_back(std::make_unique<MaintenanceModeBehaviour>(m_memory, m_log));
    m_behaviours.push_back(std::make_unique<DiagnosticsBehaviour>(m_memory, m_log, m_options.diagnostics));
    m_behaviours.emplace_back(new StoredData(m_memory, m_log, m_options.stored));
    m_behaviours.push_back(std::make_unique<ToolParameterReferences>(m_log, m_options.shortReferences,
                                                                     m_options.refusedReferences));
    m_behaviours.push_back(std::make_unique<ChecksumGroups>(m_memory, m_log));
    m_behaviours.push_back(std::make_unique<ClockChip>(m_memory, m_log));
    // Registration follows the order of the vector, which is what puts the journal ahead of the
    // others.
    for (const std::unique_ptr<ReferenceBehaviour>& behaviour : m_behaviours)
    {
        m_gic.addBehaviour(behaviour.get());
    }
}

// One byte takes 173611 ns and 100 bytes 17361111 ns, about 17.4 ms. Multiplying before dividing
// keeps the rounding below 1 ns per call, where summing rounded bytes would let it grow with the
// length.
std::chrono::nanoseconds DockSimulator::wireTime(size_t bytes) const
{
    // 57600 baud, 10 bits a byte.
    return std::chrono::nanoseconds(static_cast<long long>(bytes) * 10000000000LL / 57600);
}

// The text is made at once, so the writer gets the memory as it is now, whatever later requests
// change in it.
void DockSimulator::saveMemory()
{
    if (!m_options.memoryFile.empty())
    {
        m_files.replace(m_options.memoryFile, m_memory.toText());
    }
}

// Each byte read asks for one answer, whatever its value: "abc" gives three "synced" lines. The
// answers go through m_files, the writer that also takes the memory saves, and not straight to
// standard output. Bytes beyond the 64 read here stay in the pipe and wake the next wait.
void DockSimulator::readSyncRequests()
{
    char bytes[64];
    const ssize_t n = ::read(m_syncInput, bytes, sizeof bytes);
    if (n <= 0)
    {
        if (n == 0 || (errno != EINTR && errno != EAGAIN))
        {
            // At the end of the pipe or on a lasting error the input is given up. run then leaves
            // it out of its wait; a closed pipe would otherwise end each wait at once.
            m_syncInput = -1;
        }
        return;
    }
    for (ssize_t i = 0; i < n; ++i)
    {
        m_files.append(STDOUT_FILENO, "synced\n");
    }
}

// Reads until a read brings nothing, so the descriptor must not block or the whole loop would
// stand still here. m_lineEmptyAt is the last moment the line is known to have been empty, which
// bounds the age of new bytes: empty at 100 ms and read at 103 ms gives a slack of 3 ms.
void DockSimulator::readLine()
{
    uint8_t buffer[4096];
    for (;;)
    {
        // A read takes what the line holds at some moment after `before`: what a later read
        // finds came after that.
        const Clock::time_point before = Clock::now();
        const ssize_t n = ::read(m_pty.fd(), buffer, sizeof buffer);
        if (n <= 0)
        {
            m_lineEmptyAt = before;
            return;
        }
        const Clock::time_point now = Clock::now();
        receive(Bytes(buffer, buffer + n), now, now - m_lineEmptyAt);
        m_lineEmptyAt = before;
    }
}

void DockSimulator::receive(const Bytes& bytes, Clock::time_point now, Clock::duration slack)
{
    // Example for a free line: 10 bytes read at 0 ms arrive at 1.736 ms; 10 more read at 1 ms
    // queue up behind them and arrive at 3.472 ms. m_rxFree never goes back, so m_arriving stays
    // sorted and run need only look at its front.
    if (m_options.pace)
    {
        // The bytes count as arrived once the line could have carried them.
        m_rxFree = std::max(m_rxFree, now) + wireTime(bytes.size());
        m_arriving.push_back(Arriving{m_rxFree, slack, bytes});
        return;
    }
    take(bytes, now, slack);
}

// `at` is when the bytes count as arrived, which with pacing can lie before the current time; the
// answers are timed from it.
void DockSimulator::take(const Bytes& bytes, Clock::time_point at, Clock::duration slack)
{
    if (!m_radio || m_state != State::BootLoader)
    {
        for (const FrameReader::Event& event : m_reader.feed(bytes.data(), bytes.size()))
        {
            handleFrame(event, at);
        }
        return;
    }
    // The boot loader passes the line on to the radio module; its own requests are
    // the frames, which begin with FF (a byte no AT text holds). An upload takes all.
    for (uint8_t byte : bytes)
    {
        // The state is tested again for each byte because a frame handled in this loop may restart
        // the tool, after which the rest no longer belongs to the radio. A byte outside a frame
        // goes to the radio unless it is FF; from FF on, bytes go to the frame reader until
        // nothing is pending there. So "AT" followed by a frame is split at the FF.
        if (m_state == State::BootLoader &&
            (m_radio->takesEverything() || (m_reader.pending() == 0 && byte != 0xFF)))
        {
            m_radio->feed(byte, at, slack);
            continue;
        }
        for (const FrameReader::Event& event : m_reader.feed(&byte, 1))
        {
            handleFrame(event, at);
        }
    }
    collectRadio(at);
}

// Needs m_radio to be set; both callers have tested it. An output whose time has passed is due
// now, and it is queued as text, not as a frame.
void DockSimulator::collectRadio(Clock::time_point now)
{
    for (RadioModule::Output& out : m_radio->takeOutput())
    {
        queue(std::move(out.bytes), std::max(out.due, now), false);
    }
}

// The order of the tests decides what the fault numbers count. Frames that fail the line settings
// or the frame check get no number, while frames ignored during a restart or a hang-up do. `now`
// is the arrival time, and the answer delay starts from it.
void DockSimulator::handleFrame(const FrameReader::Event& event, Clock::time_point now)
{
    m_log.frame("RX", event.raw);
    // A PC whose line is set otherwise than the dock's reaches no tool: not even a frame.
    const std::string line = LineSettings::differences(m_pty.fd());
    if (!line.empty())
    {
        m_log.note("frame not answered: the line is set to " + line +
                   ", the dock speaks 57600 baud, 8 data bits, no parity, one stop bit, no flow control");
        return;
    }
    if (!event.ok)
    {
        m_log.note("frame rejected: " + event.reason);
        return;
    }
    // A repeated frame keeps the number of the first one and has `first` false. Counters that must
    // not move twice for one request test that flag.
    m_received = m_receivedNumbers.take(event.packet);
    if (!m_received.first)
    {
        m_log.note("received frame sends request " + std::to_string(m_received.value) + " again");
    }
    if (m_state == State::Restarting)
    {
        m_log.note("frame ignored: the tool is restarting");
        return;
    }
    if (m_hangup)
    {
        // The line is going dead: what the PC sends after the last answer is not answered.
        m_log.note("frame ignored: the line is hanging up");
        return;
    }
    const FaultPlan& faults = m_options.faults;
    // Tested for the first sending only: when the PC repeats the unanswered frame after the
    // restart, the tool must not restart again. The mute below has no such test, so repeats of a
    // muted frame stay unanswered as well.
    if (m_received.first && faults.restartsAt(m_received.value))
    {
        m_log.note("fault: the tool restarts at received frame " + std::to_string(m_received.value));
        restart(Reply::Restart::ToApplication, now, true);
        return;
    }
    if (faults.mutes(m_received.value))
    {
        m_log.note("fault: received frame " + std::to_string(m_received.value) + " not answered");
        return;
    }
    // Link frames (kind 0) are neither requests nor counted as such.
    const bool request = !event.packet.empty() && event.packet[0] != 0x00;
    if (request && m_received.first)
    {
        ++m_requests;
    }
    // A request sent again is the last one.
    if (request && faults.mutesRequest(m_requests))
    {
        m_log.note("fault: request " + std::to_string(m_requests) + " not answered");
        return;
    }
    m_link.onFrame(now);
    // Cleared before dispatch, which sets it for boot requests; a value left from the last frame
    // would spoil this answer.
    m_answerFault = AnswerFault::None;
    const Reply reply = dispatch(event.packet, now);
    const Clock::time_point due = now + faults.answerDelay();
    // The increment sits inside the condition, so m_answers counts just the requests that got an
    // answer, and it stands before the last test so that boot answers with a planned fault of
    // their own are counted too. Reordering these terms would shift the numbers of lost answers.
    if (!reply.packets.empty() && request && faults.dropsAnswer(++m_answers) &&
        m_answerFault == AnswerFault::None)
    {
        m_log.note("fault: answer " + std::to_string(m_answers) + " lost");
        m_answerFault = AnswerFault::Drop;
    }
    for (const Bytes& packet : reply.packets)
    {
        sendPacket(packet, due, m_answerFault);
    }
    if (reply.memoryChanged)
    {
        saveMemory();
    }
    // The pause of the restart runs from when the answer is due, not from the request. restart
    // leaves m_output alone, so the answer queued above still goes out.
    if (reply.restart != Reply::Restart::None)
    {
        restart(reply.restart, due, false);
    }
    if (faults.hangsUpAfter(m_received.value) && !m_hangup)
    {
        m_log.note("fault: hanging up after received frame " + std::to_string(m_received.value));
        // Only marks the end: run goes on until the queued output is written and then closes the
        // line.
        m_hangup = true;
    }
}

// Chooses by the first byte, the packet kind. An empty reply is a normal result and means that the
// PC hears nothing.
Reply DockSimulator::dispatch(const Bytes& packet, Clock::time_point now)
{
    Reply reply;
    if (packet.empty())
    {
        m_log.note("empty packet dropped");
        return reply;
    }
    switch (packet[0])
    {
    case 0x00:
    {
        // A link packet is exactly its kind and one code byte.
        if (packet.size() != 2)
        {
            m_log.note("link packet of " + std::to_string(packet.size()) + " bytes dropped");
            return reply;
        }
        if (m_state != State::Application)
        {
            m_log.note("link packet ignored by the boot loader");
            return reply;
        }
        const uint8_t code = packet[1];
        if (code == LinkState::kFullDuplex)
        {
            m_gic.linkStarted();
        }
        // A result of 0 means there is nothing to answer; the branches below merely note why.
        const uint8_t answer = m_link.onLcp(code, now);
        if (answer)
        {
            reply.packets.push_back(Bytes{0x00, answer});
        }
        else if (code == LinkState::kKeepAlive)
        {
            m_log.note("keep-alive ignored: the link is not started");
        }
        else
        {
            m_log.note("unknown link code " + FrameLog::hex(Bytes{code}) + " ignored");
        }
        return reply;
    }
    case GicPacket::kKind:
    {
        GicPacket gic;
        // The size is tested before the address byte is read. The state of the main board plays no
        // part here, so the display board gets its packets while the main board is in its boot
        // loader too. A packet that cannot be parsed goes on to the main board's handling.
        if (m_display && packet.size() > 1 && packet[1] == DisplayBoard::kAddress &&
            GicPacket::parse(packet, gic))
        {
            return m_display->handleGic(gic);
        }
        return m_state == State::Application ? m_gic.handle(packet, now) : m_gic.refuse(packet);
    }
    case BootResponder::kKind:
    {
        // Boot requests to the display board leave here, before the numbering, so they neither use
        // up boot request numbers nor meet the boot faults planned by number or command.
        if (m_display && packet.size() > 1 && packet[1] == DisplayBoard::kAddress)
        {
            return m_display->handleBoot(packet, now);
        }
        m_boot.setInBootLoader(m_options.bootLoaderRecord && m_state == State::BootLoader);
        m_bootRequest = m_bootNumbers.take(packet);
        if (m_options.faults.bootMutes(m_bootRequest.value))
        {
            m_log.note("fault: boot request " + std::to_string(m_bootRequest.value) + " not answered");
            return reply;
        }
        // Byte 3 is the command, hence the minimum of four bytes. Occurrences are counted per
        // command and include repeats: the third packet with the same command has occurrence 3.
        // When both faults are planned for it, the drop wins over the wrong CRC.
        if (packet.size() >= 4)
        {
            const uint8_t command = packet[3];
            const unsigned occurrence = ++m_bootCommands[command];
            const FaultPlan& faults = m_options.faults;
            m_answerFault = faults.dropsBootAnswer(command, occurrence)      ? AnswerFault::Drop
                            : faults.corruptsBootAnswer(command, occurrence) ? AnswerFault::Crc
                                                                             : AnswerFault::None;
        }
        return m_boot.handle(packet, now, m_options.faults.stuckBusy(m_bootRequest.value));
    }
    default:
        m_log.note("unknown packet kind " + FrameLog::hex(Bytes{packet[0]}) + " dropped");
        return reply;
    }
}

// m_sent counts dropped frames too, so the numbers in the fault plan stay put when one frame is
// lost. Unrequested packets from m_push pass through here and count as well.
void DockSimulator::sendPacket(const Bytes& packet, Clock::time_point due, AnswerFault fault)
{
    ++m_sent;
    const FaultPlan& faults = m_options.faults;
    if (faults.drops(m_sent) || fault == AnswerFault::Drop)
    {
        m_log.note("fault: sent frame " + std::to_string(m_sent) + " dropped: " + FrameLog::hex(packet));
        return;
    }
    Bytes bytes(faults.garbageBefore(m_sent), 0xA5);
    const uint16_t crc = FrameCodec::crc(packet.data(), packet.size());
    const bool corrupt = faults.corruptsCrc(m_sent) || fault == AnswerFault::Crc;
    // Flipping all 16 bits can never give the right value by chance: 0x1234 becomes 0xEDCB.
    const Bytes frame = FrameCodec::encode(packet, corrupt ? uint16_t(crc ^ 0xFFFF) : crc);
    if (corrupt)
    {
        m_log.note("fault: sent frame " + std::to_string(m_sent) + " with a wrong CRC");
    }
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    const auto pause = faults.splitPause(m_sent);
    // Leading garbage bytes are part of what is split: 11 bytes go as 5 and 6. The second half is
    // queued as a tail, so that no other output can get between the halves.
    if (pause.count() > 0 && bytes.size() >= 2)
    {
        m_log.note("fault: sent frame " + std::to_string(m_sent) + " in two halves " +
                   std::to_string(pause.count()) + " ms apart");
        const auto half = bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2);
        queue(Bytes(bytes.begin(), half), due, true);
        queue(Bytes(half, bytes.end()), due + pause, true, true);
        return;
    }
    queue(std::move(bytes), due, true);
}

// Keeps m_output sorted by due time, with equal times in the order they were queued: with 10 and
// 30 waiting, a new 20 goes between them and a new 10 after the first. Nothing is put ahead of an
// entry that is partly written or is a tail, as that would cut a frame in two; such output waits
// behind it even if it is due earlier.
void DockSimulator::queue(Bytes bytes, Clock::time_point due, bool frame, bool tail)
{
    auto at = m_output.end();
    while (at != m_output.begin() && std::prev(at)->due > due && std::prev(at)->written == 0 &&
           !std::prev(at)->tail)
    {
        --at;
    }
    m_output.insert(at, Output{due, std::move(bytes), frame, 0, false, tail});
}

// Queued as text, so a paced banner goes out in one piece. "Boot-Loader Start" with its line ends
// is 21 bytes, about 3.6 ms on the line.
void DockSimulator::banner(const char* text, Clock::time_point due)
{
    const std::string line = std::string("\r\n") + text + "\r\n";
    queue(Bytes(line.begin(), line.end()), due, false);
}

// Takes the tool down at once and brings it back through timers. With a pause of 500 ms, a start
// of the boot loader shows its banner after 500 ms and stays there; the application starts after
// 500 ms, or after 1000 ms when the way leads through the boot loader. Until then handleFrame
// ignores what arrives.
void DockSimulator::restart(Reply::Restart target, Clock::time_point at, bool throughBootLoader)
{
    m_state = State::Restarting;
    ++m_starts;
    // Drops a half-received frame, whose beginning would otherwise be joined to the first bytes
    // after the restart.
    m_reader.clear();
    if (m_radio)
    {
        m_radio->powerDown();
    }
    m_gic.reset();
    m_boot.reset();
    m_link.restart();
    const auto pause = std::chrono::milliseconds(m_options.restartMs);
    Clock::time_point when = at + pause;
    if (target == Reply::Restart::ToBootLoader || throughBootLoader)
    {
        const bool stay = target == Reply::Restart::ToBootLoader;
        // `when` is captured by value, so the banner keeps the planned time although `when` moves
        // on below and the loop may run the timer late.
        m_timers.push_back(Timer{when, [this, when, stay]()
                                 {
                                     m_log.note("boot loader started");
                                     banner("Boot-Loader Start", when);
                                     if (stay)
                                     {
                                         m_state = State::BootLoader;
                                         if (m_radio)
                                         {
                                             m_radio->powerUp(when);
                                         }
                                     }
                                 }});
        when += pause;
    }
    if (target == Reply::Restart::ToApplication)
    {
        // Remembers which start this is; a late start line compares it with m_starts to see
        // whether another restart has come since.
        const unsigned start = m_starts;
        m_timers.push_back(Timer{when, [this, when, start]()
                                 {
                                     ++m_appliStarts;
                                     m_memory.refreshApplicationVersion();
                                     // Set before the start line is considered, so the application
                                     // answers requests even when that line is late or left out.
                                     m_state = State::Application;
                                     if (!m_options.appliStartLine ||
                                         m_appliStarts == m_options.appliStartLineMissingAt)
                                     {
                                         m_log.note("application started without its start line");
                                         return;
                                     }
                                     m_log.note("application started");
                                     // With a delay of 300 ms and appliStartLateOnly at 2, the
                                     // first and third starts show their line at once and the
                                     // second 300 ms late. With appliStartLateOnly at 0 the delay
                                     // holds for each start.
                                     if (m_options.appliStartLateMs == 0 ||
                                         (m_options.appliStartLateOnly != 0 &&
                                          m_appliStarts != m_options.appliStartLateOnly))
                                     {
                                         banner("Appli Start", when);
                                         return;
                                     }
                                     // The line of this start only: a restart meanwhile drops it.
                                     const Clock::time_point late =
                                         when + std::chrono::milliseconds(m_options.appliStartLateMs);
                                     m_timers.push_back(Timer{late, [this, late, start]()
                                                              {
                                                                  if (start == m_starts)
                                                                  {
                                                                      m_log.note("start line, late");
                                                                      banner("Appli Start", late);
                                                                  }
                                                              }});
                                 }});
    }
}

// Returns false only when writing fails for good, which ends run. `blocked` reports that the pty
// takes no more for now, and the rest of the entry waits in m_output.
bool DockSimulator::writeLine(Clock::time_point now, bool& blocked)
{
    blocked = false;
    while (!m_output.empty() && m_output.front().due <= now)
    {
        Output& out = m_output.front();
        // An entry can need many writes, so logging and taking the line are done once, at its
        // first turn.
        if (!out.started)
        {
            out.started = true;
            m_log.frame(out.frame ? "TX" : "TX-TEXT", out.bytes);
            // Paced, the answer takes the line from the moment it was due (the request's
            // last byte in), not from when this loop came round to it.
            m_txFree = std::max(m_txFree, m_options.pace ? out.due : now);
        }
        size_t count = out.bytes.size() - out.written;
        if (m_options.pace)
        {
            // A byte goes to the pty once the line would have finished carrying it;
            // m_txFree is when the last byte written was done.
            // A start banner goes as one piece once all of it has been carried, as the
            // dock's USB chip hands over a short burst: the program knows a banner by its
            // length in one read.
            const size_t piece = out.frame ? 1 : count;
            if (now < m_txFree + wireTime(piece))
            {
                return true;
            }
            // Writes as many bytes as the line could have carried since m_txFree: 600 us after it,
            // three bytes of 173.6 us each. The test above guarantees at least one. m_txFree then
            // advances by the bytes written and not to `now`, so the remaining 79 us count towards
            // the next byte.
            count = out.frame ? std::min(count, static_cast<size_t>((now - m_txFree) / wireTime(1))) : count;
        }
        const ssize_t n = ::write(m_pty.fd(), out.bytes.data() + out.written, count);
        if (n < 0)
        {
            if (errno == EAGAIN || errno == EINTR)
            {
                blocked = true;
                return true;
            }
            m_log.note(std::string("write to the pty failed: ") + std::strerror(errno));
            return false;
        }
        out.written += static_cast<size_t>(n);
        if (m_options.pace)
        {
            m_txFree += wireTime(static_cast<size_t>(n));
        }
        if (out.written == out.bytes.size())
        {
            m_output.pop_front();
        }
    }
    return true;
}

// One pass takes arrivals, radio, timers, subscription packets and link expiry before it writes,
// so answers made in a pass can leave in the same pass. Returns 0 after a stop or a planned
// hang-up and 1 when the pty can no longer be written.
int DockSimulator::run(volatile std::sig_atomic_t& stop)
{
    // The loop's waits end on time (the kernel's default lets them run 50 us late), so a
    // paced byte goes when the line would have carried it.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    sigset_t unblocked;
    // The empty mask applies during ppoll alone. A signal the caller keeps blocked is let in
    // there, so one that comes between the test of `stop` and the wait still ends the wait.
    sigemptyset(&unblocked);
    while (!stop)
    {
        Clock::time_point now = Clock::now();
        while (!m_arriving.empty() && m_arriving.front().at <= now)
        {
            const Arriving arrived = std::move(m_arriving.front());
            m_arriving.pop_front();
            take(arrived.bytes, arrived.at, arrived.slack);
        }
        if (m_radio)
        {
            m_radio->tick(now);
            collectRadio(now);
        }
        // Due timers are moved out before they run because an action may add to m_timers, which
        // would invalidate the iterator. They run in the order they were added, so after a long
        // delay the boot loader still starts before the application.
        std::vector<Timer> due;
        for (auto it = m_timers.begin(); it != m_timers.end();)
        {
            if (it->due <= now)
            {
                due.push_back(std::move(*it));
                it = m_timers.erase(it);
            }
            else
            {
                ++it;
            }
        }
        for (Timer& timer : due)
        {
            timer.action();
        }
        if (m_push != nullptr && m_state == State::Application)
        {
            m_push->setPacketBytes(m_gic.gicLength());
            for (const Bytes& packet : m_push->takeDue(now))
            {
                sendPacket(packet, now);
            }
        }
        if (m_link.expire(now))
        {
            m_log.note("reset timer ran out: the link is down until the next start-up");
        }
        bool blocked = false;
        if (!writeLine(now, blocked))
        {
            m_pty.close();
            return 1;
        }
        if (m_radio)
        {
            m_radio->storeIfChanged();
        }
        // A default time point means not yet set, so the quiet time is measured from the first
        // pass that finds the output empty.
        if (m_hangup && m_output.empty() && m_hangupAt == Clock::time_point())
        {
            m_hangupAt = now;
        }
        // The line goes dead once the PC has taken the last answer (the pty hands bytes on a
        // moment after they are written), or after a while when it does not read.
        const auto quiet = now - m_hangupAt;
        if (m_hangup && m_output.empty() &&
            ((quiet > std::chrono::milliseconds(50) && m_pty.unread() == 0) ||
             quiet > std::chrono::seconds(2)))
        {
            m_log.note("line hung up");
            m_pty.close();
            return 0;
        }

        // Collects the earliest time at which anything has to happen. If nothing lowers it from
        // max(), the wait below has no time limit. New delayed work needs its deadline added here,
        // or it would run only when something else wakes the loop.
        Clock::time_point wake = Clock::time_point::max();
        if (!m_arriving.empty())
            wake = std::min(wake, m_arriving.front().at);
        for (const Timer& timer : m_timers)
            wake = std::min(wake, timer.due);
        if (m_push != nullptr && m_state == State::Application)
            wake = std::min(wake, m_push->deadline());
        if (m_radio)
        {
            wake = std::min(wake, m_radio->deadline());
            // Looking at the line often keeps the window of what is read next short.
            if (m_radio->watchStep() > Clock::duration::zero())
                wake = std::min(wake, now + m_radio->watchStep());
        }
        if (m_link.hasDeadline())
            wake = std::min(wake, m_link.deadline());
        // The PC emptying the pty does not wake the wait, so unread() is looked at every 5 ms.
        if (m_hangup)
            wake = std::min(wake, now + std::chrono::milliseconds(5));
        // The wake-up that sends a paced frame's last byte is kept on time: the program
        // waits for that byte, while a late wake-up for any earlier one only sends more at once.
        bool lastByte = false;
        // When the pty is full, POLLOUT does the waking; the front entry is already due, and its
        // time would make the loop spin.
        if (!m_output.empty() && !blocked)
        {
            const Output& front = m_output.front();
            const size_t piece = front.frame ? 1 : front.bytes.size() - front.written;
            const Clock::time_point next = front.due > now ? front.due : m_txFree + wireTime(piece);
            // The last test makes sure that no other deadline comes before this byte; the close
            // timing below must not hold up earlier work.
            lastByte = m_options.pace && front.frame && front.started &&
                       front.bytes.size() - front.written == 1 && next <= wake;
            wake = std::min(wake, next);
        }
        // Room to write is asked for only when blocked, since a pty with room would end each wait
        // immediately.
        pollfd lines[2] = {{m_pty.fd(), short(POLLIN | (blocked ? POLLOUT : 0)), 0},
                           {m_syncInput, POLLIN, 0}};
        const pollfd& line = lines[0];
        timespec timeout{};
        timespec* wait = nullptr;
        const Clock::time_point before = Clock::now();
        // Spins for at most the wake margin and then starts a new pass, in which writeLine finds
        // the byte due.
        if (lastByte && wake - before <= kWakeMargin)
        {
            // Too close for a timed wait: the rest is waited out on the clock.
            while (Clock::now() < wake)
            {
            }
            continue;
        }
        std::chrono::nanoseconds left{0};
        if (wake != Clock::time_point::max())
        {
            // Timed waits here end up to about 0.1 ms late: the last byte's wait ends early
            // and the loop comes round to wait out the rest.
            left = std::max(std::chrono::nanoseconds(0),
                            wake - before - (lastByte ? kWakeMargin : Clock::duration::zero()));
            // timespec wants the nanoseconds below one second: 1.5 s becomes 1 and 500000000.
            timeout.tv_sec = static_cast<time_t>(left.count() / 1000000000);
            timeout.tv_nsec = static_cast<long>(left.count() % 1000000000);
            wait = &timeout;
        }
        // With the sync input given up, the second entry is left out and its revents stay 0, so
        // the test below fails. An interrupted wait returns -1, matches no branch and leads back
        // to the test of `stop`.
        const int ready = ::ppoll(lines, m_syncInput >= 0 ? 2 : 1, wait, &unblocked);
        // Any event counts, not just input: a hang-up of the pipe has to reach readSyncRequests,
        // which then gives it up.
        if (ready > 0 && lines[1].revents != 0)
        {
            readSyncRequests();
        }
        if (ready > 0 && (line.revents & POLLIN))
        {
            readLine();
        }
        else if (ready == 0)
        {
            // A time-out looks at the line once more after its time has run.
            m_lineEmptyAt = std::min(before + left, Clock::now());
        }
        else if (ready > 0)
        {
            // Something other than input on the line ended the wait, so the line was still empty
            // after `before`.
            m_lineEmptyAt = before;
        }
    }
    m_log.note("stopped");
    m_pty.close();
    return 0;
}
