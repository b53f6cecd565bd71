/*
 * Gives a repeated packet its old number by comparing it with the last request of its kind, the
 * counter or message id set to 0 in both. The first byte picks the boot or the GIC path, and each
 * path remembers one request only. Anything else takes a new number.
 */
#include "RequestNumbers.h"

#include "BootResponder.h"
#include "GicPacket.h"

RequestNumbers::Number RequestNumbers::next()
{
    return Number{++m_count, true};
}

RequestNumbers::Number RequestNumbers::take(const Bytes& packet)
{
    if (!packet.empty() && packet[0] == BootResponder::kKind && packet.size() >= 4)
    {
        return takeBoot(packet);
    }
    if (!packet.empty() && packet[0] == GicPacket::kKind)
    {
        return takeGic(packet);
    }
    return next();
}

RequestNumbers::Number RequestNumbers::takeBoot(const Bytes& packet)
{
    Bytes content = packet;
    const uint8_t counter = content[2];
    content[2] = 0;
    // Number 0 marks that no boot request was seen yet, as next starts at 1.
    if (m_lastBoot.number != 0 && counter == m_lastBootCounter && content == m_lastBoot.content)
    {
        return again(m_lastBoot.number);
    }
    const Number number = next();
    m_lastBootCounter = counter;
    m_lastBoot = Seen{content, number.value};
    return number;
}

RequestNumbers::Number RequestNumbers::takeGic(const Bytes& packet)
{
    GicPacket gic;
    if (!GicPacket::parse(packet, gic))
    {
        return next();
    }
    if (gic.counter != 1)
    {
        // A further packet of the message under way.
        return m_gicMessage != 0 ? again(m_gicMessage) : next();
    }
    Bytes content = packet;
    GicPacket::setMessageId(content, 0);
    // Adding 15 modulo 16 steps back by one and wraps: after id 0, a repeat carries 15.
    if (m_lastGic.number != 0 && gic.messageId == (m_lastGicId + 15) % 16 && content == m_lastGic.content)
    {
        // The id moves along with each repeat: after 5 and then 4, the next repeat must carry 3.
        m_lastGicId = gic.messageId;
        m_gicMessage = m_lastGic.number;
        return again(m_gicMessage);
    }
    const Number number = next();
    m_lastGic = Seen{content, number.value};
    m_lastGicId = gic.messageId;
    m_gicMessage = number.value;
    return number;
}
