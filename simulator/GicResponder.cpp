#include "GicResponder.h"

#include "SecretMask.h"
#include "SubscriptionPush.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr size_t kMaxRequestWords = 4096;
const uint16_t kGicLengths[] = {4, 8, 16, 32, 64, 128, 254};
} // namespace

GicResponder::GicResponder(ToolMemory& memory, LinkState& link, FrameLog& log)
    : m_memory(memory), m_link(link), m_log(log), m_gicLength(memory.identity.maxGicLength)
{
}

void GicResponder::reset()
{
    m_message = Message();
    m_sequence.clear();
    m_gicLength = m_memory.identity.maxGicLength;
    m_linkTimeout = 0;
    m_assignedAddress = 0;
    if (m_push != nullptr)
    {
        m_push->reset();
    }
}

bool GicResponder::accepts(uint8_t destination) const
{
    return destination == m_memory.identity.address || destination == kAnyDevice ||
           (m_assignedAddress != 0 && destination == m_assignedAddress);
}

Reply GicResponder::refuse(const Bytes& packet)
{
    GicPacket p;
    if (!GicPacket::parse(packet, p) || !accepts(p.destination) || p.counter != 1 || p.more)
    {
        return Reply();
    }
    Message m;
    m.pcAddress = p.source;
    m.addressedAs = p.destination;
    m.messageId = p.messageId;
    m.task = p.payload.size() > 0 ? p.payload[0] : 0;
    m.key = p.payload.size() > 1 ? p.payload[1] : 0;
    m_log.note("GIC request in the boot loader refused");
    return status(m, kNotInApplication);
}

Reply GicResponder::handle(const Bytes& packet, LinkState::Clock::time_point now)
{
    GicPacket p;
    if (!GicPacket::parse(packet, p))
    {
        if (packet.size() >= GicPacket::kHeader && accepts(packet[1]))
        {
            // A header with an impossible length: say so, under the request's message id.
            m_log.note("GIC packet with a bad length field refused");
            Message m;
            m.pcAddress = packet[2];
            m.addressedAs = packet[1];
            m.messageId = packet[3] >> 4;
            m_message = Message();
            return status(m, kMalformed);
        }
        m_log.note("malformed GIC packet dropped");
        return Reply();
    }
    const bool broadcast = p.destination == 0;
    if (!broadcast && !accepts(p.destination))
    {
        m_log.note("GIC packet for address " + std::to_string(p.destination) + " ignored");
        return Reply();
    }
    if (p.attributes == SubscriptionPush::kAcknowledgeAttributes && m_push != nullptr)
    {
        m_push->acknowledge(p);
        return Reply();
    }
    if (p.attributes != 0)
    {
        m_log.note("GIC packet with attributes " + std::to_string(p.attributes) + " ignored");
        return Reply();
    }
    Message refused;
    refused.pcAddress = p.source;
    refused.addressedAs = p.destination;
    refused.messageId = p.messageId;
    if (p.payload.size() % 2 != 0)
    {
        m_message = Message();
        m_log.note("GIC payload of odd length refused");
        return broadcast ? Reply() : status(refused, kMalformed);
    }
    if (p.counter == 1)
    {
        if (p.payload.size() < 2)
        {
            m_message = Message();
            m_log.note("GIC request without task and key refused");
            return broadcast ? Reply() : status(refused, kMalformed);
        }
        m_message = Message();
        m_message.open = true;
        m_message.pcAddress = p.source;
        m_message.addressedAs = p.destination;
        m_message.messageId = p.messageId;
        m_message.task = p.payload[0];
        m_message.key = p.payload[1];
        for (size_t i = 1; i < p.wordCount(); ++i)
        {
            m_message.words.push_back(p.word(i));
        }
    }
    else
    {
        if (!m_message.open || p.messageId != m_message.messageId || p.counter != m_message.nextCounter ||
            p.source != m_message.pcAddress)
        {
            refused.task = m_message.task;
            refused.key = m_message.key;
            m_message = Message();
            m_log.note("GIC packet out of sequence refused");
            return broadcast ? Reply() : status(refused, kOutOfSequence);
        }
        for (size_t i = 0; i < p.wordCount(); ++i)
        {
            m_message.words.push_back(p.word(i));
        }
    }
    m_message.nextCounter = static_cast<uint8_t>(m_message.nextCounter % 15 + 1);
    if (m_message.words.size() > kMaxRequestWords)
    {
        refused.task = m_message.task;
        refused.key = m_message.key;
        m_message = Message();
        m_log.note("GIC request longer than the tool takes refused");
        return broadcast ? Reply() : status(refused, kMalformed);
    }
    if (p.more)
    {
        return Reply();
    }
    const Message complete = m_message;
    m_message = Message();
    const MessageIdSequence::Request& request = complete;
    std::string why;
    const MessageIdSequence::Step step = m_sequence.take(request, why);
    const std::string what = "request of task " + std::to_string(complete.task) + " key " + std::to_string(complete.key);
    if (step == MessageIdSequence::Step::Refused)
    {
        // The tool could not match an answer to it: none is given.
        m_log.note(what + " to address " + std::to_string(complete.addressedAs) + " refused: " + why);
        return Reply();
    }
    if (broadcast)
    {
        // Every device takes a broadcast write; nobody answers it.
        if (complete.task == 27 && step == MessageIdSequence::Step::New)
        {
            Reply reply = writeReference(complete, false, now);
            reply.packets.clear();
            return reply;
        }
        m_log.note("broadcast of task " + std::to_string(complete.task) + " ignored");
        return Reply();
    }
    // A PC whose answer came late (or never) sends the same request again under the
    // message id before: the tool answers a resend with the answer it gave, under the
    // resend's id, and does not carry it out twice.
    if (step == MessageIdSequence::Step::SentAgain)
    {
        m_log.note(what + " sent again under message " + std::to_string(complete.messageId) + ": answered again");
        Reply again;
        again.packets = m_sequence.answerAgain(request);
        return again;
    }
    Reply reply = carryOut(complete, now);
    m_sequence.keepAnswer(request, reply.packets);
    return reply;
}

