#pragma once

#include "FrameCodec.h"

// Numbers the packets the tool receives, from 1, for the faults placed by number: a
// request sent again keeps the number it had, so that a fault placed on a request
// strikes that request however often the PC sends it before. Sent again are a boot
// request under the counter of the last one, and a GIC request under the message id
// before the last one's, each with the same content. Every other packet takes the next
// number: a request made anew (a bank transfer tried again from its selection, under new
// counters) cannot be told from the same read asked for twice.
class RequestNumbers
{
public:
    struct Number
    {
        unsigned value = 0;
        bool first = false; // the first packet with this number
    };

    Number take(const Bytes& packet);

private:
    Number next();
    Number again(unsigned value) const { return Number{value, false}; }
    Number takeBoot(const Bytes& packet);
    Number takeGic(const Bytes& packet);

    struct Seen
    {
        Bytes content; // the packet without its counter (boot) or message id (GIC)
        unsigned number = 0;
    };

    unsigned m_count = 0;
    // Boot requests: the last one with its counter.
    Seen m_lastBoot;
    uint8_t m_lastBootCounter = 0;
    // GIC requests: the first packet of the last one, its message id; and the number of the
    // message whose further packets come.
    Seen m_lastGic;
    uint8_t m_lastGicId = 0;
    unsigned m_gicMessage = 0;
};
