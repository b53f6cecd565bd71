#pragma once

#include "FrameCodec.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The tool's check of the message ids the PC numbers its GIC requests with, one sequence
// for each sender and address the tool is addressed as. A new request takes the next id
// (modulo 16). A few ahead are taken too, and the ids passed over then later: the PC's
// transaction layer may send a request queued later before one queued earlier, and the
// line may lose a request whole. A request sent again after a missing answer comes under the id before its last send, the same request;
// one sent again for the rest of an incomplete answer keeps the id, its start moved on
// and its count down by as much. Any other id does not step: the tool could not match
// its answer to the request, and refuses it, and the same request sent again after it.
// The sequences start afresh with the link and with a restart of the tool. The PC drops
// the sends of its requests while its link is not up, each resend under the id before:
// the first request the tool sees may have gone out under ids above the one it came
// under, as many as the PC's sends (which may go round all sixteen), so the next one may
// come under any id.
class MessageIdSequence
{
public:
    struct Request
    {
        uint8_t pcAddress = 0;
        uint8_t addressedAs = 0;
        uint8_t messageId = 0;
        uint8_t task = 0;
        uint8_t key = 0;
        std::vector<uint16_t> words;
    };

    enum class Step
    {
        New,       // a request to carry out
        SentAgain, // the last one again after a missing answer: answered as before
        Refused,   // the id does not step; `reason` says how
    };

    Step take(const Request& request, std::string& reason);
    // The answer given to the last request of the request's sequence.
    void keepAnswer(const Request& request, const std::vector<Bytes>& packets);
    // That answer under the request's message id.
    std::vector<Bytes> answerAgain(const Request& request) const;
    void clear() { m_sequences.clear(); }

    // How far ahead of the last request a new one may be numbered.
    static constexpr int kAhead = 8;

private:
    struct Sequence
    {
        uint8_t firstId = 0; // the id the last request was first sent under
        Request last;        // its last send
        std::vector<Bytes> answer;
        bool refused = false; // the last send seen was refused: `lastRefused` is that one
        Request lastRefused;
        uint16_t skipped = 0; // bit n: id n was passed over by a request further on, not seen since
        bool firstSeen = true; // the last request is the first seen: its first sends may have gone
    };

    static uint16_t keyOf(const Request& request)
    {
        return static_cast<uint16_t>((request.pcAddress << 8) | request.addressedAs);
    }
    static bool sameRequest(const Request& a, const Request& b)
    {
        return a.task == b.task && a.key == b.key && a.words == b.words;
    }
    static bool restOf(const Request& again, const Request& before);

    std::map<uint16_t, Sequence> m_sequences;
};