Reply GicResponder::carryOut(const Message& m, LinkState::Clock::time_point now)
{
    const ToolMemory::Identity& id = m_memory.identity;
    const uint16_t header = static_cast<uint16_t>(m.task | (m.key << 8));
    if (m.addressedAs == kAnyDevice && m.task != 3 && m.task != 17)
    {
        return status(m, kUnknownTask);
    }
    switch (m.task)
    {
    case 0:
        return data(m, header, {}, {id.llpVersion});
    case 1:
        return data(m, header, {}, {id.dlpVersion});
    case 2:
    case 40:
        return data(m, header, {}, {id.alpVersion});
    case 41:
        return data(m, header, {}, {id.deviceType});
    case 3:
        if (m.key == 4 || m.key == 5)
        {
            return data(m, header, {}, {id.deviceType, id.deviceId});
        }
        break;
    case 4:
    case 5:
        if (m.key != 2)
        {
            break;
        }
        if (m.words.empty())
        {
            return status(m, kMalformed);
        }
        if (m.task == 4)
        {
            m_linkTimeout = m.words[0];
            m_log.note("link time-out set to " + std::to_string(m_linkTimeout));
        }
        else
        {
            m_link.setResetTimer(m.words[0], now);
            m_log.note("reset timer set to " + std::to_string(m.words[0]) + " ms");
        }
        return status(m, 0);
    case 8:
        if (m.key == 0)
        {
            // The tool restarts into its boot loader instead of answering.
            Reply reply;
            reply.restart = Reply::Restart::ToBootLoader;
            return reply;
        }
        break;
    case 17:
        if (m.words.size() < 2)
        {
            return status(m, kMalformed);
        }
        if (m.words[0] != id.deviceType || m.words[1] != id.deviceId || m.key == 0 || m.key == kAnyDevice)
        {
            return status(m, kWrongIdentity);
        }
        m_assignedAddress = m.key;
        return status(m, 0);
    case 19:
    {
        auto it = m_memory.references.find(m.key);
        if (it == m_memory.references.end())
        {
            return status(m, kUnknownReference);
        }
        if (const uint8_t refused = beforeRead(m.key, now))
        {
            return status(m, refused);
        }
        return data(m, header, {}, {it->second.words[0]});
    }
    case 20:
    case 27:
        return writeReference(m, m.task == 20, now);
    case 25:
        if (m.key == 0)
        {
            return data(m, header, {}, {id.maxGicLength});
        }
        if (m.key == 2)
        {
            if (m.words.empty())
            {
                return status(m, kMalformed);
            }
            for (uint16_t length : kGicLengths)
            {
                if (length == m.words[0] && length <= id.maxGicLength)
                {
                    m_gicLength = length;
                    return status(m, 0);
                }
            }
            return status(m, kUnsupportedLength);
        }
        break;
    case 28:
        return readReference(m, now);
    case 32:
        return updateChecksum(m);
    case 34:
    case 36:
        if (m_push == nullptr)
        {
            break;
        }
        return status(m, m.task == 34 ? m_push->subscribe(m.pcAddress, m.addressedAs, m.key, m.words, now)
                                      : m_push->unsubscribe(m.key));
    default:
        break;
    }
    m_log.note("unknown GIC task " + std::to_string(m.task) + " key " + std::to_string(m.key));
    return status(m, kUnknownTask);
}

