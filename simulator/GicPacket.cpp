#include "GicPacket.h"

#include <algorithm>

bool GicPacket::parse(const Bytes& packet, GicPacket& out)
{
    if (packet.size() < kHeader || packet[0] != kKind)
    {
        return false;
    }
    const size_t length = packet[5];
    if (length > kMaxPayload || kHeader + length > packet.size())
    {
        return false;
    }
    out.destination = packet[1];
    out.source = packet[2];
    out.messageId = packet[3] >> 4;
    out.counter = packet[3] & 0x0F;
    out.attributes = packet[4] >> 4;
    out.more = (packet[4] & 0x08) != 0;
    out.payload.assign(packet.begin() + kHeader, packet.begin() + static_cast<long>(kHeader + length));
    return true;
}

uint8_t GicPacket::sizeClass(size_t payloadLength, size_t& slot)
{
    static const size_t kSlots[] = {4, 8, 16, 32, 64, 128, 254};
    for (uint8_t c = 0; c < 7; ++c)
    {
        if (payloadLength <= kSlots[c])
        {
            slot = kSlots[c];
            return c;
        }
    }
    slot = kSlots[6];
    return 6;
}

Bytes GicPacket::build() const
{
    size_t slot = 0;
    const uint8_t cls = sizeClass(payload.size(), slot);
    Bytes out(kHeader + slot, 0);
    out[0] = kKind;
    out[1] = destination;
    out[2] = source;
    out[3] = static_cast<uint8_t>(((messageId & 0x0F) << 4) | (counter & 0x0F));
    out[4] = static_cast<uint8_t>(((attributes & 0x0F) << 4) | (more ? 0x08 : 0) | cls);
    out[5] = static_cast<uint8_t>(payload.size());
    std::copy(payload.begin(), payload.end(), out.begin() + kHeader);
    return out;
}

void GicPacket::setMessageId(Bytes& packet, uint8_t messageId)
{
    if (packet.size() > 3)
    {
        packet[3] = static_cast<uint8_t>(((messageId & 0x0F) << 4) | (packet[3] & 0x0F));
    }
}

uint16_t GicPacket::word(size_t index) const
{
    if (2 * index + 1 >= payload.size())
    {
        return 0;
    }
    return static_cast<uint16_t>(payload[2 * index] | (payload[2 * index + 1] << 8));
}

std::vector<Bytes> GicPacket::buildMessage(const std::vector<uint16_t>& words, size_t perPacket) const
{
    std::vector<Bytes> packets;
    GicPacket packet = *this;
    packet.counter = 1;
    for (size_t at = 0; at < words.size(); at += perPacket)
    {
        const size_t end = std::min(words.size(), at + perPacket);
        packet.more = end < words.size();
        packet.payload.clear();
        for (size_t i = at; i < end; ++i)
        {
            packet.payload.push_back(static_cast<uint8_t>(words[i] & 0xFF));
            packet.payload.push_back(static_cast<uint8_t>(words[i] >> 8));
        }
        packets.push_back(packet.build());
        packet.counter = static_cast<uint8_t>(packet.counter % 15 + 1);
    }
    return packets;
}
