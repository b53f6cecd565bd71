#include "FaultPlan.h"

#include <cstdlib>

namespace
{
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

bool FaultPlan::add(const std::string& text, std::string& error)
{
    static const struct
    {
        const char* name;
        Kind kind;
        bool zeroAllowed;
    } kNames[] = {
        {"crc", Kind::CorruptCrc, false},  {"drop", Kind::Drop, false},
        {"delay", Kind::Delay, true},      {"mute", Kind::Mute, true},
        {"hangup", Kind::Hangup, false},   {"garbage", Kind::Garbage, false},
        {"restart", Kind::Restart, false}, {"busy", Kind::StuckBusy, false},
    };
    const size_t colon = text.find(':');
    const std::string name = text.substr(0, colon);
    std::string argument = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    for (const auto& entry : kNames)
    {
        if (name != entry.name)
        {
            continue;
        }
        Fault fault{entry.kind, 0, 0};
        if (entry.kind == Kind::Garbage)
        {
            const size_t at = argument.find('@');
            if (at != std::string::npos)
            {
                if (!number(argument.substr(at + 1), fault.at) || fault.at == 0)
                {
                    error = "bad frame number in --fault " + text;
                    return false;
                }
                argument = argument.substr(0, at);
            }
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

unsigned FaultPlan::garbageBefore(unsigned sentFrame) const
{
    unsigned count = 0;
    for (const Fault& f : m_faults)
    {
        if (f.kind == Kind::Garbage && (f.at == 0 || f.at == sentFrame))
        {
            count += f.value;
        }
    }
    return count;
}

std::chrono::milliseconds FaultPlan::answerDelay() const
{
    const Fault* f = find(Kind::Delay);
    return std::chrono::milliseconds(f ? f->value : 0);
}

bool FaultPlan::mutes(unsigned receivedFrame) const
{
    const Fault* f = find(Kind::Mute);
    return f && receivedFrame > f->value;
}

bool FaultPlan::hangsUpAfter(unsigned receivedFrame) const
{
    const Fault* f = find(Kind::Hangup);
    return f && receivedFrame >= f->value;
}

bool FaultPlan::restartsAt(unsigned receivedFrame) const
{
    return strikesAt(Kind::Restart, receivedFrame);
}

bool FaultPlan::stuckBusy(unsigned bootRequest) const
{
    const Fault* f = find(Kind::StuckBusy);
    return f && bootRequest >= f->value;
}
