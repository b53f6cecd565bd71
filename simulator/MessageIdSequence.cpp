/*
 * Judges the id of a request against the sequence kept for its pair of addresses, and keeps the
 * last answer for sending again. take() decides first: a request it calls new is carried out and
 * its packets handed to keepAnswer(), while one sent again is served by answerAgain(). Ids count
 * modulo 16, so distances are taken round the circle.
 */
#include "MessageIdSequence.h"

#include "GicPacket.h"

#include <algorithm>

namespace
{
uint8_t before(uint8_t messageId)
{
    // Adding 15 is stepping back by one without going negative: 0 gives 15, 7 gives 6.
    return static_cast<uint8_t>((messageId + 15) % 16);
}
} // namespace

bool MessageIdSequence::restOf(const Request& again, const Request& before)
{
    if (again.task != before.task || again.key != before.key || again.words.size() != before.words.size() ||
        again.words.size() < 2 || !std::equal(again.words.begin() + 2, again.words.end(), before.words.begin() + 2))
    {
        return false;
    }
    // Start 100 with count 10, followed by start 104 with count 6, gives 4 both ways and is a
    // rest. The casts keep the differences right when a word wraps.
    const uint16_t offset = static_cast<uint16_t>(again.words[0] - before.words[0]);
    return offset != 0 && static_cast<uint16_t>(before.words[1] - again.words[1]) == offset;
}

MessageIdSequence::Step MessageIdSequence::take(const Request& request, std::string& reason)
{
    const auto found = m_sequences.find(keyOf(request));
    if (found == m_sequences.end())
    {
        // The first request since the link started: any id.
        m_sequences[keyOf(request)] = Sequence{request.messageId, request, {}, false, {}, 0, true};
        return Step::New;
    }
    Sequence& s = found->second;
    // Tested before the ordinary rules, since the id before a refused one could itself look like a
    // valid step.
    if (s.refused && sameRequest(request, s.lastRefused) && request.messageId == before(s.lastRefused.messageId))
    {
        s.lastRefused = request;
        reason = "message " + std::to_string(request.messageId) + " sends a refused request again";
        return Step::Refused;
    }
    if (sameRequest(request, s.last) && request.messageId == before(s.last.messageId))
    {
        // Only the id of the last send moves back; firstId stays. A request first sent under 5 and
        // again under 4 is still followed by 6.
        s.last.messageId = request.messageId;
        s.refused = false;
        return Step::SentAgain;
    }
    const int ahead = (request.messageId - s.firstId + 16) % 16;
    const bool rest = request.messageId == s.last.messageId && (sameRequest(request, s.last) || restOf(request, s.last));
    const uint16_t bit = static_cast<uint16_t>(1u << request.messageId);
    // A send of the last request is that request, whatever its id looks like.
    const bool next = !rest && (s.firstSeen || (ahead >= 1 && ahead <= kAhead));
    const bool passedOver = !rest && !next && (s.skipped & bit) != 0;
    if (rest || passedOver || next)
    {
        if (next)
        {
            // From firstId 3, a request under 6 marks 4 and 5 as passed over.
            for (int between = 1; between < ahead; ++between)
            {
                s.skipped = static_cast<uint16_t>(s.skipped | (1u << ((s.firstId + between) % 16)));
            }
            s.firstId = request.messageId;
            s.firstSeen = false;
            // Only the ids just behind the last new one may still come.
            uint16_t behind = 0;
            // With kAhead 8 this keeps the marks of the 7 ids behind the new one; for id 6 those
            // are 5 down to 0, and 15. Older marks would clash with the ids counted as ahead.
            for (int back = 1; back < 16 - kAhead; ++back)
            {
                behind = static_cast<uint16_t>(behind | (1u << ((s.firstId + 16 - back) % 16)));
            }
            s.skipped = static_cast<uint16_t>(s.skipped & behind);
        }
        if (!rest)
        {
            s.skipped = static_cast<uint16_t>(s.skipped & ~bit);
            // The old answer must not be given out for a different request before keepAnswer()
            // brings the new one.
            s.answer.clear();
        }
        s.last = request;
        s.refused = false;
        return Step::New;
    }
    s.refused = true;
    s.lastRefused = request;
    reason = "message " + std::to_string(request.messageId) + " does not step from " + std::to_string(s.firstId) +
             (s.last.messageId != s.firstId ? " (the last request went under " + std::to_string(s.last.messageId) + ")" : "");
    return Step::Refused;
}

void MessageIdSequence::keepAnswer(const Request& request, const std::vector<Bytes>& packets)
{
    const auto found = m_sequences.find(keyOf(request));
    if (found != m_sequences.end())
    {
        found->second.answer = packets;
    }
}

std::vector<Bytes> MessageIdSequence::answerAgain(const Request& request) const
{
    const auto found = m_sequences.find(keyOf(request));
    // Works on a copy, so the stored answer keeps its own ids.
    std::vector<Bytes> packets = found != m_sequences.end() ? found->second.answer : std::vector<Bytes>();
    for (Bytes& packet : packets)
    {
        GicPacket::setMessageId(packet, request.messageId);
    }
    return packets;
}
