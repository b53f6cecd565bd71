/*
 * Assembles packets byte by byte: feed collects them in m_packet, and check judges a full one and
 * appends a good payload to m_data. start must run before another upload, as it resets the buffers
 * and the expected block number.
 */
#include "XmodemReceiver.h"

uint16_t XmodemReceiver::crc(const uint8_t* data, size_t length)
{
    uint16_t c = 0;
    for (size_t i = 0; i < length; ++i)
    {
        c = static_cast<uint16_t>(c ^ (data[i] << 8));
        for (int bit = 0; bit < 8; ++bit)
        {
            c = (c & 0x8000) ? static_cast<uint16_t>((c << 1) ^ 0x1021) : static_cast<uint16_t>(c << 1);
        }
    }
    return c;
}

void XmodemReceiver::start()
{
    m_packet.clear();
    m_data.clear();
    m_expected = 1;
    m_packets = 0;
}

bool XmodemReceiver::dropPartial()
{
    const bool had = !m_packet.empty();
    m_packet.clear();
    return had;
}

XmodemReceiver::Event XmodemReceiver::feed(uint8_t byte)
{
    // Control bytes count only between packets; inside one, a byte equal to EOT or CAN is plain
    // data.
    if (m_packet.empty())
    {
        switch (byte)
        {
        case kSoh:
            break;
        case kEot:
            return Event::Done;
        case kCan:
            return Event::Cancelled;
        default:
            return Event::Abandoned;
        }
    }
    m_packet += static_cast<char>(byte);
    return m_packet.size() == kPacket ? check() : Event::None;
}

XmodemReceiver::Event XmodemReceiver::check()
{
    const auto* p = reinterpret_cast<const uint8_t*>(m_packet.data());
    const uint8_t block = p[1];
    const uint16_t received = static_cast<uint16_t>((p[131] << 8) | p[132]);
    const bool good = static_cast<uint8_t>(255 - block) == p[2] && received == crc(p + 3, 128);
    const std::string payload = m_packet.substr(3, 128);
    m_packet.clear();
    if (!good)
    {
        return Event::Nak;
    }
    // After block 255 m_expected wraps to 0, so a repeat of 255 still matches here. The packet
    // count keeps block 0 from passing as a repeat before block 1 has come.
    if (block == static_cast<uint8_t>(m_expected - 1) && m_packets > 0)
    {
        return Event::Ack; // the sender missed our acknowledgement
    }
    if (block != m_expected)
    {
        return Event::Nak;
    }
    if (m_data.size() + payload.size() > kMaxData)
    {
        return Event::Cancelled;
    }
    m_data += payload;
    ++m_packets;
    ++m_expected;
    return Event::Ack;
}
