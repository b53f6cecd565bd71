#include "FrameTraceMask.h"

#include <vector>

namespace YarvStackImplementationPkg
{

namespace
{
constexpr uint8_t MARK = 0xFF;
constexpr uint8_t KIND_GIC = 0x33;
constexpr size_t HEADER = 6;
// The reference requests: task byte, then the reference number as the key.
constexpr uint8_t TASK_SINGLE_READ = 19;
constexpr uint8_t TASK_SINGLE_WRITE = 20;
constexpr uint8_t TASK_WRITE = 27;
constexpr uint8_t TASK_READ = 28;
// An answer whose first word's low byte is this carries one more word before its data.
constexpr uint8_t ANSWER_WITH_OFFSET = 12;

// "HMI PSet password" and "HMI Calib. password": the display's access codes.
constexpr uint8_t kSecretReferences[] = {220, 221};

bool trailerAt(const uint8_t* bytes, size_t length, size_t at)
{
    return at + 2 < length && bytes[at] == MARK && bytes[at + 1] == MARK && bytes[at + 2] == MARK;
}

// A frame's body unstuffed, each decoded byte with the wire byte it begins at.
struct Body
{
    std::vector<uint8_t> bytes;
    std::vector<size_t> wireAt;
    // Where the decoding stopped: the trailer, or the end of a frame cut short.
    size_t end = 0;
    bool whole = false;
};

Body unstuff(const uint8_t* frame, size_t length)
{
    Body body;
    size_t stop = length;
    for (size_t at = 2; at < length; ++at)
    {
        if (trailerAt(frame, length, at))
        {
            stop = at;
            body.whole = true;
            break;
        }
    }
    size_t at = 2;
    while (at < stop)
    {
        if (frame[at] != MARK)
        {
            body.bytes.push_back(frame[at]);
            body.wireAt.push_back(at);
            ++at;
            continue;
        }
        if (at + 1 >= stop)
        {
            break;
        }
        // A run of marker bytes and its length; a length of 0 stands for nothing.
        for (uint8_t i = 0; i < frame[at + 1]; ++i)
        {
            body.bytes.push_back(MARK);
            body.wireAt.push_back(at);
        }
        at += frame[at + 1] == 0 ? 1 : 2;
    }
    body.end = at;
    return body;
}

uint16_t keyOf(uint8_t address, uint8_t messageId)
{
    return static_cast<uint16_t>((address << 8) | messageId);
}
} // namespace

bool FrameTraceMask::isSecretReference(uint8_t number)
{
    for (uint8_t secret : kSecretReferences)
    {
        if (secret == number)
        {
            return true;
        }
    }
    return false;
}

std::string FrameTraceMask::hex(const uint8_t* bytes, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (size_t i = 0; i < length; ++i)
    {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

size_t FrameTraceMask::maskFrom(const uint8_t* packet, size_t length, bool bSent, Exchange* pBegun) const
{
    const size_t none = static_cast<size_t>(-1);
    if (length < HEADER || packet[0] != KIND_GIC)
    {
        return none;
    }
    const uint8_t messageId = packet[3] >> 4;
    const bool bFirst = (packet[3] & 0x0F) == 1;
    // A request names its device as destination, an answer as source.
    const auto known = m_exchanges.find(keyOf(bSent ? packet[1] : packet[2], messageId));
    const Exchange exchange = known != m_exchanges.end() ? known->second : Exchange::Other;
    if (!bSent)
    {
        if (exchange != Exchange::SecretRead)
        {
            return none;
        }
        if (!bFirst)
        {
            return HEADER;
        }
        // The answer's first word, and the offset word that may follow it.
        return length > HEADER && packet[HEADER] == ANSWER_WITH_OFFSET ? HEADER + 4 : HEADER + 2;
    }
    if (!bFirst)
    {
        // A request's further packets carry only its words.
        return exchange == Exchange::SecretWrite ? HEADER : none;
    }
    if (length < HEADER + 2)
    {
        return none;
    }
    const uint8_t task = packet[HEADER];
    if (pBegun != nullptr)
    {
        *pBegun = Exchange::Other;
    }
    if (!isSecretReference(packet[HEADER + 1]))
    {
        return none;
    }
    switch (task)
    {
    case TASK_READ:
    case TASK_SINGLE_READ:
        if (pBegun != nullptr)
        {
            *pBegun = Exchange::SecretRead;
        }
        return none;
    case TASK_WRITE:
    case TASK_SINGLE_WRITE:
        if (pBegun != nullptr)
        {
            *pBegun = Exchange::SecretWrite;
        }
        // Task and key, then the offset and count words of a write, then the values.
        return HEADER + 2 + (task == TASK_WRITE ? 4 : 0);
    default:
        return none;
    }
}

std::string FrameTraceMask::frameText(const uint8_t* frame, size_t length, bool bSent, Exchange* pBegun,
                                      uint16_t* pKey) const
{
    const Body body = unstuff(frame, length);
    if (pKey != nullptr && body.bytes.size() >= HEADER)
    {
        *pKey = keyOf(body.bytes[1], body.bytes[3] >> 4);
    }
    const size_t from = maskFrom(body.bytes.data(), body.bytes.size(), bSent, pBegun);
    if (from >= body.bytes.size())
    {
        return hex(frame, length);
    }
    // The wire bytes before the first masked one as they are; from there on one mask per
    // byte of the packet and checksum, so that neither the values nor their stuffing show.
    const size_t cut = body.wireAt[from];
    size_t shown = 0;
    while (shown < body.bytes.size() && body.wireAt[shown] < cut)
    {
        ++shown;
    }
    std::string text = hex(frame, cut);
    for (size_t i = shown; i < body.bytes.size(); ++i)
    {
        text += MASK;
    }
    if (body.whole)
    {
        text += hex(frame + body.end, length - body.end);
    }
    else
    {
        for (size_t i = body.end; i < length; ++i)
        {
            text += MASK;
        }
    }
    return text;
}

std::string FrameTraceMask::sent(const uint8_t* frame, size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Exchange begun = Exchange::Other;
    uint16_t key = 0;
    const Body probe = unstuff(frame, length);
    const bool bFirst =
        probe.bytes.size() >= HEADER + 2 && probe.bytes[0] == KIND_GIC && (probe.bytes[3] & 0x0F) == 1;
    const std::string text = frameText(frame, length, true, &begun, &key);
    if (bFirst)
    {
        m_exchanges[key] = begun;
    }
    return text;
}

std::string FrameTraceMask::received(const uint8_t* frame, size_t length) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return frameText(frame, length, false, nullptr, nullptr);
}

std::string FrameTraceMask::receivedBytes(const uint8_t* bytes, size_t length) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string text;
    size_t at = 0;
    while (at < length)
    {
        size_t run = 0;
        while (at + run < length && bytes[at + run] == MARK)
        {
            ++run;
        }
        if (run < 2)
        {
            // Up to the next pair of marker bytes, which may begin a frame.
            size_t next = at + 1;
            while (next < length && !(bytes[next] == MARK && next + 1 < length && bytes[next + 1] == MARK))
            {
                ++next;
            }
            text += hex(bytes + at, next - at);
            at = next;
            continue;
        }
        // The last two of a run of marker bytes begin the frame.
        text += hex(bytes + at, run - 2);
        const size_t start = at + run - 2;
        size_t end = length;
        for (size_t i = start + 2; i < length; ++i)
        {
            if (trailerAt(bytes, length, i))
            {
                end = i + 3;
                break;
            }
        }
        text += frameText(bytes + start, end - start, false, nullptr, nullptr);
        at = end;
    }
    return text;
}

} // namespace YarvStackImplementationPkg
