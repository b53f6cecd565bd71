#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The PC's side of the wire, written for the tests on their own: CRC-16/KERMIT,
// stuffing, framing, and the GIC and boot packets a PC sends.
namespace TestWire
{
// The start-up packet, which the tool answers with itself.
inline const Bytes startUp{0x00, 0x87};

inline uint16_t crc(const Bytes& bytes)
{
    uint16_t c = 0;
    for (uint8_t b : bytes)
    {
        c ^= b;
        for (int i = 0; i < 8; ++i)
        {
            c = (c & 1) ? uint16_t((c >> 1) ^ 0x8408) : uint16_t(c >> 1);
        }
    }
    return c;
}

inline Bytes frame(const Bytes& packet)
{
    Bytes body = packet;
    const uint16_t c = crc(packet);
    body.push_back(uint8_t(c & 0xFF));
    body.push_back(uint8_t(c >> 8));
    Bytes out{0xFF, 0xFF};
    for (size_t i = 0; i < body.size();)
    {
        if (body[i] != 0xFF)
        {
            out.push_back(body[i++]);
            continue;
        }
        uint8_t run = 0;
        while (i < body.size() && body[i] == 0xFF && run < 255)
        {
            ++run;
            ++i;
        }
        out.push_back(0xFF);
        out.push_back(run);
    }
    out.insert(out.end(), {0xFF, 0xFF, 0xFF});
    return out;
}

// The packet of a frame whose CRC checks; empty otherwise.
inline Bytes unframe(const Bytes& f)
{
    if (f.size() < 7 || f[0] != 0xFF || f[1] != 0xFF)
    {
        return Bytes();
    }
    Bytes body;
    for (size_t i = 2; i < f.size() - 3;)
    {
        if (f[i] == 0xFF)
        {
            body.insert(body.end(), f[i + 1], 0xFF);
            i += 2;
        }
        else
        {
            body.push_back(f[i++]);
        }
    }
    if (body.size() < 2)
    {
        return Bytes();
    }
    const uint16_t received = uint16_t(body[body.size() - 2] | (body.back() << 8));
    body.resize(body.size() - 2);
    return received == crc(body) ? body : Bytes();
}

inline uint8_t sizeSlot(size_t payload)
{
    const size_t slots[] = {4, 8, 16, 32, 64, 128, 254};
    for (uint8_t c = 0; c < 7; ++c)
    {
        if (payload <= slots[c])
        {
            return c;
        }
    }
    return 6;
}

// A GIC packet from the PC (address 3) to the tool (address 2) unless told otherwise.
inline Bytes gic(uint8_t messageId, uint8_t counter, bool more, const Bytes& payload, uint8_t destination = 2,
                 uint8_t source = 3)
{
    const size_t slots[] = {4, 8, 16, 32, 64, 128, 254};
    const uint8_t cls = sizeSlot(payload.size());
    Bytes p{0x33,
            destination,
            source,
            uint8_t((messageId << 4) | counter),
            uint8_t((more ? 0x08 : 0) | cls),
            uint8_t(payload.size())};
    p.insert(p.end(), payload.begin(), payload.end());
    p.resize(6 + slots[cls], 0);
    return p;
}

inline void word(Bytes& payload, uint16_t w)
{
    payload.push_back(uint8_t(w & 0xFF));
    payload.push_back(uint8_t(w >> 8));
}

inline Bytes request(uint8_t task, uint8_t key, const std::vector<uint16_t>& words = {})
{
    Bytes payload{task, key};
    for (uint16_t w : words)
    {
        word(payload, w);
    }
    return payload;
}

// The words of a GIC answer packet's payload (byte 5 gives its length).
inline std::vector<uint16_t> words(const Bytes& packet)
{
    std::vector<uint16_t> out;
    if (packet.size() < 6)
    {
        return out;
    }
    for (size_t i = 0; i + 1 < packet[5] && 7 + i < packet.size(); i += 2)
    {
        out.push_back(uint16_t(packet[6 + i] | (packet[7 + i] << 8)));
    }
    return out;
}

inline Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}
} // namespace TestWire
