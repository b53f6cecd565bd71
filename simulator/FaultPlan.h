#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The faults asked for on the command line ("--fault KIND:ARGUMENT"), and the
// counting that decides when each one strikes. Sent frames and received frames
// are counted from 1 (banners are not frames).
class FaultPlan
{
public:
    enum class Kind
    {
        CorruptCrc, // crc:N      the N-th sent frame carries a wrong CRC
        Drop,       // drop:N     the N-th sent frame is not sent
        Delay,      // delay:MS   every answer goes out MS ms late
        Mute,       // mute:N     no answer to any frame after the N-th received one
        Hangup,     // hangup:N   the pty is closed once the N-th received frame is answered
        Garbage,    // garbage:C[@N]  C stray bytes before every sent frame, or before the N-th only
        Restart,    // restart:N  the tool restarts instead of answering the N-th received frame
        StuckBusy,  // busy:N     from the N-th boot request on, every boot answer is "work in progress"
    };

    struct Fault
    {
        Kind kind;
        unsigned value = 0; // N, MS or C
        unsigned at = 0;    // N of garbage; 0 = every frame
    };

    // Parses one --fault argument; false with a reason when it is not understood.
    bool add(const std::string& text, std::string& error);
    const std::vector<Fault>& faults() const { return m_faults; }

    // Decisions, given the 1-based number of the frame concerned.
    bool corruptsCrc(unsigned sentFrame) const;
    bool drops(unsigned sentFrame) const;
    unsigned garbageBefore(unsigned sentFrame) const;
    std::chrono::milliseconds answerDelay() const;
    bool mutes(unsigned receivedFrame) const;
    bool hangsUpAfter(unsigned receivedFrame) const;
    bool restartsAt(unsigned receivedFrame) const;
    bool stuckBusy(unsigned bootRequest) const;

private:
    const Fault* find(Kind kind) const;
    bool strikesAt(Kind kind, unsigned frame) const;

    std::vector<Fault> m_faults;
};
