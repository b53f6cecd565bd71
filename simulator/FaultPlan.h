#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The faults asked for on the command line ("--fault KIND:ARGUMENT"), and the
// counting that decides when each one strikes. Sent frames and received frames
// are counted from 1 (banners are not frames); a received frame, or a boot request,
// that sends the last request again keeps that request's number (RequestNumbers).
class FaultPlan
{
public:
    enum class Kind
    {
        CorruptCrc, // crc:N      the N-th sent frame carries a wrong CRC
        Drop,       // drop:N     the N-th sent frame is not sent
        DropEvery,  // drop-every:N  every N-th answer to a request (link frames not counted) is not sent
        Delay,      // delay:MS   every answer goes out MS ms late
        Mute,       // mute:N     no answer to any frame after the N-th received one
        MuteRequests, // mute-requests:N  no answer to any request after the N-th (link frames
                      //                  are neither counted nor left unanswered)
        Hangup,     // hangup:N   the pty is closed once the N-th received frame is answered
        Garbage,    // garbage:C[@N]  C stray bytes before every sent frame, or before the N-th only
        Split,      // split:MS[@N]   every sent frame (or the N-th) in two halves, MS ms apart
        Restart,    // restart:N  the tool restarts instead of answering the N-th received frame
        StuckBusy,  // busy:N     from the N-th boot request on, every boot answer is "work in progress"
        BootMute,   // boot-mute:N  from the N-th boot request on, no boot request is answered
        BootDrop,   // boot-drop:CC[@K]  the answer to the K-th boot request of command CC (hex) is not sent
        BootCrc,    // boot-crc:CC[@K]   that answer carries a wrong CRC
        // The radio module's AT commands, counted from 1 in command mode ("@CMD" in place of
        // "@N" strikes the first answer to the command line CMD, whatever its number):
        AtMute,    // at-mute:N          no answer after the N-th (0: not to the command-mode sequence either)
        AtError,   // at-error:N         "ERROR" in place of the N-th command's answer
        AtDelay,   // at-delay:MS[@N]    every answer (or the N-th) goes out MS ms late
        AtSplit,   // at-split:MS[@N]    every answer (or the N-th) in two halves, MS ms apart
        AtEcho,    // at-echo:N          from the N-th command on, each is echoed before its answer
        AtGarbage, // at-garbage:C[@N]   C stray bytes before every answer (or the N-th)
        AtNoise,   // at-noise:C[@N]     C printable stray bytes, no line end, the same way
    };

    struct Fault
    {
        Kind kind;
        unsigned value = 0;  // N, MS, C or the boot command CC
        unsigned at = 0;     // the N or K after "@"; 0 = every frame or command (K: 1)
        std::string command; // the AT command line after "@" (then `at` is 0)
    };

    // An AT command line as the module took it.
    struct AtCommand
    {
        unsigned number = 0;     // counted from 1 in command mode
        std::string line;        // without its line end
        unsigned occurrence = 0; // how often this line was taken so far, this time included
    };

    // Parses one --fault argument; false with a reason when it is not understood.
    bool add(const std::string& text, std::string& error);
    const std::vector<Fault>& faults() const { return m_faults; }

    // Decisions, given the 1-based number of the frame concerned.
    bool corruptsCrc(unsigned sentFrame) const;
    bool drops(unsigned sentFrame) const;
    // The `answer`-th answer to a request, from 1.
    bool dropsAnswer(unsigned answer) const;
    unsigned garbageBefore(unsigned sentFrame) const;
    std::chrono::milliseconds splitPause(unsigned sentFrame) const;
    std::chrono::milliseconds answerDelay() const;
    bool mutes(unsigned receivedFrame) const;
    bool mutesRequest(unsigned request) const;
    bool hangsUpAfter(unsigned receivedFrame) const;
    bool restartsAt(unsigned receivedFrame) const;
    bool stuckBusy(unsigned bootRequest) const;
    bool bootMutes(unsigned bootRequest) const;
    // The answer to the `occurrence`-th boot request (from 1) of this command byte.
    bool dropsBootAnswer(uint8_t command, unsigned occurrence) const;
    bool corruptsBootAnswer(uint8_t command, unsigned occurrence) const;
    bool atMutesEscape() const;
    bool atMutes(unsigned command) const;
    bool atError(unsigned command) const;
    std::chrono::milliseconds atDelay(const AtCommand& command) const;
    std::chrono::milliseconds atSplit(const AtCommand& command) const;
    bool atEchoes(unsigned command) const;
    unsigned atGarbage(const AtCommand& command) const;
    unsigned atNoise(const AtCommand& command) const;

private:
    const Fault* find(Kind kind) const;
    bool strikesAt(Kind kind, unsigned frame) const;
    bool strikesBootAnswer(Kind kind, uint8_t command, unsigned occurrence) const;
    // The sum of the values of the faults of this kind that apply to `number`.
    unsigned sumAt(Kind kind, unsigned number) const;
    unsigned sumAt(Kind kind, const AtCommand& command) const;

    std::vector<Fault> m_faults;
};
