#include "SecretMask.h"

#include "FrameLog.h"
#include "GicPacket.h"
#include "ReferenceTable.h"

namespace
{
constexpr uint8_t kMark = 0xFF;
constexpr uint8_t kSingleRead = 19;
constexpr uint8_t kSingleWrite = 20;
constexpr uint8_t kWrite = 27;
constexpr uint8_t kRead = 28;
// An answer whose first word's low byte is 12 carries its offset word before the data.
constexpr uint8_t kAnswerWithOffset = 12;

uint16_t keyOf(uint8_t address, uint8_t messageId)
{
    return static_cast<uint16_t>((address << 8) | messageId);
}
} // namespace

bool SecretMask::isSecretReference(uint8_t number)
{
    static const uint8_t pset = referenceNumber("HMI PSet password");
    static const uint8_t calibration = referenceNumber("HMI Calib. password");
    return number == pset || number == calibration;
}

size_t SecretMask::maskFrom(const Bytes& packet, bool fromPc)
{
    const size_t none = packet.size();
    const size_t header = GicPacket::kHeader;
    if (packet.size() < header + 2 || packet[0] != GicPacket::kKind)
    {
        return none;
    }
    const bool first = (packet[3] & 0x0F) == 1;
    // The tool is the destination of a request, the source of an answer.
    const uint16_t key = keyOf(fromPc ? packet[1] : packet[2], packet[3] >> 4);
    const auto known = m_exchanges.find(key);
    const Exchange exchange = known != m_exchanges.end() ? known->second : Exchange::Other;
    if (!fromPc)
    {
        if (exchange != Exchange::SecretRead)
        {
            return none;
        }
        return !first ? header : (packet[header] == kAnswerWithOffset ? header + 4 : header + 2);
    }
    if (!first)
    {
        return exchange == Exchange::SecretWrite ? header : none;
    }
    const uint8_t task = packet[header];
    Exchange begun = Exchange::Other;
    size_t from = none;
    if (isSecretReference(packet[header + 1]))
    {
        if (task == kRead || task == kSingleRead)
        {
            begun = Exchange::SecretRead;
        }
        else if (task == kWrite || task == kSingleWrite)
        {
            begun = Exchange::SecretWrite;
            // Task and reference, the offset and count of a write, then its values.
            from = header + 2 + (task == kWrite ? 4 : 0);
        }
    }
    m_exchanges[key] = begun;
    return from;
}

std::string SecretMask::text(const Bytes& bytes, bool fromPc)
{
    // The frame's start: the last two of the first run of marker bytes; its end: the
    // first three marker bytes after it.
    size_t start = 0;
    while (start + 1 < bytes.size() && !(bytes[start] == kMark && bytes[start + 1] == kMark))
    {
        ++start;
    }
    while (start + 2 < bytes.size() && bytes[start + 2] == kMark)
    {
        ++start;
    }
    size_t end = start + 2;
    while (end + 2 < bytes.size() &&
           !(bytes[end] == kMark && bytes[end + 1] == kMark && bytes[end + 2] == kMark))
    {
        ++end;
    }
    if (start + 1 >= bytes.size() || end + 2 >= bytes.size())
    {
        return FrameLog::hex(bytes);
    }
    const Bytes body = FrameCodec::unstuff(bytes.data() + start + 2, end - start - 2);
    if (body.size() < 2)
    {
        return FrameLog::hex(bytes);
    }
    const Bytes packet(body.begin(), body.end() - 2);
    const size_t from = maskFrom(packet, fromPc);
    if (from >= packet.size())
    {
        return FrameLog::hex(bytes);
    }
    // What comes before the masked bytes as the line carried it (stuffed again); then a
    // mask for each byte of the packet's rest and of the checksum.
    Bytes shown(bytes.begin(), bytes.begin() + static_cast<long>(start + 2));
    const Bytes head = FrameCodec::stuff(Bytes(packet.begin(), packet.begin() + static_cast<long>(from)));
    shown.insert(shown.end(), head.begin(), head.end());
    std::string line = FrameLog::hex(shown);
    for (size_t i = from; i < body.size(); ++i)
    {
        line += " **";
    }
    return line + " " + FrameLog::hex(Bytes(bytes.begin() + static_cast<long>(end), bytes.end()));
}
