#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The serial frame of the dock line: FF FF, the packet and its CRC-16/KERMIT
// (low byte first) with every run of FF bytes written as FF and the run's length,
// then FF FF FF. Stateless; used by the receive and the send side alike.
class FrameCodec
{
public:
    static constexpr size_t kMaxPacket = 264;
    static constexpr size_t kMaxBody = kMaxPacket + 2;

    static uint16_t crc(const uint8_t* data, size_t length);
    static Bytes stuff(const Bytes& body);
    // The decoded body, or an empty result when it would exceed kMaxBody bytes.
    static Bytes unstuff(const uint8_t* data, size_t length);
    static Bytes encode(const Bytes& packet);
    // The frame of a packet with the given CRC in place of its own (fault injection).
    static Bytes encode(const Bytes& packet, uint16_t crcValue);
};
