#pragma once

#include <cstdint>

namespace YarvStackImplementationPkg
{

// One link-layer packet buffer; byte 0 names the packet's kind.
class YarvLlpPacket
{
public:
    static constexpr uint16_t CAPACITY = 267;
    static constexpr uint16_t MAX_PACKET = 264;
    static constexpr uint8_t KIND_LCP = 0x00;
    static constexpr uint8_t KIND_BOOT = 0x2D;
    static constexpr uint8_t KIND_GIC = 0x33;

    YarvLlpPacket() = default;
    virtual ~YarvLlpPacket() = default;

    virtual uint8_t getType() const { return data[0]; }
    // Copies at most the packet capacity; answers the bytes taken.
    uint16_t setRawData(const uint8_t* bytes, uint16_t count);
    uint16_t getRawData(uint8_t** bytes)
    {
        *bytes = data;
        return length;
    }

    // The operations of one packet kind, for a buffer recognised by its first byte.
    static YarvLlpPacket* of(YarvLlpPacket* packet) { return packet; }

    // GIC packet: a 6-byte header and up to 254 payload bytes, words low byte first.
    static constexpr uint8_t HEADER = 6;
    static constexpr uint16_t MAX_PAYLOAD = 254;

    uint8_t build(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter, uint8_t attributes,
                  bool more, uint16_t payloadLength);
    static uint8_t computeSizeClass(uint16_t payloadLength, uint16_t& packetLength);
    void buildData(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter,
                   uint8_t attributes, bool more, uint16_t wordCount, const uint16_t* words);
    void buildRequest(uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter,
                      uint8_t attributes, bool more, uint16_t wordCount, uint8_t task, uint8_t key,
                      const uint16_t* words);

    uint8_t getDestination() const { return data[1]; }
    uint8_t getSource() const { return data[2]; }
    uint8_t getMessageId() const { return data[3] >> 4; }
    uint8_t getCounter() const { return data[3] & 0x0F; }
    uint8_t getAttributes() const { return data[4] >> 4; }
    bool isMore() const { return (data[4] & 0x08) != 0; }
    bool isSubscription() const { return (data[4] & 0x10) != 0; }
    uint16_t getWordCount() const { return data[5] / 2; }
    uint16_t getFirstWord() const { return static_cast<uint16_t>(data[6] | (data[7] << 8)); }
    // Host-order words from byte 6; more than getWordCount is a fatal assertion.
    void copyWords(uint16_t* destination, uint16_t count) const;

    // Link control packet: 0x00 and a code.
    static constexpr uint8_t FULL_DUPLEX = 0x87;
    static constexpr uint8_t KEEP_ALIVE = 0x78;
    static constexpr uint8_t END_OF_SLAVE_TRANSMISSION = 0x2D;
    static constexpr uint8_t END_OF_SLAVE_TRANSMISSION_2 = 0x66;

    void build(uint8_t code);
    uint8_t getCode() const { return data[1]; }

    // Answer of the boot loader, read in the standard or the short layout.
    uint8_t getAckCommand(bool shortLayout) const { return data[shortLayout ? 1 : 3]; }
    uint8_t getCommand(bool shortLayout) const { return data[shortLayout ? 2 : 4]; }
    uint8_t getErrorId(bool shortLayout) const { return data[shortLayout ? 3 : 5]; }
    uint16_t getWaitTime(bool shortLayout) const
    {
        const int at = shortLayout ? 4 : 6;
        return static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
    }
    bool isSyncOptions() const { return data[2] == 0x80; }
    uint16_t getSyncOptions() const { return static_cast<uint16_t>(data[4] | (data[5] << 8)); }
    uint16_t copyTo(uint8_t* destination) const;

    uint8_t data[CAPACITY] = {};
    uint16_t length = 1;

private:
    void putWords(uint16_t at, uint16_t wordCount, const uint16_t* words);
};

// The kinds are names of the one buffer class: the pool makes buffers of one type and
// a layer that has recognised a buffer's kind uses that kind's operations on it.
using YarvGicPacket = YarvLlpPacket;
using YarvLcpPacket = YarvLlpPacket;
using YarvBootPacket = YarvLlpPacket;

} // namespace YarvStackImplementationPkg
