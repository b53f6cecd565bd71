/*
 * Builds and decodes the line's frames out of three steps: checksum, run-length escaping of FF,
 * and framing. encode appends the CRC before stuffing, so an FF inside the CRC is escaped as well,
 * and adds the FF markers afterwards, so they stay raw.
 */
#include "FrameCodec.h"

// Works bit by bit, lowest bit first, from 0 and with no final inversion; the ASCII digits 1 to 9
// give 0x2189.
uint16_t FrameCodec::crc(const uint8_t* data, size_t length)
{
    uint16_t value = 0;
    for (size_t i = 0; i < length; ++i)
    {
        value ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
        {
            value = (value & 1) ? static_cast<uint16_t>((value >> 1) ^ 0x8408)
                                : static_cast<uint16_t>(value >> 1);
        }
    }
    return value;
}

Bytes FrameCodec::stuff(const Bytes& body)
{
    Bytes out;
    out.reserve(body.size() + 8);
    size_t i = 0;
    while (i < body.size())
    {
        if (body[i] != 0xFF)
        {
            out.push_back(body[i++]);
            continue;
        }
        uint8_t run = 0;
        // The count must fit one byte, so 300 FF bytes become FF FF FF 2D (255, then 45).
        while (i < body.size() && body[i] == 0xFF && run < 255)
        {
            ++run;
            ++i;
        }
        out.push_back(0xFF);
        out.push_back(run);
    }
    return out;
}

Bytes FrameCodec::unstuff(const uint8_t* data, size_t length)
{
    Bytes out;
    size_t i = 0;
    while (i < length)
    {
        if (data[i] != 0xFF || i + 1 >= length)
        {
            // A lone FF at the very end has no count: it is taken as it stands.
            out.push_back(data[i++]);
        }
        else
        {
            const uint8_t run = data[i + 1];
            // FF 00 41 decodes to 00 41.
            i += (run == 0) ? 1 : 2;
            if (run == 0)
            {
                continue; // a zero count writes nothing; the count byte is read next
            }
            out.insert(out.end(), run, 0xFF);
        }
        // Checked after each step, so the output never grows past 521 bytes (266 + 255).
        if (out.size() > kMaxBody)
        {
            return Bytes();
        }
    }
    return out;
}

Bytes FrameCodec::encode(const Bytes& packet)
{
    return encode(packet, crc(packet.data(), packet.size()));
}

Bytes FrameCodec::encode(const Bytes& packet, uint16_t value)
{
    // Packet 41 with CRC 0x12FF goes out as FF FF 41 FF 01 12 FF FF FF.
    Bytes body = packet;
    body.push_back(static_cast<uint8_t>(value & 0xFF));
    body.push_back(static_cast<uint8_t>(value >> 8));
    Bytes frame{0xFF, 0xFF};
    const Bytes stuffed = stuff(body);
    frame.insert(frame.end(), stuffed.begin(), stuffed.end());
    frame.insert(frame.end(), 3, 0xFF);
    return frame;
}
