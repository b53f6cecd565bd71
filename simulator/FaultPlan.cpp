/*
 * Turns each fault text into an entry of m_faults, then answers questions about that list. The
 * input checks are in add, and the decisions rely on what it refuses. They are const and keep no
 * counts: the caller passes in the number of the frame, request or command concerned. A decision
 * matches an exact number, compares with the first entry of its kind, or adds up every entry that
 * applies; dropsAnswer alone works by remainder.
 */
#include "FaultPlan.h"

#include "TextParse.h"

#include <cstdlib>

namespace
{
// Takes decimal digits only, so a sign, a space or an empty text is refused. The limit of nine
// digits keeps the value at 999999999 or less, which fits a 32-bit unsigned.
bool number(const std::string& text, unsigned& value)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    {
        return false;
    }
    value = static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
    return true;
}
} // namespace

// An entry is stored only once its whole text is understood, so a false return leaves m_faults as
// it was. A kind given several times gets an entry each time.
bool FaultPlan::add(const std::string& text, std::string& error)
{
    // Zero must stay refused for drop-every because dropsAnswer divides by the value. Where
    // takesAt is false the "@" stays in the argument and number refuses it, as in drop:3@2.
    static const struct
    {
        const char* name;
        Kind kind;
        bool zeroAllowed;
        bool takesAt;
    } kNames[] = {
        {"crc", Kind::CorruptCrc, false, false},   {"drop", Kind::Drop, false, false},
        {"delay", Kind::Delay, true, false},       {"mute", Kind::Mute, true, false},
        {"hangup", Kind::Hangup, false, false},    {"garbage", Kind::Garbage, false, true},
        {"restart", Kind::Restart, false, false},  {"busy", Kind::StuckBusy, false, false},
        {"split", Kind::Split, false, true},
        {"boot-drop", Kind::BootDrop, true, true}, {"boot-crc", Kind::BootCrc, true, true},
        {"at-mute", Kind::AtMute, true, false},    {"at-error", Kind::AtError, false, false},
        {"at-delay", Kind::AtDelay, false, true},  {"at-split", Kind::AtSplit, false, true},
        {"at-echo", Kind::AtEcho, false, false},   {"at-garbage", Kind::AtGarbage, false, true},
        {"at-noise", Kind::AtNoise, false, true},  {"boot-mute", Kind::BootMute, false, false},
        {"drop-every", Kind::DropEvery, false, false},
        {"mute-requests", Kind::MuteRequests, true, false},
    };
    // Only the first colon splits, so an AT command line after "@" may hold colons of its own.
    const size_t colon = text.find(':');
    const std::string name = text.substr(0, colon);
    std::string argument = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    for (const auto& entry : kNames)
    {
        if (name != entry.name)
        {
            continue;
        }
        Fault fault{entry.kind, 0, 0, std::string()};
        if (entry.takesAt)
        {
            const size_t at = argument.find('@');
            // The radio module's faults also take the command line they strike.
            const bool atKind = entry.kind == Kind::AtDelay || entry.kind == Kind::AtSplit ||
                                entry.kind == Kind::AtGarbage || entry.kind == Kind::AtNoise;
            // The npos test must come before compare, since npos + 1 wraps to 0 and would look at
            // the start of the argument. at-delay:500@ATZ gives value 500 and command ATZ;
            // at-delay:500@2 gives value 500 and at 2.
            const bool atCommand =
                atKind && at != std::string::npos && argument.compare(at + 1, 2, "AT") == 0;
            if (atCommand)
            {
                fault.command = argument.substr(at + 1);
                argument = argument.substr(0, at);
            }
            else if (at != std::string::npos)
            {
                // An explicit 0 is refused because at == 0 already stands for no number given.
                if (!number(argument.substr(at + 1), fault.at) || fault.at == 0)
                {
                    error = "bad frame number in --fault " + text;
                    return false;
                }
                argument = argument.substr(0, at);
            }
        }
        if (entry.kind == Kind::BootDrop || entry.kind == Kind::BootCrc)
        {
            // A command byte in hex; the first request of that command unless "@K".
            unsigned long command = 0;
            if (!TextParse::hex(argument, 0xFF, command))
            {
                error = "bad command byte in --fault " + text;
                return false;
            }
            fault.value = static_cast<unsigned>(command);
            // strikesBootAnswer compares at exactly and has no "every" case, so the default is
            // filled in here: boot-drop:1A is stored as value 26, at 1.
            fault.at = fault.at == 0 ? 1 : fault.at;
            m_faults.push_back(fault);
            return true;
        }
        if (!number(argument, fault.value) || (fault.value == 0 && !entry.zeroAllowed))
        {
            error = "bad number in --fault " + text;
            return false;
        }
        m_faults.push_back(fault);
        return true;
    }
    error = "unknown fault kind in --fault " + text;
    return false;
}

// Gives the first entry of the kind, or null, so a second mute or delay is not consulted. The
// pointer leads into m_faults and may dangle after the next add.
const FaultPlan::Fault* FaultPlan::find(Kind kind) const
{
    for (const Fault& fault : m_faults)
    {
        if (fault.kind == kind)
        {
            return &fault;
        }
    }
    return nullptr;
}

// Looks through all entries, so crc:2 and crc:5 together strike both frames.
bool FaultPlan::strikesAt(Kind kind, unsigned frame) const
{
    for (const Fault& f : m_faults)
    {
        if (f.kind == kind && f.value == frame)
        {
            return true;
        }
    }
    return false;
}