uint8_t GicResponder::beforeRead(uint8_t number, LinkState::Clock::time_point now)
{
    for (ReferenceBehaviour* behaviour : m_behaviours)
    {
        if (const uint8_t refused = behaviour->beforeRead(number, now))
        {
            return refused;
        }
    }
    return 0;
}

Reply GicResponder::readReference(const Message& m, LinkState::Clock::time_point now)
{
    auto it = m_memory.references.find(m.key);
    if (it == m_memory.references.end())
    {
        m_log.note("read of unknown reference " + std::to_string(m.key));
        return status(m, kUnknownReference);
    }
    if (m.words.size() < 2)
    {
        return status(m, kMalformed);
    }
    m_log.request("read " + std::to_string(m.key) + " " + std::to_string(m.words[0]) + " " +
                  std::to_string(m.words[1]));
    if (const uint8_t refused = beforeRead(m.key, now))
    {
        return status(m, refused);
    }
    const size_t offset = m.words[0], size = m.words[1];
    const std::vector<uint16_t>& words = it->second.words;
    if (offset + size > words.size())
    {
        m_log.note("read beyond reference " + std::to_string(m.key));
        return status(m, kOutOfRange);
    }
    size_t answered = size;
    for (ReferenceBehaviour* behaviour : m_behaviours)
    {
        answered = std::min(answered, behaviour->answeredWords(m.key, size));
    }
    std::vector<uint16_t> part(words.begin() + static_cast<long>(offset),
                               words.begin() + static_cast<long>(offset + answered));
    for (ReferenceBehaviour* behaviour : m_behaviours)
    {
        behaviour->shapeAnswer(m.key, part);
    }
    return data(m, static_cast<uint16_t>(kReadAnswer | (m.key << 8)), {m.words[0]}, part);
}

