#pragma once

#include "FrameCodec.h"

// The fields of one GIC packet (kind 0x33): a 6-byte header and a payload of
// 16-bit words, low byte first, padded to the slot of its size class.
struct GicPacket
{
    static constexpr uint8_t kKind = 0x33;
    static constexpr size_t kHeader = 6;
    static constexpr size_t kMaxPayload = 254;

    uint8_t destination = 0;
    uint8_t source = 0;
    uint8_t messageId = 0;
    uint8_t counter = 0;
    uint8_t attributes = 0;
    bool more = false;
    Bytes payload;

    // False when the bytes are no well-formed GIC packet (kind, header, length).
    static bool parse(const Bytes& packet, GicPacket& out);
    // The smallest class whose slot holds the payload, and that slot's size.
    static uint8_t sizeClass(size_t payloadLength, size_t& slot);
    Bytes build() const;
    // The words as one message in packets of at most `perPacket` words: this packet's
    // addresses, message id and attributes, counters from 1, the more flag on all but the last.
    std::vector<Bytes> buildMessage(const std::vector<uint16_t>& words, size_t perPacket) const;

    // Puts another message id in built packet bytes, their counter kept.
    static void setMessageId(Bytes& packet, uint8_t messageId);

    uint16_t word(size_t index) const;
    size_t wordCount() const { return payload.size() / 2; }
};