bool FaultPlan::corruptsCrc(unsigned sentFrame) const
{
    return strikesAt(Kind::CorruptCrc, sentFrame);
}

bool FaultPlan::drops(unsigned sentFrame) const
{
    return strikesAt(Kind::Drop, sentFrame);
}

bool FaultPlan::dropsAnswer(unsigned answer) const
{
    for (const Fault& f : m_faults)
    {
        // drop-every:3 takes answers 3, 6, 9 and so on. Counting has to start at 1, as 0 would
        // match whatever the divisor.
        if (f.kind == Kind::DropEvery && answer % f.value == 0)
        {
            return true;
        }
    }
    return false;
}

unsigned FaultPlan::sumAt(Kind kind, unsigned number) const
{
    unsigned sum = 0;
    for (const Fault& f : m_faults)
    {
        // With garbage:2 and garbage:3@5, frame 5 gets 5 bytes and the other frames get 2.
        if (f.kind == kind && (f.at == 0 || f.at == number))
        {
            sum += f.value;
        }
    }
    return sum;
}

unsigned FaultPlan::garbageBefore(unsigned sentFrame) const
{
    return sumAt(Kind::Garbage, sentFrame);
}

std::chrono::milliseconds FaultPlan::splitPause(unsigned sentFrame) const
{
    return std::chrono::milliseconds(sumAt(Kind::Split, sentFrame));
}

std::chrono::milliseconds FaultPlan::answerDelay() const
{
    const Fault* f = find(Kind::Delay);
    // Delays do not add up, unlike the pauses of splitPause: delay:100 followed by delay:50 gives
    // 100 ms.
    return std::chrono::milliseconds(f ? f->value : 0);
}

bool FaultPlan::mutes(unsigned receivedFrame) const
{
    const Fault* f = find(Kind::Mute);
    // Strictly greater, so mute:3 still lets frame 3 be answered and silences frame 4 onward;
    // mute:0 silences from the first frame.
    return f && receivedFrame > f->value;
}

bool FaultPlan::mutesRequest(unsigned request) const
{
    const Fault* f = find(Kind::MuteRequests);
    return f && request > f->value;
}

bool FaultPlan::hangsUpAfter(unsigned receivedFrame) const
{
    const Fault* f = find(Kind::Hangup);
    // Holds at N and for every later number, while restartsAt holds at its number only.
    return f && receivedFrame >= f->value;
}

bool FaultPlan::restartsAt(unsigned receivedFrame) const
{
    return strikesAt(Kind::Restart, receivedFrame);
}

bool FaultPlan::stuckBusy(unsigned bootRequest) const
{
    const Fault* f = find(Kind::StuckBusy);
    // The N-th request is itself struck, hence >= where mutes has >: busy:1 covers the first
    // request too.
    return f && bootRequest >= f->value;
}

bool FaultPlan::bootMutes(unsigned bootRequest) const
{
    const Fault* f = find(Kind::BootMute);
    return f && bootRequest >= f->value;
}

bool FaultPlan::strikesBootAnswer(Kind kind, uint8_t command, unsigned occurrence) const
{
    for (const Fault& f : m_faults)
    {
        // The occurrence counts requests of this command byte alone: boot-drop:1A@2 strikes the
        // second 1A request, whatever other commands came between.
        if (f.kind == kind && f.value == command && f.at == occurrence)
        {
            return true;
        }
    }
    return false;
}

bool FaultPlan::dropsBootAnswer(uint8_t command, unsigned occurrence) const
{
    return strikesBootAnswer(Kind::BootDrop, command, occurrence);
}

bool FaultPlan::corruptsBootAnswer(uint8_t command, unsigned occurrence) const
{
    return strikesBootAnswer(Kind::BootCrc, command, occurrence);
}

bool FaultPlan::atMutesEscape() const
{
    const Fault* f = find(Kind::AtMute);
    // Only at-mute:0 reaches the escape sequence; at-mute:2 leaves it answered and silences from
    // command 3.
    return f && f->value == 0;
}

bool FaultPlan::atMutes(unsigned command) const
{
    const Fault* f = find(Kind::AtMute);
    return f && command > f->value;
}

bool FaultPlan::atError(unsigned command) const
{
    return strikesAt(Kind::AtError, command);
}

unsigned FaultPlan::sumAt(Kind kind, const AtCommand& command) const
{
    unsigned sum = 0;
    for (const Fault& f : m_faults)
    {
        if (f.kind != kind)
        {
            continue;
        }
        // A fault with a command line needs the exact text and ignores the command's number. With
        // at-delay:100 and at-delay:500@ATZ, the first ATZ waits 600 ms and the second 100 ms.
        const bool strikes = f.command.empty() ? f.at == 0 || f.at == command.number
                                               : f.command == command.line && command.occurrence == 1;
        sum += strikes ? f.value : 0;
    }
    return sum;
}

std::chrono::milliseconds FaultPlan::atDelay(const AtCommand& command) const
{
    return std::chrono::milliseconds(sumAt(Kind::AtDelay, command));
}

std::chrono::milliseconds FaultPlan::atSplit(const AtCommand& command) const
{
    return std::chrono::milliseconds(sumAt(Kind::AtSplit, command));
}

bool FaultPlan::atEchoes(unsigned command) const
{
    const Fault* f = find(Kind::AtEcho);
    return f && command >= f->value;
}

unsigned FaultPlan::atGarbage(const AtCommand& command) const
{
    return sumAt(Kind::AtGarbage, command);
}

unsigned FaultPlan::atNoise(const AtCommand& command) const
{
    return sumAt(Kind::AtNoise, command);
}