Reply GicResponder::writeReference(const Message& m, bool single, LinkState::Clock::time_point now)
{
    auto it = m_memory.references.find(m.key);
    if (it == m_memory.references.end())
    {
        m_log.note("write of unknown reference " + std::to_string(m.key));
        return status(m, kUnknownReference);
    }
    std::vector<uint16_t>& words = it->second.words;
    size_t offset = 0, count = 1;
    std::vector<uint16_t> values;
    // A write carries exactly the words it counts: one that brings more is refused whole
    // rather than cut to its count.
    if (single)
    {
        if (m.words.size() != 1)
        {
            m_log.note("single write of " + std::to_string(m.words.size()) + " words to reference " +
                       std::to_string(m.key) + " refused");
            return status(m, kMalformed);
        }
        values.push_back(m.words[0]);
    }
    else
    {
        if (m.words.size() < 2 || m.words.size() != 2 + size_t(m.words[1]))
        {
            m_log.note("write to reference " + std::to_string(m.key) +
                       " whose words do not match its count refused");
            return status(m, kMalformed);
        }
        offset = m.words[0];
        count = m.words[1];
        values.assign(m.words.begin() + 2, m.words.begin() + 2 + static_cast<long>(count));
    }
    std::string written = "write " + std::to_string(m.key) + " " + std::to_string(offset) + ":";
    for (uint16_t value : values)
    {
        char word[8];
        std::snprintf(word, sizeof word, " %04X", value);
        written += SecretMask::isSecretReference(m.key) ? std::string(" ****") : std::string(word);
    }
    m_log.request(written);
    if (offset + count > words.size())
    {
        // Refused whole: nothing of it is kept, not even the words that would fit.
        m_log.note("write beyond reference " + std::to_string(m.key) + " refused: " + std::to_string(count) +
                   " words at " + std::to_string(offset) + ", the reference holds " +
                   std::to_string(words.size()));
        return status(m, kOutOfRange);
    }
    for (ReferenceBehaviour* behaviour : m_behaviours)
    {
        if (const uint8_t refused = behaviour->beforeWrite(m.key, offset, values, now))
        {
            return status(m, refused);
        }
    }
    std::copy(values.begin(), values.end(), words.begin() + static_cast<long>(offset));
    if (it->second.group != 0)
    {
        m_memory.checksums.erase(it->second.group); // stale until the group is updated
    }
    Reply reply = status(m, 0);
    reply.memoryChanged = true;
    for (ReferenceBehaviour* behaviour : m_behaviours)
    {
        behaviour->afterWrite(m.key, offset, count, now, reply);
    }
    return reply;
}

Reply GicResponder::updateChecksum(const Message& m)
{
    // A tool of device type 0x8001 numbers its groups from 0 on the wire: CS1 is 0, CS10 is 9.
    const int group = m_memory.identity.deviceType == 0x8001 ? m.key + 1 : m.key;
    if (group < 1 || group > 10)
    {
        return status(m, kUnknownGroup);
    }
    if (m.words.size() < 2)
    {
        return status(m, kMalformed);
    }
    if (m.words[0] != m_memory.identity.deviceType || m.words[1] != m_memory.identity.deviceId)
    {
        m_log.note("checksum update with another device's identity refused");
        return status(m, kWrongIdentity);
    }
    m_memory.checksums[static_cast<uint8_t>(group)] = m_memory.groupChecksum(static_cast<uint8_t>(group));
    for (ReferenceBehaviour* behaviour : m_behaviours)
    {
        behaviour->afterChecksumUpdate(static_cast<uint8_t>(group));
    }
    Reply reply = status(m, 0);
    reply.memoryChanged = true;
    return reply;
}

Reply GicResponder::status(const Message& m, uint8_t value) const
{
    GicPacket answer;
    answer.destination = m.pcAddress;
    answer.source = m.addressedAs;
    answer.messageId = m.messageId;
    answer.counter = 1;
    answer.payload = {kTaskStatus, m.task, m.key, value};
    Reply reply;
    reply.packets.push_back(answer.build());
    return reply;
}

Reply GicResponder::data(const Message& m, uint16_t header, const std::vector<uint16_t>& header2,
                         const std::vector<uint16_t>& words) const
{
    std::vector<uint16_t> all{header};
    all.insert(all.end(), header2.begin(), header2.end());
    all.insert(all.end(), words.begin(), words.end());
    GicPacket answer;
    answer.destination = m.pcAddress;
    answer.source = m.addressedAs;
    answer.messageId = m.messageId;
    Reply reply;
    reply.packets = answer.buildMessage(all, std::max<size_t>(2, m_gicLength / 2));
    return reply;
}
